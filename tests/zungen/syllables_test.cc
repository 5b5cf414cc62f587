/*
 * Checks where words divide, shown as hyphens, and how those places are counted in letters and
 * used to cut a word. Both tests run tables of literal cases and share no state, so a new case is
 * one more row.
 */
#include "zungen/syllables.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zungen {
namespace {

// A word with no allowed break comes back unchanged: amic stays whole because a-mic would leave
// one letter alone.
TEST(SyllablesTest, DividesBetweenSyllablesAtAConsonant) {
  const struct {
    std::string_view word, marked;
  } kCases[] = {
      {"casament", "ca-sa-ment"},     {"Casament", "Ca-sa-ment"},    // letter case kept
      {"casta", "cas-ta"},            {"terra", "ter-ra"},           // rr and ss divide
      {"passar", "pas-sar"},          {"cotxe", "cot-xe"},
      {"cobra", "co-bra"},            {"quatre", "qua-tre"},         // consonant and r
      {"canya", "ca-nya"},            {"cavalls", "ca-valls"},       // ny, ll
      {"aigua", "ai-gua"},            {"esquerra", "es-quer-ra"},    // gu, qu
      {"guerra", "guer-ra"},          {"qüestió", "qües-tió"},
      {"construir", "cons-truir"},    {"instint", "ins-tint"},
      {"teatre", "tea-tre"},          {"període", "pe-río-de"},      // vowels stay together
      {"joia", "jo-ia"},              {"creuen", "cre-uen"},         // i, u between vowels
      {"col·lecció", "col·-lec-ció"}, {"història", "his-tò-ria"},
      {"amic", "amic"},               {"ahir", "ahir"},              // no single letter
      {"caçar", "ca-çar"},            {"pa", "pa"},
      {"l'amic", "l'amic"},           {"nord-americà", "nord-americà"},  // not a plain word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.marked, MarkSyllableBreaks(c.word));
  }
}

TEST(SyllablesTest, PlacesCountLettersButNotTheMiddleDot) {
  // The breaks come after col (3 letters) and collec (6); the dot adds nothing, so plain and
  // marked spellings give the same places.
  EXPECT_EQ((std::vector<int>{3, 6}), SyllableBreaks("col·lecció"));
  EXPECT_EQ((std::vector<int>{3, 6}), MarkedBreaks("col·-lec-ció"));
  EXPECT_EQ((std::vector<int>{2, 4}), MarkedBreaks("ca-sa-ment"));
  // Neither dot nor hyphen counts, and ó counts once though UTF-8 stores it in two bytes.
  EXPECT_EQ(9, LetterCount("col·-lecció"));
  const struct {
    std::string_view word;
    int at;
    std::string_view divided;
  } kCases[] = {
      {"casament", 4, "casa-ment"}, {"ca-sa-ment", 2, "ca-sament"},  // old hyphens go
      {"col·lecció", 3, "col-lecció"},                                // the dot goes
      {"col·lecció", 6, "col·lec-ció"},  {"casament", 0, "casament"},
  };
  // The trace shows the result, since casament and col·lecció each occur twice as the word.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.divided);
    EXPECT_EQ(c.divided, DivideAt(c.word, c.at));
  }
}

}  // namespace
}  // namespace zungen
