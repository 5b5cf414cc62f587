// Weak-pronoun groups before a verb take their Spanish form from the
// Catalan-to-Spanish set's wrong-pronoun table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "fixture_tables.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/rset.h"
#include "zuntradi/rules_words.h"

namespace zuntradi {
namespace {

class PronounGroupTest : public testing::CatalanTest {};

TEST_F(PronounGroupTest, GroupsAndWordsBeforeAVerb) {
  const struct {
    std::string_view text;
    bool answer;
    std::string_view want;  // the word list with the cursor after the rule
  } kCases[] = {
      {"[li] ho cantar", true, "se [lo] cantar"},
      {"[Li] ho cantar", false, "[Li] ho cantar"},           // the table holds no capital
      // an elided pronoun: the next word's dictionary form follows, and is
      // translated next
      {"[me] l'ajudar", true, "me [lo] ajudar"},
      {"[us] cantar", true, "[os] cantar"},  // a word alone
      {"[us] casa cantar", true, "[os] casa cantar"},  // the verb two words on
      {"[us] l'ajudar", true, "[os] l'ajudar"},  // a word alone is not taken again
      {"[en] la cantar", true, "[la] cantar"},
      {"[en] cantar", false, "[en] cantar"},  // en alone is never looked up
      {"casa [ne] ho cantar", true, "[casa] cantar"},  // no Spanish words: both go
      {"[ens] cantar", false, "[ens] cantar"},  // the Spanish form is what is written
      {"[us] casa", false, "[us] casa"},        // no verb among the next two words
      {"[us]", false, "[us]"},
      {"[casa] cantar", false, "[casa] cantar"},  // not in the table
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TriPronoms());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(PronounGroupTest, ARowWithoutItsSpanishFormIsAnError) {
  Load("[sense] cantar");
  EXPECT_ANY_THROW(TriPronoms());
}

TEST_F(PronounGroupTest, InATranslation) {
  EXPECT_EQ("se lo cantar", Run("li ho cantar"));
  EXPECT_EQ("os canta", Run("us canta"));
}

// The groups the Catalan-to-Spanish set ships: two Catalan weak pronouns
// whose Spanish form is not their forms one by one.
TEST(ShippedPronounGroupsTest, EachGroupIsTwoPronounsWithAnotherSpanishForm) {
  const std::string groups = testing_host::ReadShipped(std::string(ZUN_PRONOUN_DATA) + "/groups-ca-es.txt");
  const std::string pron = testing_host::ReadShipped(std::string(ZUN_PRONOUN_DATA) + "/pron.txt");
  ASSERT_FALSE(groups.empty());
  testing_host::FixtureTables tables{{{"i_pron_VeuPos", pron}, {"i_pronerr_VeuPos", groups}}, host::zungl.dtrvalcas};
  // The Spanish form of one Catalan pronoun before a verb.
  const auto spanish = [](std::string_view pronoun) {
    zungen::RSet rs(host::zungl.bd_pron_VeuPos);
    rs.Seek({pronoun, 0});
    EXPECT_FALSE(rs.eof || rs("Veu").TextOr() != pronoun) << pronoun << " is no weak pronoun";
    return std::string(rs("VeuMeta").TextOr());
  };
  zungen::RSet rs(host::zungl.bd_pronerr_VeuPos);
  int rows = 0;
  for (rs.MoveFirst(); !rs.eof; rs.MoveNext(), ++rows) {
    const std::string veu(rs("Veu").TextOr());
    SCOPED_TRACE(veu);
    if (rs.f.Find("VeuCorr") != nullptr) continue;  // a Spanish group the second pass corrects
    const host::Value* meta = rs.f.Find("VeuMeta");
    ASSERT_TRUE(meta != nullptr && meta->IsText());
    const std::size_t blank = veu.find(' ');
    if (blank == std::string::npos) {
      // One word, the second pronoun elided onto the first (me'l): a group
      // of the table of right forms, with the same Spanish.
      EXPECT_NE(std::string::npos, veu.find('\''));
      EXPECT_EQ(spanish(host::LCase(veu)), meta->TextOr());
      continue;
    }
    const std::string first = host::LCase(veu.substr(0, blank)), second = veu.substr(blank + 1);
    EXPECT_NE(spanish(first) + " " + spanish(second), meta->TextOr());
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace zuntradi
