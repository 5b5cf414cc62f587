#include "zuntradi/elision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "catalan_fixture.h"

namespace zuntradi {

void PrintTo(const Elided& e, std::ostream* os) {
  *os << "{\"" << e.ApoIzq << "\", \"" << e.ApoDer << "\", \"" << e.PalSinApo << "\"}";
}

namespace {

class ElisionTest : public testing::CatalanTest {};

TEST_F(ElisionTest, TriApostrofeGivesTheSpanishOfTheElidedWords) {
  const struct {
    std::string_view text;  // the window: [word] and the word after it
    Elided want;
  } kCases[] = {
      {"[l'home]", {"el", "", "home"}},      // a masculine singular noun
      {"[L'àvia]", {"la", "", "àvia"}},      // feminine; the bare word keeps its capital
      {"[l'estima]", {"la", "", "estima"}},  // the noun wins over the verb reading
      {"[l'ajuda]", {"le", "", "ajuda"}},    // a verb of group-1 option 1
      {"[l'ajudat]", {"el", "", "ajudat"}},  // a participle or an infinitive takes the article
      {"[l'engegada]", {"la", "", "engegada"}},
      {"[l'ajudar]", {"el", "", "ajudar"}},
      {"[l'ha] vist", {"lo", "", "ha"}},     // after haver the participle's verb decides
      {"[l'ha] ajudat", {"le", "", "ha"}},
      {"[l'ha] casa", {"el", "", "ha"}},     // no verb after haver
      {"[l'Ebre]", {"el", "", "Ebre"}},      // unknown: the masculine article, never a bare l
      {"[d'Espanya]", {"de", "", "Espanya"}},
      {"[s'ha]", {"se", "", "ha"}},
      {"[m'ho]", {"me", "", "ho"}},
      {"[t'estima]", {"te", "", "estima"}},
      {"[n'hi]", {"", "", "hi"}},            // the partitive has no Spanish form
      {"[n'hi] canta", {"", "", "hi"}},      // nor before a verb that takes no dative
      // before a verb of group-3 option 2, also after an auxiliary, hi is
      // its dative
      {"[n'hi] dono", {"le", "", "hi"}},
      {"[N'hi] ha donat", {"le", "", "hi"}},
      {"[n'hi] ha casa", {"", "", "hi"}},    // the existential haver
      {"les [n'hi] dono", {"", "", "hi"}},   // the dative written before it already
      {"[l'hi] dono", {"se lo", "", "hi"}},  // the object and the dative hi
      {"[L'hi] porto", {"se lo", "", "hi"}},
      {"[m'estima'l]", {"me", "le", "estima"}},
      {"[canta'm]", {"", "me", "canta"}},
      {"[dóna'l]", {"", "le", "dóna"}},
      {"[porta'ns]", {"", "ns", "porta"}},   // other right parts stay as they are
      {"[O'Donnell]", {"", "", "O'Donnell"}},  // no elided word: one word
      {"[d'afr'ontar]", {"de", "", "afr'ontar"}},  // an apostrophe before no pronoun is the word's
      {"['casa]", {"", "", "'casa"}},
      {"[casa']", {"", "", "casa"}},
      {"[casa]", {"", "", "casa"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.want, TriApostrofe(host::zungl.paltext(0), "", "", ""));
  }
}

}  // namespace
}  // namespace zuntradi
