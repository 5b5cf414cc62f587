#include "zuntradi/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zuntrad2/pending.h"
#include "zuntradi/bindings.h"
#include "zuntradi/word_rules.h"

namespace zuntradi {
namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;

// What the stages reached, one line per call ("TriRe2000 1984").
std::vector<std::string> calls;
void Log(const std::string& stage) { calls.push_back(stage + " " + zungl.paltext(0)); }

bool HandlesInCapitals() {
  Log("rule");
  zuncorr::ModiPalabra(host::UCase(zungl.paltext(0)), host::MODO_MODIFICAR);
  return SI;
}
bool PassesOn() {
  Log("rule");
  return NO;
}
constexpr zuntrad::WordRule kRules[] = {{"casa", PassesOn}, {"home", HandlesInCapitals}};

bool TrReVbDu() {
  Log("TrReVbDu");
  return zungl.paltext(0) == "àvia";
}
// The second pass deletes the word before the one it post-edits.
void DeletesTheWordBefore() {
  zungen::DamePalabra(0);
  Log("Trad2i");
  if (!zungen::DamePalabra(-1)) return;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
}

class TriTradTest : public testing::CatalanTest {
 protected:
  TriTradTest() { calls.clear(); }
  ~TriTradTest() override { tri_word_rules = TriWordRules(); }

  // Steps the machine `n` times after its reset.
  void Steps(std::string_view text, int n) {
    Load(text);
    TriTrad(host::TR_RESET);
    for (int i = 0; i < n; ++i) TriTrad(host::TR_NORMAL);
  }
  static std::string Calls() {
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : "; ") + c;
    return out;
  }
};

TEST_F(TriTradTest, ARunTranslatesEveryWord) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"L'àvia canta", "La abuela canta"},    // the article split off in the word's letter case
      {"L'HOME", "EL HOMBRE"},
      {"L'Home canta", "El Hombre canta"},  // the noun's own capital leaves the article's
      {"casa , l'Home", "casa , el Hombre"},
      {"l'home dóna-m'ho", "el hombre dámelo"},
      {"casa de l'home", "casa del hombre"},  // de and a join the article el
      {"De l'home", "Del hombre"},
      {"casa a l'HOME", "casa al HOMBRE"},
      {"casa de l'àvia", "casa de la abuela"},  // not la
      {"casa , l'home", "casa , el hombre"},
      {"l'ha vist", "lo ha visto"},           // le or lo by the class of the participle's verb
      {"l'ha ajudat", "le ha ayudado"},
      {"n'hi ha", "hay"},                     // the partitive has no Spanish: it goes with hi
      {"nord-americà home", "norteamericano hombre"},  // a hyphenated word
      {"canteu-lo .", "cantadlo ."},          // a verb with pronouns; punctuation stays
      // n'hi after a verb that takes a dative: hi stands for li; after
      // any other verb it has no Spanish
      {"dóna-n'hi casa", "dale casa"},
      {"canta-n'hi casa", "canta casa"},
      {"ex-ministre--home", "ex-ministre--home"},  // a double hyphen is no compound
      {"1984 home 2000", "1984 hombre 2000"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
    EXPECT_EQ(0, zungl.ctvmodocorrtrad);
  }
}

TEST_F(TriTradTest, AnElidedWordBecomesTwoBeforeItIsTranslated) {
  Steps("l'home", 1);  // the first word is taken
  EXPECT_EQ("el [home]", host_.Render(true));
  EXPECT_EQ("home", zungl.paldic(0));
  EXPECT_EQ(host::TR_FRHECHAS, _TriTrad_estado);
  Steps("casa l'home", 5);  // taken, expressions, rule, translation; closing casa takes the next word
  EXPECT_EQ("casa el [home]", host_.Render(true));
}

TEST_F(TriTradTest, TheMachineStepsAndEnds) {
  Load("");
  EXPECT_EQ(SI, TriTrad(host::TR_RESET));
  EXPECT_EQ(host::TR_INICIO, _TriTrad_estado);
  EXPECT_EQ(NO, TriTrad(host::TR_NORMAL)) << "nothing to take";
  EXPECT_EQ(host::TR_OTRAPAL, _TriTrad_estado);
  EXPECT_EQ("", host_.Render());

  late.Trad2i.Bind(DeletesTheWordBefore);
  Load("casa home");
  TriTrad(host::TR_RESET);
  while (TriTrad(host::TR_NORMAL) == SI) {
  }
  EXPECT_EQ("hombre", host_.Render()) << "the cursor stayed on its word when the one before went";
  EXPECT_EQ("Trad2i casa; Trad2i hombre", Calls()) << "the last word too is post-edited";
}

TEST_F(TriTradTest, NumbersAndSpansStayAsWritten) {
  zungl.optnotradint = true;
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"1984 home 2000", "1984 hombre 2000"},
      {"home << home casa >> home", "hombre << home casa >> hombre"},
      {"<< home", "<< hombre"},  // no closing word: only the opening one stays
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

TEST_F(TriTradTest, TheRuleTableAndTheFallbackRuleComeFirst) {
  tri_word_rules = kRules;
  zuntrad::late.TrReVbDu.Bind(TrReVbDu);
  EXPECT_EQ("HOME casa àvia hombres", Run("home casa àvia homes"));
  EXPECT_EQ("rule home; rule casa; TrReVbDu àvia; TrReVbDu homes", Calls())
      << "a word with a rule of its own goes to no fallback";
  // Words the rules handled are queued, in lower case, for a third pass.
  EXPECT_EQ(":home:àvia:", zuntrad2::tr3ListaPals);
}

TEST_F(TriTradTest, AHandledWordLeavesTheRecordSetsOnItsSourceWord) {
  tri_word_rules = kRules;
  Steps("home", 3);  // taken, its expressions, its rule
  EXPECT_EQ("home", (*zungl.roriflex)("VeuOri").TextOr());
  EXPECT_EQ("hombre", (*zungl.rmetaflex)("Veu").TextOr());
}

TEST_F(TriTradTest, SetPhrasesOnlyAtTheQualityLevel) {
  EXPECT_EQ("hombre de repente hombre", Run("home de cop home"));
  zungl.ctvnivel = host::CTV_QUALITAT + 1;
  EXPECT_EQ("hombre de cop hombre", Run("home de cop home"));
}

TEST_F(TriTradTest, ASetPhraseOpeningWithAPluralVerbTakesTheMoodOfItsPlace) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"Canteu de cop .", "Cantad de golpe ."},  // a command
      {"CANTEU DE COP .", "CANTAD DE GOLPE ."},
      {"casa . Canteu de cop", "casa . Cantad de golpe"},
      {"No canteu de cop .", "No cantéis de golpe ."},  // forbidden
      {"Canteu de cop ?", "Cantáis de golpe ?"},         // a question
      {"home canteu de cop .", "hombre cantáis de golpe ."},  // inside the clause
      {"home de cop .", "hombre de repente ."},              // no verb
      // a singular imperative that is no present indicative, where it
      // opens its clause
      {"Tingues de cop .", "Ten de golpe ."},
      {"casa , tingues de cop .", "casa , ten de golpe ."},
      {"home tingues de cop .", "hombre tengas de golpe ."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

TEST_F(TriTradTest, AnAddressStaysAsWritten) {
  const struct {
    std::string_view text;
    std::vector<std::string> ends;  // carfinpal of each word
    std::string_view want;
  } kCases[] = {
      {"www zun cat home", {".", ".", " ", " "}, "www zun cat hombre"},
      {"home@zun cat home", {".", " ", " "}, "home@zun cat hombre"},
      {"www home", {" ", " "}, "www hombre"},  // nothing follows: only that word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    for (std::size_t i = 0; i < c.ends.size(); ++i) lspals.colTx[i].carfinpal = c.ends[i];
    zuntrad::Trad();
    EXPECT_EQ(c.want, host_.Render());
  }
}

}  // namespace
}  // namespace zuntradi
