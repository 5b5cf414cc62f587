#include "zuntradi/enclitics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalan_fixture.h"
#include "host/errors.h"

namespace zuntradi {

void PrintTo(const VerbAndPronouns& v, std::ostream* os) {
  *os << "{" << v.flag << ", \"" << v.vb << "\", \"" << v.pr << "\"}";
}

namespace {

TEST(TriJuntaVbPronTest, WritesTheAccentTheJoinedWordNeeds) {
  const struct {
    std::string_view vb, pron, pers, want;
  } kCases[] = {
      {"dar", "lo", "INF", "darlo"},
      {"dar", "selo", "INF", "dárselo"},
      {"decir", "melo", "INF", "decírmelo"},
      {"reír", "selo", "INF", "reírselo"},  // the accent stays
      {"oír", "lo", "INF", "oírlo"},        // a stressed i beside o
      {"da", "lo", "IMP2", "dalo"},
      {"da", "melo", "IMP2", "dámelo"},
      {"di", "selo", "IMP2", "díselo"},
      {"compra", "lo", "IMP2", "cómpralo"},
      {"compra", "selo", "IMP2", "cómpraselo"},
      {"cuenta", "lo", "IMP2", "cuéntalo"},      // the strong vowel of ue
      {"limpia", "lo", "IMP2", "límpialo"},      // the stress is on lim, not on ia
      {"estudia", "lo", "IMP2", "estúdialo"},
      {"sigue", "lo", "IMP2", "síguelo"},        // the u of gue is silent
      {"averigua", "lo", "IMP2", "averígualo"},
      {"diga", "le", "PRS3", "dígale"},
      {"dé", "melo", "PRS3", "démelo"},
      {"está", "te", "IMP2", "estate"},          // an accent the longer word does not need goes
      {"comed", "lo", "IMP5", "comedlo"},        // stressed next to last: no accent
      {"decid", "melo", "IMP5", "decídmelo"},
      {"sentad", "os", "IMP5", "sentaos"},       // the d goes before os
      {"vestid", "os", "IMP5", "vestíos"},       // and a stressed i beside o is marked
      {"id", "os", "IMP5", "idos"},
      {"demos", "selo", "PRS4", "démoselo"},     // the s goes before se and nos
      {"sentemos", "nos", "PRS4", "sentémonos"},
      {"vamos", "se", "IMP4", "vámonos"},        // se alone after the first plural is nos
      {"sentemos", "se", "PRS4", "sentémonos"},
      {"dando", "lo", "GER", "dándolo"},
      {"dando", "selo", "GER", "dándoselo"},
      {"riendo", "se", "GER", "riéndose"},
      {"dio", "le", "PPS3", "diole"},            // another tense: joined as it is
      {"compra", "", "IMP2", "compra"},          // nothing to attach
      {"compra", "lo", "imp2", "compralo"},      // the code is compared in its letter case
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.vb) + "+" + std::string(c.pron) + " " + std::string(c.pers));
    EXPECT_EQ(c.want, TriJuntaVbPron(c.vb, c.pron, c.pers));
  }
}

class EncliticsTest : public testing::CatalanTest {};

TEST_F(EncliticsTest, TriEsVbPronSplitsAVerbFromItsPronouns) {
  const struct {
    std::string_view pal;
    VerbAndPronouns want;
  } kCases[] = {
      {"donar-li", {true, "donar", "-li"}},
      {"donar-se-la", {true, "donar", "-se-la"}},  // only the first hyphen splits
      {"canta'm", {true, "canta", "'m"}},
      {"dóna-m'ho", {true, "dóna", "-m'ho"}},
      {"dòna-m'ho", {true, "dòna", "-m'ho"}},      // a verb with the other accent: as written
      {"d'ajudar-lo", {true, "ajudar", "-lo"}},    // the elided de goes
      {"m'agrada", {false, "", ""}},               // an apostrophe in second place splits nothing
      {"ex-ministre", {false, "ex", ""}},          // no verb before the first hyphen
      {"ex-cantar-lo", {false, "ex", ""}},         // and no later hyphen is tried
      {"donar-", {true, "donar", "-"}},
      {"casa", {false, "", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, TriEsVbPron(c.pal, "", ""));
  }
  EXPECT_EQ((VerbAndPronouns{false, "vb", "pr"}), TriEsVbPron("casa", "vb", "pr")) << "given back unchanged";
}

TEST_F(EncliticsTest, TriVerPronGivesTheSpanishReadings) {
  const struct {
    std::string_view form;
    bool hit;
    std::string_view first, second;
  } kCases[] = {
      {"-li", true, "le", ""},
      {"-los", true, "los", "les"},  // direct object first
      {"-m'ho", true, "melo", ""},
      {"-Li", false, "", ""},        // the form is compared exactly
      {"-la", false, "", ""},        // not in the table: the next row is no match
      {"em", false, "", ""},         // a row without a Spanish reading
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    zungen::ByRef cell;
    cell.a({"", ""});
    EXPECT_EQ(c.hit, TriVerPron(c.form, cell));
    const auto got = cell.Unpack<2>();
    EXPECT_EQ(c.first, got[0].TextOr());
    EXPECT_EQ(c.second, got[1].TextOr());
  }
  zungen::ByRef kept;
  kept.a({"x", "y"});
  EXPECT_FALSE(TriVerPron("-la", kept));
  EXPECT_EQ("x", kept.r()[0].TextOr()) << "a miss gives the pair back";
  zungen::ByRef wrong;
  wrong.a({"x"});
  EXPECT_THROW(TriVerPron("-li", wrong), host::ValueError);
}

}  // namespace
}  // namespace zuntradi
