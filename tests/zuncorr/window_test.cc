/*
 * Checks the window of words around the cursor that CoInfCompl builds from the word list. Each
 * call takes the word at lspals.ipa, copies its fields into zungl.infcomplact and fills
 * zungl.paldic for offsets -2 to 2, so a moved cursor or a rewritten word shows there only after
 * another call.
 */
#include "zuncorr/window.h"

#include "checker_fixture.h"
#include "host/wordlist.h"
#include "zungen/cursor.h"

namespace zuncorr {
namespace {

using host::lspals;
using host::zungl;

class WindowTest : public testing::CheckerTest {};

// Gives the five slots with four bars between them, so empty slots stay visible: "b|c|||" has b at
// -2, c at -1 and nothing from the cursor on.
std::string Dic() {
  std::string out;
  for (long k = -2; k <= 2; ++k) out += (k > -2 ? "|" : "") + zungl.paldic(k);
  return out;
}

TEST_F(WindowTest, DictionaryFormsAroundTheCursor) {
  const struct {
    std::string_view text;
    long ipa;  // -1: the one marked
    std::string_view want;
  } kCases[] = {
      {"[L'home] dóna-li pa", -1, "||home|dóna|pa"},  // first word
      {"a b [Cases]", -1, "a|b|cases||"},              // last word
      {"[sol]", -1, "||sol||"},
      {"", -1, "||||"},
      {"a b c", 3, "b|c|||"},  // one past the last word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    // Set after Load, which places the cursor itself, and before CoInfCompl, which reads it.
    if (c.ipa >= 0) lspals.ipa = c.ipa;
    CoInfCompl();
    EXPECT_EQ(c.want, Dic());
  }
}

TEST_F(WindowTest, CopiesTheCurrentWordsFields) {
  host_.Load("[L'home] dóna-li");
  zungl.infcomplact.palori = "kept";
  lspals.colTx[0].sepsil = host::SI;
  CoInfCompl();
  // A reference, so the later checks see what each new call writes.
  const zunfr::infopal& act = zungl.infcomplact;
  EXPECT_EQ("L", act.pre);
  EXPECT_EQ(host::SI, act.sepsil);
  EXPECT_EQ(host::TL_PRIMERAMAYUS, act.tipoletra);
  EXPECT_EQ("kept", act.palori);  // not among the copied fields
  EXPECT_TRUE(act.paldic.empty());

  zungen::DamePalabra(1);
  CoInfCompl();
  EXPECT_EQ("li", act.pal2);
  EXPECT_EQ("", act.pre);
  EXPECT_EQ(0, act.sepsil);

  // Outside the list the record keeps the word it last described.
  lspals.ipa = 2;
  CoInfCompl();
  EXPECT_EQ("li", act.pal2);
  // Unlike the record, the slot for the current word is emptied.
  EXPECT_EQ("", zungl.paldic(0));
}

TEST_F(WindowTest, RewrittenWordReachesPaldicOnlyAtTheNextCall) {
  host_.Load("la [Casa]");
  CoInfCompl();
  zungen::ModificaPalabra("TORRE", host::MODO_MODIFICAR);
  EXPECT_EQ("casa", zungl.paldic(0));
  CoInfCompl();
  EXPECT_EQ("torre", zungl.paldic(0));
  EXPECT_EQ(host::TL_TODOMAYUS, zungl.infcomplact.tipoletra);
}

TEST_F(WindowTest, WordAfterAWordEndingInADigit) {
  const struct {
    std::string_view before;
    bool want;
  } kCases[] = {
      {"25", host::SI}, {"km2", host::SI}, {"1,5", host::SI}, {"2n", host::NO},
      {"25a", host::NO}, {",", host::NO}, {"", host::NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.before);
    // Written straight into the slot, with no text loaded. Only the last character decides: km2
    // counts, 25a does not.
    zungl.paltext(-1) = std::string(c.before);
    EXPECT_EQ(c.want, CoEsAbrNum());
  }
}

}  // namespace
}  // namespace zuncorr
