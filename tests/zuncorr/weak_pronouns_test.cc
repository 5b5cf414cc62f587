#include "zuncorr/weak_pronouns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/rset.h"

namespace zuncorr {
namespace {

using host::PR_CORR;
using host::PR_ERR;
using host::PR_NO;
using host::zungl;

// Positions: 1 before a vowel or h, 2 before another letter, 12 after a
// vowel but u, 20 after a consonant or u, 28 after any word, 32 before a
// verb.
constexpr std::string_view kPron = R"(
{'Veu': "'l", 'Pos': 12}
{'Veu': "'m", 'Pos': 12}
{'Veu': '-lo', 'Pos': 20}
{'Veu': '-me', 'Pos': 20}
{'Veu': 'Li', 'Pos': 63}
{'Veu': 'el', 'Pos': 34}
{'Veu': 'em', 'Pos': 34}
{'Veu': 'hi', 'Pos': 35}
{'Veu': 'ho', 'Pos': 2}
{'Veu': "l'", 'Pos': 33}
{'Veu': "m'", 'Pos': 33}
# after any word, and before a consonant
{'Veu': 'ne', 'Pos': 30}
)";
constexpr std::string_view kPronErr = R"(
{'Veu': 'el', 'Pos': 1, 'VeuCorr': "l'"}
{'Veu': 'el', 'Pos': 12, 'VeuCorr': "'l"}
{'Veu': 'el', 'Pos': 20, 'VeuCorr': '-lo'}
{'Veu': 'em', 'Pos': 1, 'VeuCorr': "m'"}
{'Veu': 'em', 'Pos': 12, 'VeuCorr': "'m"}
{'Veu': 'em', 'Pos': 20, 'VeuCorr': '-me'}
{'Veu': 'hi', 'Pos': 28, 'VeuCorr': '-hi'}
# also right in pron at this position: pron wins
{'Veu': 'ho', 'Pos': 2, 'VeuCorr': 'HO'}
{'Veu': "m'", 'Pos': 2, 'VeuCorr': 'em'}
# a wrong group without a correction
{'Veu': 'xx', 'Pos': 2}
)";

class WeakPronounsTest : public testing::CheckerTest {
 protected:
  testing_host::FixtureTables tables_{{"d_pron_VeuPos", kPron}, {"d_pronerr_VeuPos", kPronErr}};
};

// The row a record set stands on, as "Veu Pos"; "-" on no row.
std::string RowOf(const std::shared_ptr<zungen::RSet>& rs) {
  if (rs->eof) return "-";
  return std::string((*rs)("Veu").TextOr()) + " " + std::to_string((*rs)("Pos").IntOr());
}

TEST(PronPosFitsTest, BitFourAgreesAndTheAskedBitsAreInTheRow) {
  const struct {
    int ppos, pos;
    bool fits;
  } kCases[] = {
      {0, 0, true},   // 0 asks for any position
      {0, 63, true},
      {2, 34, true},  // a subset, bit 4 clear in both
      {32, 34, true},
      {33, 34, false},  // 1 is not in the row
      {2, 30, false},   // the row has bit 4, the position has not
      {20, 28, true},
      {4, 28, true},
      {12, 20, false},  // bit 4 in both, but 8 not in the row
      {20, 18, false},  // 16 is in the row, bit 4 is not
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.ppos) + " in " + std::to_string(c.pos));
    EXPECT_EQ(c.fits, PronPosFits(c.ppos, c.pos));
  }
}

TEST_F(WeakPronounsTest, BuscaPronClassifiesTheGroupAtThePosition) {
  const struct {
    std::string_view pveu;
    int ppos, want;
    std::string_view row;  // where rpron (PR_CORR) or rpronerr (PR_ERR) stands
  } kCases[] = {
      {"el", host::PR_PRCONSVB, PR_CORR, "el 34"},
      {"EL", host::PR_PRVB, PR_CORR, "el 34"},  // looked up in small letters
      {"el", 0, PR_CORR, "el 34"},
      {"el", host::PR_PRVOCHVB, PR_ERR, "el 1"},
      {"el", host::PR_VBVOCNOUPR, PR_ERR, "el 12"},
      {"el", host::PR_VBCONSUPR, PR_ERR, "el 20"},
      {"ne", host::PR_PRCONSVB, PR_NO, ""},  // the row is for after a word only
      {"ne", host::PR_VBVOCNOUPR, PR_CORR, "ne 30"},
      {"ne", 0, PR_CORR, "ne 30"},
      {"-lo", host::PR_VBVOCNOUPR, PR_NO, ""},  // after a consonant only
      {"-lo", host::PR_VBCONSUPR, PR_CORR, "-lo 20"},
      {"hi", host::PR_VBCONSUPR, PR_ERR, "hi 28"},  // its pron row is for before a word
      {"ho", host::PR_PRCONSVB, PR_CORR, "ho 2"},   // right in both tables: right
      {"m'", host::PR_PRCONSVB, PR_ERR, "m' 2"},
      {"li", 0, PR_NO, ""},  // the stored Li is never found
      {"xyz", 0, PR_NO, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pveu) + " " + std::to_string(c.ppos));
    EXPECT_EQ(c.want, BuscaPron(c.pveu, c.ppos));
    if (c.want == PR_CORR) {
      EXPECT_EQ(c.row, RowOf(zungl.rpron));
      EXPECT_EQ("-", RowOf(zungl.rpronerr));  // opened anew, on no row
    } else if (c.want == PR_ERR) {
      EXPECT_EQ(c.row, RowOf(zungl.rpronerr));
    }
  }
}

// What is known of the groups the tables lack holds for the tables open: a
// group that one set lacks is found in the next set opened, and a group of
// the first set is no longer found once the second, which lacks it, is open.
class PronounTablesReopenedTest : public testing::CheckerTest {};

TEST_F(PronounTablesReopenedTest, TheGroupsAreThoseOfTheTablesOpen) {
  {
    testing_host::FixtureTables first{{"d_pron_VeuPos", "{'Veu': 'el', 'Pos': 34}\n"}};
    EXPECT_EQ(PR_CORR, BuscaPron("el", host::PR_PRCONSVB));
    EXPECT_EQ(PR_NO, BuscaPron("ens", host::PR_PRCONSVB));
  }
  testing_host::FixtureTables second{{"d_pron_VeuPos", "{'Veu': 'ens', 'Pos': 34}\n"},
                                     {"d_pronerr_VeuPos", "{'Veu': 'ne', 'Pos': 2, 'VeuCorr': 'en'}\n"}};
  EXPECT_EQ(PR_CORR, BuscaPron("ens", host::PR_PRCONSVB));
  EXPECT_EQ(PR_ERR, BuscaPron("ne", host::PR_PRCONSVB));
  EXPECT_EQ(PR_NO, BuscaPron("el", host::PR_PRCONSVB));
}

TEST_F(WeakPronounsTest, ABlankGroupIsNoGroupAndMovesNothing) {
  ASSERT_EQ(PR_CORR, BuscaPron("el", host::PR_PRCONSVB));
  EXPECT_EQ(PR_NO, BuscaPron("  ", host::PR_PRCONSVB));
  EXPECT_EQ(PR_NO, BuscaPron("", 0));
  EXPECT_EQ("el 34", RowOf(zungl.rpron));
}

TEST_F(WeakPronounsTest, PonPronCorrGivesTheFormNextToTheWord) {
  const struct {
    std::string_view prRef, prpos, palAso, want;
  } kCases[] = {
      {"el", "p", "mira", "'l"},  // after a vowel
      {"el", "p", "compren", "-lo"},
      {"el", "p", "compreu", "-lo"},  // u and ú count as consonants
      {"el", "p", "veú", "-lo"},
      {"el", "p", "pingü", "'l"},  // ü does not
      {"el", "p", "MIRA", "'l"},
      {"el", "p", "", "-lo"},
      {"em", "a", "obre", "m'"},  // before a vowel or h
      {"em", "a", "hora", "m'"},
      {"em", "a", "Hora", "m'"},
      {"em", "a", "úlcera", "m'"},
      {"m'", "a", "compra", "em"},  // before a consonant
      {"em", "a", "compra", "em"},  // right already: as given
      {"Em", "a", "compra", "Em"},
      {"em", "a", "", "em"},
      {"xyz", "p", "mira", "xyz"},  // in neither table
      {"xx", "a", "casa", ""},      // a wrong row without a correction
      {"el", "A", "obre", "el"},    // no placement: as given
      {"el", "", "obre", "el"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.prRef) + " " + std::string(c.prpos) + " " + std::string(c.palAso));
    EXPECT_EQ(c.want, PonPronCorr(c.prRef, c.prpos, c.palAso));
  }
}

TEST_F(WeakPronounsTest, PonPronCorrWithoutAPlacementReadsNoTable) {
  ASSERT_EQ(PR_ERR, BuscaPron("el", host::PR_VBCONSUPR));
  EXPECT_EQ("el", PonPronCorr("el", "A", "mira"));
  EXPECT_EQ("el 20", RowOf(zungl.rpronerr));
}

TEST(DamePronTest, CutsThePronounPartOff) {
  const struct {
    std::string_view pal, want;
  } kCases[] = {
      {"mirar-la", "-la"},
      {"porta-me'l", "-me'l"},  // the hyphen first
      {"l'ha", "l'"},           // the apostrophe in the first half: in front
      {"m'obre", "m'"},
      {"dona'l", "'l"},  // further on: after the word
      {"Dona'L", "'L"},  // in the letter case of the word
      {"casa", ""},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, DamePron(c.pal));
  }
}

}  // namespace
}  // namespace zuncorr
