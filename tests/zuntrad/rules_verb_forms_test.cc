/*
 * Checks the rules that choose a Catalan verb form, or a noun, by the words around a Spanish one:
 * cabe, carteo, existe and the dime family. Translate takes plain text through the whole run,
 * while Load sets up a text for calling one rule directly, after which Render(true) shows the
 * words with the cursor in brackets. Both routes share the global zungl, whose modalitat selects
 * the variety.
 */
#include "zuntrad/rules_verb_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "idiom_dictionary.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

class VerbFormRulesTest : public testing::IdiomDictionaryTest {};

// An infinitive after cabe gives cal, anything else cap. A pronoun before carteo makes it a verb
// (em cartejo), otherwise it is the noun carteig. Existe becomes hi ha before a number, an
// indefinite or a bare noun.
TEST_F(VerbFormRulesTest, EachFormTakesTheTextItsNeighboursAskFor) {
  const struct {
    std::string_view modalitat, text, want;
  } kCases[] = {
      {"c", "cabe comer", "cal menjar"},
      {"c", "cabe comerlo", "cal menjar-lo"},       // an infinitive with its pronoun
      {"c", "no cabe en la casa", "no cap en la casa"},
      {"c", "no cabe", "no cap"},                   // the last word
      {"c", "no cabe duda", "no cap dubte"},
      {"c", "Cabe comer", "Cal menjar"},
      {"c", "CABE", "CAP"},
      {"c", "me carteo", "em cartejo"},
      {"v", "me carteo", "em cartege"},
      {"c", "carteo", "carteig"},                   // no word before
      {"c", "el carteo", "el carteig"},
      {"c", "existen dos problemas", "hi ha dos problemes"},
      {"c", "Existe un problema", "Hi ha un problema"},
      {"c", "existe la casa", "existe la casa"},    // a definite subject: left to the dictionary
      {"c", "existen casas", "hi ha cases"},
      {"c", "existe bonita", "hi ha bonica"},
      {"c", "existe aquí", "existe aquí"},          // an adverb: left to the dictionary
      {"c", "existe", "existe"},
      {"c", "dime", "digues-me"},
      {"v", "dime", "dis-me"},
      {"", "dime", "dis-me"},
      {"c", "Dile", "Digues-li"},
      {"c", "DINOS", "DIGUES-NOS"},
      {"c", "diles", "digues-los"},
      {"v", "diles", "dis-los"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.modalitat) + ": " + std::string(c.text));
    // Set in each turn, since the same text differs by variety: dime is digues-me under "c" but
    // dis-me under "v" and under the empty value.
    zungl.modalitat = std::string(c.modalitat);
    EXPECT_EQ(c.want, Translate(c.text));
  }
}

// Words after the cursor stay Spanish here, as the rule alone runs. "[Existen] dos" becomes "Hi
// [ha] dos": one word turns into two and the cursor moves to the second.
TEST_F(VerbFormRulesTest, TheRulesWriteOnlyTheCurrentWord) {
  const struct {
    std::string_view text;
    bool (*rule)();
    std::string_view want;
    bool applied;
  } kCases[] = {
      {"[Existen] dos", TrReExiste, "Hi [ha] dos", SI},
      {"[existe] en", TrReExiste, "[existe] en", NO},
      {"[cabe] en", TrReCabe, "[cap] en", SI},
      {"[dime] la", TrReDimeEtc, "[digues-me] la", SI},
      {"[dimes]", TrReDimeEtc, "[dimes]", NO},       // no such form
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.applied, c.rule());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// A noun phrase on the next line is another message's, no subject of
// existe (el fichero no existe, then Una lista de ...).
TEST_F(VerbFormRulesTest, ExisteTakesNoSubjectFromTheNextLine) {
  const struct {
    // An "n" in first place is the line break between the two words; the words themselves are the
    // same in both rows.
    std::string_view gaps, want;
    bool applied;
  } kCases[] = {
      {"  ", "Hi [ha] un", SI},
      {"n ", "[Existe] un", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.gaps);
    Load("[Existe] un");
    host_.Gaps(c.gaps);
    EXPECT_EQ(c.applied, TrReExiste());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad
