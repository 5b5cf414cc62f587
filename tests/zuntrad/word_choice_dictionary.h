// A small Spanish-to-Catalan dictionary for the tests of the rules on single
// words (es, sí, the question tags, the fixed plurals), the nouns that ask
// for a sense (fin, reglas, sueño) and the rebuilt set phrases (puede que,
// recién, ex, contencioso-administrativo), and a test base that calls one
// rule on the word marked [ ] or translates a whole text.
//
// Spanish verbs and their forms (vbmodcas): venir (viene PRI3, venga PRS3,
//   vengan PRS6, ven IMP2); llegar, mirar and regresar (a PRI3, ó PPS3, e
//   PRS3, the participles ado, ada, ados, adas).
// Catalan verbs (vbmodval; arribar elides de: d'arribar): venir (ve, vingui, vinguin, vine, the futures
//   vindrà, vindran, vindràs); arribar and mirar (a PRI3, i PRS3, the
//   futures aràs, arà, aran, the participles at, ada, ats, ades); tornar
//   (regresar) has only its infinitive and its present subjunctive.
// Words (Spanish -> Catalan): fin -> fi (f), reglas -> regles (f pl),
//   sueño -> somni (m), presidente -> president (m), hombre -> home (m),
//   jurisdicción -> jurisdicció (f), recursos -> recursos (m pl), sala (f),
//   novio -> xicot (m), alumno -> alumne (m, elides: l'alumne), tribunal (no inflection), nuevo -> nou and bueno ->
//   bo (adjectives);
//   ya -> ja, mañana -> demà (adverbs); para -> per a, de, en, a, por ->
//   per, sin -> sense (prepositions); el/los, la/las (articles), un/una,
//   todas -> totes (determiners); me -> em (weak pronoun); que, no; y -> i.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture_tables.h"
#include "test_host.h"

namespace zuntrad::testing {

class WordChoiceDictionaryTest : public ::testing::Test {
 protected:
  WordChoiceDictionaryTest();
  ~WordChoiceDictionaryTest() override;

  // Loads `text` ("[word]" marks the cursor) and loads the window and
  // infcomplact there.
  void Load(std::string_view text);
  // Translates the whole of `text` through the translation run, without the
  // third pass, and renders the word list.
  std::string Translate(std::string_view text);

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

}  // namespace zuntrad::testing
