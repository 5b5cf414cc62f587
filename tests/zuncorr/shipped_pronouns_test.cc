// The weak-pronoun look-ups on the pronoun tables the dictionaries ship
// (data/pronouns): the forms the translation writes next to a verb, and the
// soundness of the tables themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/rset.h"

namespace zuncorr {
namespace {

using host::PR_CORR;
using host::zungl;

class ShippedPronounsTest : public testing::CheckerTest {
 protected:
  const std::string pron_ = testing_host::ReadShipped(std::string(ZUN_PRONOUN_DATA) + "/pron.txt");
  const std::string pronerr_ = testing_host::ReadShipped(std::string(ZUN_PRONOUN_DATA) + "/pronerr.txt");
  testing_host::FixtureTables tables_{{"d_pron_VeuPos", pron_}, {"d_pronerr_VeuPos", pronerr_}};
};

struct Row {
  std::string veu;
  int pos;
  std::string corr;
};

std::vector<Row> RowsOf(Db* bd) {
  zungen::RSet rs;
  rs.Open(bd);
  std::vector<Row> rows;
  for (rs.MoveFirst(); !rs.eof; rs.MoveNext())
    rows.push_back({std::string(rs("Veu").TextOr()), static_cast<int>(rs("Pos").IntOr()),
                    std::string(rs("VeuCorr").TextOr())});
  return rows;
}

constexpr int kPlaces[] = {host::PR_PRVOCHVB, host::PR_PRCONSVB, host::PR_VBVOCNOUPR, host::PR_VBCONSUPR};

TEST_F(ShippedPronounsTest, TheTablesAreRead) {
  EXPECT_GT(RowsOf(zungl.bd_pron_VeuPos).size(), 100u);
  EXPECT_GT(RowsOf(zungl.bd_pronerr_VeuPos).size(), 50u);
}

TEST_F(ShippedPronounsTest, NoGroupIsLongerThanAWordIsSplitFor) {
  for (Db* table : {zungl.bd_pron_VeuPos, zungl.bd_pronerr_VeuPos})
    for (const Row& r : RowsOf(table)) EXPECT_LE(r.veu.size(), kLongestPronounGroup) << r.veu;
}

// The groups are held in lower case: the look-ups lower a word's case
// before they ask whether any table holds it.
TEST_F(ShippedPronounsTest, EveryGroupIsInLowerCase) {
  for (Db* table : {zungl.bd_pron_VeuPos, zungl.bd_pronerr_VeuPos})
    for (const Row& r : RowsOf(table)) EXPECT_EQ(host::LCase(r.veu), r.veu);
}

TEST_F(ShippedPronounsTest, PonPronCorrGivesTheFormNextToTheWord) {
  const struct {
    std::string_view prRef, prpos, palAso, want;
  } kCases[] = {
      // a form before the verb asked after it takes its attached shape
      {"et", "p", "veure", "'t"},
      {"et", "p", "compreu", "-te"},  // after u, as after a consonant
      {"ens", "p", "anem", "-nos"},
      {"ens", "p", "porta", "'ns"},
      {"la", "p", "porta", "-la"},
      {"la", "p", "mirar", "-la"},
      {"li", "p", "donar", "-li"},
      {"em", "p", "dóna", "'m"},
      {"el", "p", "fes", "-lo"},
      {"us", "p", "porta", "-us"},
      {"us", "p", "donar", "-vos"},
      {"en", "p", "menjar", "-ne"},
      {"hi", "p", "anar", "-hi"},
      {"ho", "p", "fer", "-ho"},
      {"me'n", "p", "anar", "-me'n"},
      {"ens el", "p", "dóna", "'ns-el"},
      {"ens el", "p", "donar", "-nos-el"},
      {"us ho", "p", "donar", "-vos-ho"},
      // a full form read after the verb without its hyphen (donarse)
      {"se", "p", "donar", "-se"},
      {"se", "p", "dona", "'s"},
      {"me", "p", "compra", "'m"},
      {"nos", "p", "donar", "-nos"},
      {"lo", "p", "veure", "'l"},
      {"vos", "p", "porta", "-us"},
      // attached forms of the wrong shape, and the right ones as given
      {"-me-ho", "p", "dóna", "-m'ho"},
      {"-m'ho", "p", "dóna", "-m'ho"},
      {"-te", "p", "veure", "'t"},
      {"'t", "p", "veure", "'t"},
      {"'ns", "p", "anem", "-nos"},
      {"-vos", "p", "porta", "-us"},
      // the spoken dative lis attached (doneu-lis, dona-lis)
      {"-lis", "p", "doneu", "-los"},
      {"-lis", "p", "dir", "-los"},
      {"-lis", "p", "dona", "'ls"},
      // the Spanish order of a third-person object after the verb (dámelo)
      {"-me-lo", "p", "dona", "-me'l"},
      {"-te-los", "p", "porta", "-te'ls"},
      {"-se-lo", "p", "endur", "-se'l"},
      {"-nos-lo", "p", "dona", "'ns-el"},
      {"-nos-lo", "p", "donar", "-nos-el"},
      // an elided pronoun glued to the next one, or an apostrophe where
      // the hyphen goes (dona-mel, anar-sen, digues-li'ho)
      {"-mel", "p", "dona", "-me'l"},
      {"-tels", "p", "porta", "-te'ls"},
      {"-sen", "p", "anar", "-se'n"},
      {"-mho", "p", "fes", "-m'ho"},
      {"-li'ho", "p", "digues", "-li-ho"},
      {"-lin", "p", "dona", "-li'n"},
      // the apostrophe on the wrong pronoun of two (dona'm-ho, vés-t'en)
      {"'m-ho", "p", "dona", "-m'ho"},
      {"'m-la", "p", "porta", "-me-la"},
      {"'t-els", "p", "compra", "-te'ls"},
      {"'m-lo", "p", "deixa", "-me'l"},
      {"-m'el", "p", "dona", "-me'l"},
      {"-t'en", "p", "ves", "-te'n"},
      {"-s'en", "p", "anar", "-se'n"},
      // ho and hi are never elided (fes'ho, anem'hi)
      {"'ho", "p", "fes", "-ho"},
      {"'hi", "p", "porta", "-hi"},
      // before the verb: elided before a vowel or h, full before the rest
      {"em", "a", "agrada", "m'"},
      {"em", "a", "diu", "em"},
      {"m'", "a", "diu", "em"},
      {"m'", "a", "agrada", "m'"},
      {"el", "a", "home", "l'"},
      {"la", "a", "obre", "l'"},
      {"me", "a", "diu", "em"},
      {"me'l", "a", "envia", "me l'"},
      {"els el", "a", "ensenyo", "els l'"},  // the plural indirect object els
      {"els la", "a", "ensenyo", "els l'"},
      {"els el", "a", "dono", "els el"},
      {"els ho", "a", "ensenyo", "els ho"},
      // em, et before a third-person object, as a word-by-word translation
      // writes them (me lo dijo: em ho -> m'ho va dir)
      {"em ho", "a", "diu", "m'ho"},
      {"et ho", "a", "ha", "t'ho"},
      {"em el", "a", "diu", "me'l"},
      // the elided el before ho, for the Spanish se lo of an indirect object
      {"l'ho", "a", "vaig", "li ho"},
      {"l'ho", "a", "he", "li ho"},
      {"-l'ho", "p", "dona", "-li-ho"},
      {"em el", "a", "envia", "me l'"},
      {"et la", "a", "dona", "te la"},
      {"et la", "a", "obre", "te l'"},
      {"em els", "a", "dona", "me'ls"},
      // li before el written in full: elided before a consonant, l'hi
      // before a vowel
      {"li el", "a", "dono", "li'l"},
      {"li el", "a", "obre", "l'hi"},
      {"li lo", "a", "dono", "li'l"},
      {"li la", "a", "dono", "li la"},
      {"et les", "a", "ha", "te les"},
      // me, te and se written in full before ho, hi, el and els
      {"me ho", "a", "expliquis", "m'ho"},
      {"te ho", "a", "dic", "t'ho"},
      {"me hi", "a", "trobo", "m'hi"},
      {"te hi", "a", "porto", "t'hi"},
      {"se hi", "a", "està", "s'hi"},
      {"me el", "a", "dona", "me'l"},
      {"te el", "a", "envia", "te l'"},
      {"me els", "a", "dona", "me'ls"},
      {"te els", "a", "porto", "te'ls"},
      {"se'n", "a", "va", "se'n"},
      {"li'n", "a", "ha", "li n'"},
      {"hi", "a", "ha", "hi"},
      // la and les stay whole before hi; el elides
      {"la hi", "a", "dona", "la hi"},
      {"la hi", "a", "ha", "la hi"},
      {"les hi", "a", "envia", "les hi"},
      {"el hi", "a", "dona", "l'hi"},
      {"-la-hi", "p", "dona", "-la-hi"},
      // li and a third-person object after the verb: el written in full
      // elides onto li; li after the object is hi
      {"-li-el", "p", "dona", "-li'l"},
      {"-li-los", "p", "donar", "-li'ls"},
      {"'l-li", "p", "dona", "-l'hi"},
      {"-lo-li", "p", "donar", "-l'hi"},
      {"-les-li", "p", "porta", "-les-hi"},
      {"'ls-li", "p", "dona", "'ls-hi"},
      {"-los-li", "p", "donar", "-los-hi"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.prRef) + " " + std::string(c.prpos) + " " + std::string(c.palAso));
    EXPECT_EQ(c.want, PonPronCorr(c.prRef, c.prpos, c.palAso));
  }
}

// Every correction is itself right at each place where it replaces the
// wrong group, so a corrected text is not corrected again.
TEST_F(ShippedPronounsTest, EveryCorrectionIsRightWhereItIsGiven) {
  for (const Row& r : RowsOf(zungl.bd_pronerr_VeuPos)) {
    for (const int place : kPlaces) {
      if (!PronPosFits(place, r.pos)) continue;
      SCOPED_TRACE(r.veu + " at " + std::to_string(place) + " -> " + r.corr);
      EXPECT_EQ(PR_CORR, BuscaPron(r.corr, place));
    }
  }
}

// A wrong row at a place where the group is also right would never be
// reported: the correct table is asked first.
TEST_F(ShippedPronounsTest, NoWrongRowIsHiddenByACorrectOne) {
  const std::vector<Row> right = RowsOf(zungl.bd_pron_VeuPos);
  for (const Row& r : RowsOf(zungl.bd_pronerr_VeuPos)) {
    for (const int place : kPlaces) {
      if (!PronPosFits(place, r.pos)) continue;
      for (const Row& p : right) {
        SCOPED_TRACE(r.veu + " at " + std::to_string(place));
        EXPECT_FALSE(p.veu == r.veu && PronPosFits(place, p.pos));
      }
    }
  }
}

// The groups written before the verb say so: a rule asks whether a text
// may stand before a verb.
TEST_F(ShippedPronounsTest, GroupsBeforeTheVerbMayStandBeforeAVerb) {
  for (const Row& r : RowsOf(zungl.bd_pron_VeuPos)) {
    if (r.pos & host::PR_VBVOCNOUPR & host::PR_VBCONSUPR) continue;  // after the verb
    SCOPED_TRACE(r.veu);
    EXPECT_EQ(PR_CORR, BuscaPron(r.veu, host::PR_PRVB));
  }
}

}  // namespace
}  // namespace zuncorr
