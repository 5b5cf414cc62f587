// The hand-made set phrases the dictionaries ship (data/phrases): each row
// reads as a set phrase that its set can file and the matchers can find.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/constants.h"
#include "host/encoding.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "loc_fixture.h"
#include "tools/table_builder.h"
#include "zungen/record_text.h"
#include "zungen/rset.h"
#include "zunloc/entries.h"

namespace zunloc {
namespace {

using host::zungl;

class ShippedPhrasesTest : public testing::LocTest {};

TEST_F(ShippedPhrasesTest, EveryRowIsASetPhraseItsSetCanFindAtItsFirstWord) {
  const struct {
    std::string_view file;
    std::size_t at_least;  // rows
    bool translation_only;  // the Catalan-to-Spanish set: no checker rows
  } kFiles[] = {{"d_frfetes.txt", 50, false}, {"i_frfetes.txt", 5, true}};
  for (const auto& f : kFiles) {
    SCOPED_TRACE(std::string(f.file));
    const host::Text8 text =
        host::ToCp1252(table_builder::ReadFile(std::string(ZUN_HAND_MADE_DATA) + "/phrases/" + std::string(f.file)));
    ASSERT_TRUE(text.kept.empty()) << "a character outside the code page 1252";
    std::set<std::tuple<std::string, std::string, long long>> seen;
    std::vector<std::tuple<std::string, std::string, std::size_t>> exceptions;  // (Clau, phrase, line)
    std::size_t checked = 0, rows = 0;
    table_builder::ForEachLine(text.text, [&](std::string_view line, std::size_t number) {
      SCOPED_TRACE(std::to_string(number));
      ++rows;
      const host::Row row = zungen::ParseRecordText(line, host::ConstantValue);
      ASSERT_EQ(nullptr, row.Find("IdOri")) << "a hand-made row is filed by its form";
      const std::string& clau = row.At("Clau").Text();
      const std::string& ori = row.At("FrOri").Text();
      const long long use = row.At("TradCorr").Int();
      EXPECT_TRUE(use == host::LOC_TRAD || (use == host::LOC_CORR && !f.translation_only));
      EXPECT_TRUE(seen.emplace(clau, ori, use).second) << "given twice";

      zungl.locfrases = host::BoundedArray<host::locfrase>(1, 1);
      zungen::RSet ff;
      ff.f = row;
      const host::locfrase& e = zungl.locfrases(TrLocNuevaFrase(ff));
      // Words the window holds at once when the cursor stands on the first.
      EXPECT_GE(e.numpals, 1);
      EXPECT_LE(e.numpals, host::kLocWindowLast + 1);
      EXPECT_EQ(e.frasecast, host::LCase(e.frasecast)) << "matched in any letter case";
      EXPECT_NE("", e.fraseval);
      // A row whose correction is its own words keeps the phrase for the
      // checker where its condition holds (és degut a): without a condition
      // it would keep it everywhere, and translation has no use for it.
      // Without a condition it keeps a longer phrase than a row after it
      // that the checker reports (sobre tot el que: sobre tot is sobretot).
      if (e.frasecast == e.fraseval) {
        EXPECT_EQ(host::LOC_CORR, use) << "a translation that changes nothing";
        if (e.condicion.empty() && e.condicion2 == 0) exceptions.emplace_back(clau, e.frasecast, number);
      } else if (use == host::LOC_CORR) {
        std::erase_if(exceptions, [&](const auto& kept) {
          return std::get<0>(kept) == clau && std::get<1>(kept).starts_with(e.frasecast + " ");
        });
      }
      // Filed under one of its words: the window holds it whenever the
      // phrase begins at the cursor.
      // An abbreviation is filed under its letters, which the text writes
      // apart from its point (p. ej.: p).
      // A trailing mark is a condition on the mark after the words (solo,:
      // solo before a comma), no word of the phrase.
      std::string phrase = e.frasecast;
      if (phrase.size() > 1 && std::string_view(",!?;:").find(phrase.back()) != std::string_view::npos)
        phrase.pop_back();
      // A comma inside the phrase is a word of its own after the word it
      // follows (cuanto antes, mejor: antes).
      for (std::size_t at = phrase.find(", "); at != std::string::npos; at = phrase.find(", ", at + 2))
        phrase.insert(at++, " ");
      // A translation's word with its elided article is filed under the word
      // (l'estable: estable), which the window seeks for it.  A word that
      // the set holds as a name with its capital, which the window seeks as
      // written, is filed under that name (Vall, of la Vall d'Aran).
      const std::string words = " " + phrase + " ";
      const std::string key = host::LCase(clau);
      EXPECT_TRUE(words.find(" " + key + " ") != std::string::npos ||
                  words.find(" " + key + ". ") != std::string::npos ||
                  (use == host::LOC_TRAD && words.find(" l'" + key + " ") != std::string::npos))
          << clau;
      if (e.condicion3 != 0) {
        EXPECT_EQ(host::LOC_CORR, use) << "only the checker reads a register";
        EXPECT_TRUE(e.condicion3 == host::optformal || e.condicion3 == host::optmoltformal ||
                    e.condicion3 == host::optpocformal);
      }
      ++checked;
    });
    for (const auto& [clau, phrase, number] : exceptions)
      ADD_FAILURE() << "line " << number << ": a phrase kept everywhere, no shorter row after it: " << phrase;
    EXPECT_EQ(rows, checked);
    EXPECT_GE(rows, f.at_least);
  }
}

}  // namespace
}  // namespace zunloc
