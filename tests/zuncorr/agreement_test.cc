#include "zuncorr/agreement.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "host/wordlist.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/direction.h"

namespace zuncorr {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Nouns (casa, teatre, variable and vegada, of both genders, are marked for
// the agreement check), adjectives,
// a contraction, a conjunction, an adverb and five verbs: cantar and
// pintar (-ar, with the participles), estar (està), soler, whose sol is
// also the adjective sol, and haver (han); escrit is an adjective here.
constexpr std::string_view kMetabas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_CONTR}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 0}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 30, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
)";
constexpr std::string_view kMetaflex = R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'teatre'}
{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': 'teatres'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'gent'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'aigua'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'bonic'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'bonica'}
{'IdMeta': 5, 'Flexio': FLX_MPLU, 'Veu': 'bonics'}
{'IdMeta': 5, 'Flexio': FLX_FPLU, 'Veu': 'boniques'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'antic'}
{'IdMeta': 6, 'Flexio': FLX_FSIN, 'Veu': 'antiga'}
{'IdMeta': 6, 'Flexio': FLX_MPLU, 'Veu': 'antics'}
{'IdMeta': 6, 'Flexio': FLX_FPLU, 'Veu': 'antigues'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'del'}
{'IdMeta': 7, 'Flexio': FLX_MPLU, 'Veu': 'dels'}
{'IdMeta': 8, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 9, 'Flexio': 0, 'Veu': 'molt'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'pintar'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'estar'}
{'IdMeta': 13, 'Flexio': FLX_MSIN, 'Veu': 'sol'}
{'IdMeta': 13, 'Flexio': FLX_FSIN, 'Veu': 'sola'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'soler'}
{'IdMeta': 15, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 16, 'Flexio': FLX_MSIN, 'Veu': 'escrit'}
{'IdMeta': 16, 'Flexio': FLX_FPLU, 'Veu': 'escrites'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'variable'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'variable'}
{'IdMeta': 30, 'Flexio': FLX_FSIN, 'Veu': 'vegada'}
)";
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PART3', 'Termin': 'ats'}
{'Model': 1, 'Persona': 'PART4', 'Termin': 'ades'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'à'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'oler'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'ol'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'aver'}
{'Model': 4, 'Persona': 'PRI6', 'Termin': 'an'}
)";
// The rule class that exempts a noun: a row written for the test.
constexpr std::string_view kRegles = R"(
{'PaClau': 'gent', 'Regla': 'c1'}
)";

class AgreementWindow : public testing::CheckerTest {
 protected:
  // Loads the text and recognises the current word: rmetaflex then stands
  // on its form row, as the checking walk leaves it.
  void Window(std::string_view text) {
    host_.Load(text);
    host_.ui().Reset();
    zungl.colval.clear();
    zungen::DamePalabra(0);
    CoInfCompl();
    CoPalReconocida("", "", 0);
    zungl.sustfrfin = 99;
    zungl.sustfrnumpals = 99;
    zungl.sustfrcorr = "untouched";
  }
};

class AgreementTest : public AgreementWindow {
 protected:
  testing_host::FixtureTables tables_{{"d_metabas_IdMeta", kMetabas},
                                      {"d_metaflex_IdMetaFlex", kMetaflex},
                                      {"d_vbmodval_ModelPersona", kVbModVal},
                                      {"d_regles_PaClauRegla", kRegles}};
};

// The scans of the checking during translation, which take only what surely
// belongs to the noun: its corrections are written unasked.
TEST_F(AgreementTest, TheRunAroundTheNoun) {
  const struct {
    std::string_view text;
    std::string_view shown;  // the warning's phrase; "" when there is none
    std::string_view corr;   // sustfrcorr, the alternative of a warning
    int fin, numpals;
  } kCases[] = {
      {"les [casa]", "les casa", "la casa", 0, 2},
      {"la [casa]", "", "la casa", 0, 2},
      // On the left only determiners: an adjective before the noun is left.
      {"la bonic [casa]", "", "casa", 0, 1},
      {"Les bonic [casa]", "", "casa", 0, 1},
      // A contraction ends the left scan; one that agrees is no part of the
      // run.
      {"bonic del [casa]", "del casa", "de la casa", 0, 2},
      {"bonica del [teatre]", "", "teatre", 0, 1},
      // Only determiners stand before a determiner.
      {"bonic la [casa]", "", "la casa", 0, 2},
      {"l'antic [casa]", "", "casa", 0, 1},
      {"l'antic [cases]", "", "cases", 0, 1},
      // A participle after haver belongs to the verb, also one the forms
      // hold as an adjective.
      {"han escrit [cases]", "", "cases", 0, 1},
      {"escrit [cases]", "", "cases", 0, 1},
      // A noun with its article elided: only determiners before it.
      {"antic i [l'aigua]", "", "l'aigua", 0, 1},
      // A noun with an elided de starts its own phrase.
      {"les [d'aigua] bonic", "", "d'aigua", 0, 1},  // and the words after it may be the noun's before
      // On the right: adjectives and participles, a conjunction before
      // another adjective, the predicate after a copula.
      {"[casa] bonic", "casa bonic", "casa bonica", 1, 2},
      {"[casa] pintat", "casa pintat", "casa pintada", 1, 2},
      {"[cases] bonica i antic", "", "cases", 0, 1},  // joined adjectives: each may hold for one
      {"[casa] està bonic", "casa està bonic", "casa està bonica", 2, 3},
      {"[cases] està bonic", "", "cases", 0, 1},  // a copula in another number: another subject
      {"[casa] molt bonic", "casa molt bonic", "casa molt bonica", 2, 3},
      // What ends the right scan before a word.
      {"[casa] de teatre bonic", "", "casa", 0, 1},
      {"[casa] canta bonic", "", "casa", 0, 1},       // no copula
      // A verb form that is also an adjective is the verb before an
      // infinitive, and the adjective elsewhere.
      {"[casa] sol cantar", "", "casa", 0, 1},
      {"[casa] sol", "", "casa", 0, 1},  // sol may be a noun in apposition
      {"[casa] bonica i la teatre", "", "casa bonica", 1, 2},  // the conjunction opens a phrase
      {"[casa] , bonic", "", "casa", 0, 1},
      {"[casa] xyzzy bonic", "", "casa", 0, 1},  // a word the dictionary lacks
      // Another noun marked for the check within three words: at most one
      // adjective, and no verb.
      {"[casa] bonic antic teatre", "casa bonic", "casa bonica", 1, 2},
      {"[casa] bonic teatre", "", "casa", 0, 1},  // an adjective before a noun in its inflection is that noun's
      // After un or una, vegada opens an absolute clause: its participle
      // agrees with its own subject.
      {"una [vegada] pintat", "", "vegada", 0, 1},
      {"la [vegada] pintat", "la vegada pintat", "la vegada pintada", 1, 3},
      {"[casa] està bonic teatre", "", "casa", 0, 1},
      // A noun of both genders agrees with a phrase in either; when neither
      // agrees, the correction changes the fewest words.
      {"la [variable]", "", "la variable", 0, 2},
      {"el [variable]", "", "el variable", 0, 2},
      {"la [variable] bonica", "", "la variable bonica", 1, 3},
      {"la [variable] bonic", "la variable bonic", "la variable bonica", 1, 3},
      {"el [variable] bonica", "el variable bonica", "el variable bonic", 1, 3},
      {"la bonic [variable]", "", "variable", 0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    const bool answer = CoConcord(host::CTV_ESTRAD);
    EXPECT_EQ(c.shown.empty() ? SI : NO, answer);
    EXPECT_EQ(host::CORR_CONCORDANCIA, zungl.funcorract);
    EXPECT_EQ(c.corr, zungl.sustfrcorr);
    EXPECT_EQ(c.fin, zungl.sustfrfin);
    EXPECT_EQ(c.numpals, zungl.sustfrnumpals);
    const auto& shown = host_.ui().shown();
    if (c.shown.empty()) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Error de concordança", shown[0].lb_mens);
    EXPECT_EQ(c.shown, shown[0].tx_palerr);
    EXPECT_EQ(c.shown, shown[0].covered);  // the finding covers the run it corrects
    EXPECT_EQ("CoConcord", shown[0].finding.check);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.corr)}, shown[0].ls_alt);
  }
}

// A line end closes the phrase on either side: in a list of messages or of
// headings the words on the next line are another's.
TEST_F(AgreementTest, ALineEndClosesThePhrase) {
  const struct {
    std::string_view text, gaps;  // gaps: one character a word, 'n' a line end after it
    std::string_view shown, corr;
  } kCases[] = {
      {"les [casa]", "n ", "", "casa"},
      {"les [casa]", "  ", "les casa", "la casa"},
      {"[casa] bonic", "n ", "", "casa"},
      {"[casa] bonic", "  ", "casa bonic", "casa bonica"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.gaps));
    Window(c.text);
    host_.Gaps(c.gaps);
    EXPECT_EQ(c.shown.empty() ? SI : NO, CoConcord(host::CTV_ESTRAD));
    EXPECT_EQ(c.corr, zungl.sustfrcorr);
    const auto& shown = host_.ui().shown();
    EXPECT_EQ(c.shown.empty() ? 0u : 1u, shown.size());
    if (!shown.empty()) {
      EXPECT_EQ(c.shown, shown[0].tx_palerr);
    }
  }
}

// Accepting the alternative replaces the whole run at once.
TEST_F(AgreementTest, TheAcceptedAlternativeReplacesTheRun) {
  host_.ui().on_answer = [](const std::string& answer) {
    SubstituirPalabra(answer);
    zungl.ls_alt.clear();
  };
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"ahir les [casa] bonic", "ahir la casa bonica"},
      {"bonic del [casa]", "bonic de la casa"},  // the run grows by a word
      {"[casa] està bonic ara", "casa està bonica ara"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    ASSERT_EQ(NO, CoConcord(host::CTV_ESTRAD));
    host_.ui().Queue({std::string(zungl.sustfrcorr)});
    host::DoEvents();  // the host's handler applies the answer
    EXPECT_EQ(c.want, host_.Render());
  }
}

// For the checking run: a preposition, a determiner, a possessive, a noun
// that is also a form of pintar, sa (an adjective, and an article of the
// feminine), a noun of one gender that may stand in
// apposition (clau) and an adjective that may be a noun (blanc).
const std::string kMetabasRun = std::string(kMetabas) + R"(
{'IdMeta': 18, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_SUBSADJ}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_SUBSADJ}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_DET}
)";
const std::string kMetaflexRun = std::string(kMetaflex) + R"(
{'IdMeta': 18, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 19, 'Flexio': FLX_MSIN, 'Veu': 'aquest'}
{'IdMeta': 19, 'Flexio': FLX_FSIN, 'Veu': 'aquesta'}
{'IdMeta': 19, 'Flexio': FLX_MPLU, 'Veu': 'aquests'}
{'IdMeta': 19, 'Flexio': FLX_FPLU, 'Veu': 'aquestes'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'meu'}
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'meva'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'pinta'}
{'IdMeta': 22, 'Flexio': FLX_FSIN, 'Veu': 'clau'}
{'IdMeta': 22, 'Flexio': FLX_FPLU, 'Veu': 'claus'}
{'IdMeta': 23, 'Flexio': FLX_MSIN, 'Veu': 'blanc'}
{'IdMeta': 23, 'Flexio': FLX_FSIN, 'Veu': 'blanca'}
{'IdMeta': 23, 'Flexio': FLX_MPLU, 'Veu': 'blancs'}
{'IdMeta': 23, 'Flexio': FLX_FPLU, 'Veu': 'blanques'}
{'IdMeta': 24, 'Flexio': FLX_MSIN, 'Veu': 'sa'}
{'IdMeta': 24, 'Flexio': FLX_FSIN, 'Veu': 'sana'}
{'IdMeta': 25, 'Flexio': FLX_FSIN, 'Veu': 'sa'}
)";

class CheckingRunAgreementTest : public AgreementWindow {
 protected:
  testing_host::FixtureTables run_tables_{{"d_metabas_IdMeta", kMetabasRun},
                                          {"d_metaflex_IdMetaFlex", kMetaflexRun},
                                          {"d_vbmodval_ModelPersona", kVbModVal},
                                          {"d_regles_PaClauRegla", kRegles}};
};

// A checking run reports only what surely belongs to the noun's phrase: on
// text that a writer wrote, a word that may belong to another phrase is no
// fault of agreement.
TEST_F(CheckingRunAgreementTest, OnlyWhatSurelyBelongsToTheNoun) {
  const struct {
    std::string_view text;
    std::string_view shown;  // the warning's phrase; "" when there is none
    std::string_view corr;   // sustfrcorr; "untouched" when the noun is not checked
  } kCases[] = {
      // Determiners and possessives before the noun, adjectives after it,
      // the predicate after a copula.
      {"aquest [casa]", "aquest casa", "aquesta casa"},
      {"la meva [teatre]", "la meva teatre", "el meu teatre"},
      {"[casa] bonic", "casa bonic", "casa bonica"},
      {"[casa] molt bonic", "casa molt bonic", "casa molt bonica"},
      {"[casa] està bonic", "casa està bonic", "casa està bonica"},
      {"d'aquestes [casa] bonic", "d'aquestes casa", "d'aquesta casa"},  // the elided de ends the phrase
      // Not an adjective or participle before the noun, nor a determiner of
      // another number than the one after it.
      {"la bonic [casa]", "", "casa"},
      {"escrit [cases]", "", "cases"},
      {"aquests la [casa]", "", "la casa"},
      // A word with a reading in the noun's inflection agrees.
      {"sa [casa]", "", "sa casa"},
      // Nothing after a noun that follows a preposition or another noun.
      {"de [casa] bonic", "", "casa"},
      {"teatre [casa] bonic", "", "casa"},
      {", [casa] bonic", "", "casa"},  // a list: the adjective may hold for all
      // Nothing after a noun when adjectives are joined by a conjunction.
      {"[cases] bonica i antic", "", "cases"},
      {"[casa] bonic i antiga", "", "casa"},
      // A noun in apposition keeps its own number; one of another gender
      // is an adjective that does not agree.
      {"[cases] clau", "", "cases"},
      {"[cases] blancs", "cases blancs", "cases blanques"},
      // Letter case: a noun written with a capital inside a sentence, a
      // noun in capitals.
      {"les [Casa]", "", "Casa"},
      {"LES [CASA]", "", "untouched"},
      // A noun that is also a verb form, with no determiner before it; after
      // a form of haver.
      {"[pinta] bonic", "", "untouched"},
      {"aquesta [pinta] bonic", "aquesta pinta bonic", "aquesta pinta bonica"},
      {"han [teatre] bonica", "", "untouched"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.shown.empty() ? SI : NO, CoConcord(host::CTV_ESCORR));
    EXPECT_EQ(c.corr, zungl.sustfrcorr);
    const auto& shown = host_.ui().shown();
    if (c.shown.empty()) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(c.shown, shown[0].tx_palerr);
    EXPECT_EQ(std::vector<std::string>{"1." + std::string(c.corr)}, shown[0].ls_alt);
  }
}

TEST_F(AgreementTest, WordsThatAreNotChecked) {
  const std::string_view kCases[] = {
      "les [gent]",   // the rules table exempts it
      "la [bonic]",   // an adjective
      "la [canta]",   // a verb
      "les [xyzzy]",  // a word the dictionary lacks
  };
  for (const std::string_view text : kCases) {
    SCOPED_TRACE(text);
    Window(text);
    EXPECT_EQ(SI, CoConcord(host::CTV_ESCORR));
    EXPECT_EQ(host::CORR_CONCORDANCIA, zungl.funcorract);
    EXPECT_EQ("untouched", zungl.sustfrcorr);
    EXPECT_EQ(99, zungl.sustfrnumpals);
    EXPECT_TRUE(host_.ui().shown().empty());
  }
}

TEST_F(AgreementTest, ANounAheadWithItsOwnCheck) {
  const struct {
    std::string_view text;
    bool want;
  } kCases[] = {
      {"[casa] i de teatre", SI},
      {"[casa] teatre", SI},
      {"[casa] i de la teatre", NO},  // four words on
      {"[casa] de gent", NO},         // not marked for the check
      {"[casa]", NO},                 // the end of the document
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Window(c.text);
    EXPECT_EQ(c.want, CoConcordVerOtraPCC());
  }
}

// Each direction's tables say which nouns have a check of their own: the
// answer for a word asked under one is the other's once the direction
// changes, and back, and the tables' once they are opened again.
class AgreementAheadTest : public AgreementWindow {};

TEST_F(AgreementAheadTest, TheNounAheadOfTheDirectionsTables) {
  constexpr std::string_view kLemmas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS}
)";
  constexpr std::string_view kForms = "{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}\n"
                                      "{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'teatre'}\n";
  constexpr std::string_view kOtherForms = "{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'casa'}\n"
                                           "{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'teatre'}\n";
  const struct {
    std::string_view text;
    bool spanish_to_catalan, catalan_to_spanish;
  } kCases[] = {
      {"[gent] casa", SI, NO},
      {"[gent] de la teatre", NO, SI},
      {"[gent] i xyzzy", NO, NO},
  };
  {
    const testing_host::FixtureTables tables({{"d_metabas_IdMeta", kLemmas},
                                              {"d_metaflex_IdMetaFlex", kForms},
                                              {"i_metabas_IdMeta", kLemmas},
                                              {"i_metaflex_IdMetaFlex", kOtherForms}});
    for (const std::string_view dtr : {zungl.dtrcasval, zungl.dtrvalcas, zungl.dtrcasval}) {
      zungen::BdClone(dtr);
      for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(dtr) + " " + std::string(c.text));
        Window(c.text);
        EXPECT_EQ(dtr == zungl.dtrcasval ? c.spanish_to_catalan : c.catalan_to_spanish, CoConcordVerOtraPCC());
      }
    }
  }
  const testing_host::FixtureTables reopened({{"d_metabas_IdMeta", kLemmas}, {"d_metaflex_IdMetaFlex", kOtherForms}});
  for (const auto& c : kCases) {
    SCOPED_TRACE("opened again " + std::string(c.text));
    Window(c.text);
    EXPECT_EQ(c.catalan_to_spanish, CoConcordVerOtraPCC());
  }
}

TEST_F(AgreementTest, TheRuleClassThatExemptsANoun) {
  EXPECT_TRUE(CoReC1("gent"));
  EXPECT_TRUE(CoReC1("GENT"));  // the key matches but for letter case
  EXPECT_FALSE(CoReC1("casa"));
  EXPECT_FALSE(CoReC1("gen"));
}

}  // namespace
}  // namespace zuncorr
