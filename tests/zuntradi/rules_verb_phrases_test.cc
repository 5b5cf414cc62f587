// caldre, esdevenir, recordar, engegar, picar and ser become Spanish
// constructions in the person of the Catalan verb.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "zuntradi/rules_verbs.h"

namespace zuntradi {
namespace {

using Rule = bool (*)(std::string_view persona, std::string_view pro);

struct VerbCase {
  std::string_view text, persona, pro;
  bool answer;
  std::string_view want;  // the word list with the cursor after the rule
};

class VerbPhraseTest : public testing::CatalanTest {
 protected:
  void Check(Rule rule, const VerbCase& c) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.persona) + " " + std::string(c.pro));
    Load(c.text);
    EXPECT_EQ(c.answer, rule(c.persona, c.pro));
    EXPECT_EQ(c.want, host_.Render(true));
  }
};

bool Caldre(std::string_view persona, std::string_view) { return TriReCaldre(persona); }

TEST_F(VerbPhraseTest, Caldre) {
  const VerbCase kCases[] = {
      {"no [cal] cantar", "PRI3", "", true, "no hace [falta] cantar"},  // before every other row
      {"no [CAL] que", "PRI3", "", true, "no HACE [FALTA] que"},
      {"[cal] que cantar", "PRI3", "", true, "es [necesario] que cantar"},
      {"si [cal] que", "PRI3", "", true, "si es [necesario] que"},  // que before si
      {"si [cal] .", "PRI3", "", true, "si es [preciso] ."},
      {"cuando [Cal]", "PRI3", "", true, "cuando Es [preciso]"},
      {"[cal] cantar", "PRI3", "", true, "hay [que] cantar"},
      {"[CAL] cantar", "PRI3", "", true, "HAY [que] cantar"},
      {"[caldrà] cantar", "FS3", "", true, "habrá [que] cantar"},
      {"[caldre] cantar", "INF", "", true, "haber [que] cantar"},  // hay que needs the form cal
      {"no [caldre]", "INF", "", true, "no hacer [falta]"},
      {"[cal] casa", "PRI3", "", true, "hace [falta] casa"},  // not a verb after it
      {"[Cal] casa", "PRI3", "", true, "Hace [falta] casa"},
      // cal o no (cal) + verb: hay que + verb + o no
      {"[cal] o no cal cantar .", "PRI3", "", true, "hay [que] cantar o no ."},
      {"[cal] o no cantar-ho", "PRI3", "", true, "hay [que] cantar-ho o no"},
      {"[cal] o no cal", "PRI3", "", true, "hay [que] o no"},  // the second cal ended the text
      {"[cal] o no , casa", "PRI3", "", true, "hace [falta] o no , casa"},
      // no Spanish form of the verb for the person: left to the dictionary
      {"no [cal] cantar", "PRI6", "", false, "no [cal] cantar"},
      {"[cal] casa", "PRI6", "", false, "[cal] casa"},
      {"[caldrà] cantar", "PRI6", "", false, "[caldrà] cantar"},
  };
  for (const auto& c : kCases) Check(Caldre, c);
}

TEST_F(VerbPhraseTest, Esdevenir) {
  const VerbCase kCases[] = {
      {"casa [esdevé] rápida", "PRI3", "", true, "casa pasa a [ser] rápida"},
      {"[Esdevé] rápida", "PRI3", "", true, "Pasa a [ser] rápida"},  // the capital on the verb alone
      {"[ESDEVÉ]", "PRI3", "", true, "PASA A [SER]"},
      {"[Esdevenir-se]", "INF", "-se", true, "Tener [lugar]"},
      {"se [esdevé] .", "PRI3", "", true, "tiene [lugar] ."},
      {"se [esdevenir-se]", "INF", "-se", true, "tener [lugar]"},  // the pronoun before decides
      {"[esdevenir-se] .", "INF", "-se", true, "tener [lugar] ."},
      {"casa [esdevé]", "PRI6", "", false, "casa [esdevé]"},
  };
  for (const auto& c : kCases) Check(TriReEsdevenir, c);
}

TEST_F(VerbPhraseTest, RecordarEngegarPicar) {
  const struct {
    Rule rule;
    VerbCase c;
  } kCases[] = {
      // me of a third person is the one reminded (em recorda: me recuerda)
      {TriReRecordar, {"me [recorda]", "PRI3", "", true, "me [recorda]"}},
      {TriReRecordar, {"se [recorda] de", "PRI3", "", true, "se [acorda] de"}},
      {TriReRecordar, {"se [recorda] casa", "PRI3", "", true, "se [recorda] casa"}},  // a passive
      {TriReRecordar, {"le [recorda]", "PRI3", "", true, "le [recorda]"}},  // an object: le recuerda
      {TriReRecordar, {"casa [Recorda]", "PRI3", "", true, "casa [Recorda]"}},
      {TriReRecordar, {"[recorda]", "PRI6", "", false, "[recorda]"}},
      // an attached pronoun is left to ordinary translation, which keeps it
      {TriReRecordar, {"[recordar-te]", "INF", "-te", false, "[recordar-te]"}},
      {TriReEngegar, {"[engega] casa", "PRI3", "", true, "pone en [marcha] casa"}},
      {TriReEngegar, {"[Engega]", "PRI3", "", true, "Pone en [marcha]"}},
      {TriReEngegar, {"[engegar-lo]", "INF", "-lo", false, "[engegar-lo]"}},
      {TriReEngegar, {"[engega]", "PRI6", "", false, "[engega]"}},
      {TriRePicar, {"casa [pica] de mans .", "PRI3", "", true, "casa [aplaude] ."}},
      {TriRePicar, {"[Picant] de mans", "GER", "", true, "[Aplaudiendo]"}},
      {TriRePicar, {"[pica] de casa", "PRI3", "", false, "[pica] de casa"}},
      {TriRePicar, {"[pica] de", "PRI3", "", false, "[pica] de"}},
      {TriRePicar, {"[pica]", "PRI3", "", false, "[pica]"}},
      {TriRePicar, {"[pica] de mans", "PRI6", "", false, "[pica] de mans"}},
  };
  for (const auto& [rule, c] : kCases) Check(rule, c);
}

// ser before an adjective of state (ràpida is one in the fixture) or a
// place is estar.
TEST_F(VerbPhraseTest, Ser) {
  const VerbCase kCases[] = {
      {"casa [era] ràpida", "PII3", "", true, "casa [estaba] ràpida"},
      {"[Era] ràpida", "PII3", "", true, "[Estaba] ràpida"},
      {"[ÉS] ràpida", "PRI3", "", true, "[ESTA] ràpida"},
      {"[era] ahir ràpida", "PII3", "", true, "[estaba] ahir ràpida"},  // past one adverb
      {"[era] molt ràpida", "PII3", "", true, "[estaba] molt ràpida"},  // or one word of degree
      {"[ser] ràpida", "INF", "", true, "[estar] ràpida"},
      // or before a place: a preposition, an article and a noun
      {"[era] a la casa", "PII3", "", true, "[estaba] a la casa"},
      {"[era] en la casa", "PII3", "", true, "[estaba] en la casa"},
      {"[era] a dir", "PII3", "", false, "[era] a dir"},  // no article: és a dir
      {"[era] a casa", "PII3", "", true, "[estaba] a casa"},  // but home
      {"[era] a Roma", "PII3", "", true, "[estaba] a Roma"},  // and a name
      {"[era] aqu\xED", "PII3", "", true, "[estaba] aqu\xED"},
      {"[era] aqu\xED on", "PII3", "", false, "[era] aqu\xED on"},  // a cleft sentence
      {"[era] per la casa", "PII3", "", false, "[era] per la casa"},
      // or an adverb of place
      {"[era] fora de casa", "PII3", "", true, "[estaba] fora de casa"},
      {"[ÉS] prop", "PRI3", "", true, "[ESTA] prop"},
      // any other word after it, or a second word before the adjective
      {"[era] casa", "PII3", "", false, "[era] casa"},
      {"[era] ràpid", "PII3", "", false, "[era] ràpid"},
      {"[era] casa ràpida", "PII3", "", false, "[era] casa ràpida"},
      {"[era] ahir ahir ràpida", "PII3", "", false, "[era] ahir ahir ràpida"},
      {"[era]", "PII3", "", false, "[era]"},
      // an attached pronoun, or no form of estar for the person
      {"[ser-ho] ràpida", "INF", "-ho", false, "[ser-ho] ràpida"},
      {"[són] ràpida", "PRI6", "", false, "[són] ràpida"},
      {"[fou] ràpida", "PPS3", "", false, "[fou] ràpida"},  // an event, as often as a state
      {"[Foren] ràpida", "PIS6", "", false, "[Foren] ràpida"},  // a simple past read otherwise too
      {"[fóreu] ràpida", "PIS5", "", false, "[fóreu] ràpida"},
      // after "on", which is Spanish already: where something is
      {"dónde [era] ahir", "PII3", "", true, "dónde [estaba] ahir"},
      {"donde [era]", "PII3", "", true, "donde [estaba]"},
      {"donde [era] el home", "PII3", "", true, "donde [estaba] el home"},
      // but for a noun or an adjective after it, or the origin, d'on
      {"donde [era] casa", "PII3", "", false, "donde [era] casa"},
      {"donde [era] ràpid", "PII3", "", false, "donde [era] ràpid"},
      {"de dónde [era]", "PII3", "", false, "de dónde [era]"},
  };
  for (const auto& c : kCases) Check(TriReSer, c);
}

TEST_F(VerbPhraseTest, TheTranslationGoesOnAfterTheRule) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"cal cantar", "hay que cantar"},
      {"caldrà cantar", "habrá que cantar"},
      {"engega casa", "pone en marcha casa"},
      {"picant de mans", "aplaudiendo"},
      {"picant casa", "picando casa"},  // not before de mans: the dictionary
      {"recordar-lo", "recordarlo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
