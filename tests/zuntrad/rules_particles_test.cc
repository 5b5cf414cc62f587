/*
 * Checks the rules for Spanish particles (con, contra, del, ante, bajo, e, como, mientras,
 * delante, detrás, dentro) and for letters named as such, against a small dictionary built in
 * memory. Rows expands one list of entries into the three linked dictionary tables, and the
 * fixture installs them beside two verb ending tables and the pronoun tables read from disk. Cases
 * then go one of two ways: a whole run over plain text, or a single rule called with the cursor on
 * a bracketed word. Both ways read the modality and the language level from the global zungl, so a
 * test has to set these before the rule runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dictionary_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"
#include "utf8.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zuntrad/letter_names.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/rules_prepositions.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;
using testing_host::Shown;

// Spanish -ar and -er verbs (mirar, bajar, comer) and their Catalan -ar
// verbs (mirar, baixar, menjar), with the gerund; ser -> ser (és).
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'es'}
)";

// The gerund row is what turns mirar into mirant for "con solo mirar". There is no model 2 here
// because comer is conjugated in Catalan as menjar, with model 1. No row ends in e, so the "v"
// forms baixe and menge do not come straight from these endings.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'és'}
)";

// One entry of the dictionary: a Spanish form and the Catalan form of its
// one lemma, in one inflection.
struct Entry {
  // Must be unique: it joins the three tables, and 1000 + id becomes the lemma's own id. Casa has
  // id 1 and lemma 1001.
  int id;
  std::string_view spanish;
  std::string_view catalan;
  std::string_view part;
  // A bare "0" marks a word listed without gender or number, such as a preposition or an
  // infinitive.
  std::string_view flexio = "0";
  // Ends in a comma and a blank because Rows pastes it straight before the next key of the row;
  // left empty, it adds nothing.
  std::string_view verb_models = "";  // "'ModelVb': 1, 'ModelVbOri': 1, " for a verb
};

// Verbs are listed by their infinitive alone; mira and como as verb forms arise from the endings
// in kVbModCas (mir + a, com + o). Bajo and como are also listed here as adjective and
// conjunction, which creates the ambiguity their rules must settle. A word that is absent, such as
// enseguida or tren, passes through a run unchanged.
constexpr Entry kEntries[] = {
    {1, "casa", "casa", "PART_SUBS", "FLX_FSIN"},
    {2, "casas", "cases", "PART_SUBS", "FLX_FPLU"},
    {3, "lucha", "lluita", "PART_SUBS", "FLX_FSIN"},
    {4, "libro", "llibre", "PART_SUBS", "FLX_MSIN"},
    {5, "mesa", "taula", "PART_SUBS", "FLX_FSIN"},
    {6, "hijo", "fill", "PART_SUBS", "FLX_MSIN"},
    {7, "isla", "illa", "PART_SUBS", "FLX_FSIN"},
    {8, "azúcar", "sucre", "PART_SUBS", "FLX_MSIN"},
    {9, "profesor", "professor", "PART_SUBS", "FLX_MSIN"},
    {10, "días", "dies", "PART_SUBS", "FLX_MPLU"},
    {11, "semana", "setmana", "PART_SUBS", "FLX_FSIN"},
    {12, "año", "any", "PART_SUBS", "FLX_MSIN"},
    {13, "horas", "hores", "PART_SUBS", "FLX_FPLU"},
    {14, "escaleras", "escales", "PART_SUBS", "FLX_FPLU"},
    {15, "blanca", "blanca", "PART_ADJ", "FLX_FSIN"},
    {16, "el", "el", "PART_ART", "FLX_MSIN"},
    {17, "los", "els", "PART_ART", "FLX_MPLU"},
    {18, "la", "la", "PART_ART", "FLX_FSIN"},
    {19, "las", "les", "PART_ART", "FLX_FPLU"},
    {20, "una", "una", "PART_DET", "FLX_FSIN"},
    {21, "dos", "dos", "PART_DET"},
    {22, "que", "que", "PART_CONJ"},
    {23, "de", "de", "PART_PREP"},
    {24, "o", "o", "PART_CONJ"},
    {25, "sin", "sense", "PART_PREP"},
    {26, "con", "amb", "PART_PREP"},
    {27, "contra", "contra", "PART_PREP"},
    {28, "del", "del", "PART_PREP"},
    {29, "ante", "davant", "PART_PREP"},
    {30, "bajo", "baix", "PART_ADJ", "FLX_MSIN"},
    {31, "como", "com", "PART_CONJ"},
    {32, "mientras", "mentre", "PART_CONJ"},
    {33, "delante", "davant", "PART_ADV"},
    {34, "detrás", "darrere", "PART_ADV"},
    {35, "dentro", "dins", "PART_ADV"},
    {36, "solo", "sol", "PART_ADJ", "FLX_MSIN"},
    {37, "también", "també", "PART_ADV"},
    {38, "yo", "jo", "PART_PRON"},
    {39, "tanto", "tant", "PART_ADV"},
    {40, "me", "em", "PART_PRFEBLE"},
    {41, "lo", "el", "PART_PRFEBLE"},
    {42, "a", "a", "PART_PREP"},
    {43, "le", "li", "PART_PRON"},  // a weak pronoun classed with the others
    {44, "cuando", "quan", "PART_CONJ"},
    {45, "si", "si", "PART_CONJ"},
    {50, "mirar", "mirar", "PART_VERB", "0", "'ModelVb': 1, 'ModelVbOri': 1, "},
    {51, "bajar", "baixar", "PART_VERB", "0", "'ModelVb': 1, 'ModelVbOri': 1, "},
    {52, "comer", "menjar", "PART_VERB", "0", "'ModelVb': 1, 'ModelVbOri': 2, "},
    {53, "ser", "ser", "PART_VERB", "0", "'ModelVb': 3, 'ModelVbOri': 3, "},
};

// Builds the rows of one table, one line per entry. For casa, oriflex links the Spanish form to
// IdOri 1, metabas links IdOri 1 to IdMeta 1001, and metaflex gives the Catalan form for 1001. A
// name other than oriflex or metabas selects the metaflex layout. Words are pasted between single
// quotes without escaping, so an entry must not contain an apostrophe.
std::string Rows(std::string_view table) {
  std::string rows;
  for (const Entry& e : kEntries) {
    const std::string id = std::to_string(e.id);
    const std::string meta = std::to_string(1000 + e.id);
    if (table == "oriflex") {
      rows += "{'IdOri': " + id + ", 'Flexio': " + std::string(e.flexio) + ", 'VeuOri': '" +
              std::string(e.spanish) + "'}\n";
    } else if (table == "metabas") {
      rows += "{'IdMeta': " + meta + ", 'IdOri': " + id + ", 'Part': " + std::string(e.part) + ", " +
              std::string(e.verb_models) + "'NivellDeLlenguatge': optstandard, 'Registre': optformal}\n";
    } else {
      rows += "{'IdMeta': " + meta + ", 'Flexio': " + std::string(e.flexio) + ", 'Veu': '" +
              std::string(e.catalan) + "'}\n";
    }
  }
  return rows;
}

class ParticleRulesTest : public ::testing::Test {
 protected:
  ParticleRulesTest()
      : oriflex_(Rows("oriflex")),
        metabas_(Rows("metabas")),
        metaflex_(Rows("metaflex")),
        pron_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pron.txt")),
        pronerr_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pronerr.txt")),
        tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
                 {"d_vbmodval_ModelPersona", kVbModVal},
                 {"d_oriflex_IdOriFlex", oriflex_},
                 {"d_metabas_IdMeta", metabas_},
                 {"d_metaflex_IdMetaFlex", metaflex_},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_}}) {
    // The options live in the global zungl and not in the fixture, so they are set again for each
    // test.
    testing::StartTranslating();
    zungl.modalitat = "c";
    zungl.optdemostra = false;
    zungl.optincoac = false;
    zungl.optpp = false;
  }
  ~ParticleRulesTest() override {
    // Both late and zungl outlive the fixture; resetting them keeps this test's bindings and
    // modality from reaching the next one.
    late = LateBound{};
    zungl.modalitat.clear();
  }

  // The translation of `text` (words separated by blanks) by a whole run.
  std::string Translated(std::string_view text) {
    host_.Load(text);
    Trad();
    return host_.Render();
  }
  // Loads `text` ("[word]" marks the cursor) and the window around it.
  void Load(std::string_view text) {
    // The order matters: the words must be loaded before the cursor word is fetched, and the
    // window is completed last. A rule called without these steps would not be looking at this
    // text.
    host_.Load(text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }

  // Members are initialised in the order of declaration, so these strings must stay above tables_,
  // whose initialiser reads them. They are also destroyed after tables_ and host_.
  std::string oriflex_, metabas_, metaflex_, pron_, pronerr_;
  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

struct RunCase {
  std::string text, want;
  std::string modalitat = "c";
  // The level of language aimed at; it changes the result for ante, where standard and convergent
  // differ in the use of de.
  int level = host::optstandard;
};

struct CursorCase {
  std::string text;
  // The rule is called through this pointer, so the choice of a rule by the word, which a whole
  // run makes, plays no part here.
  bool (*rule)();
  std::string want;
  // The expected answer of the rule. SI does not imply a changed text: a rule may claim a word in
  // order to keep it as it stands.
  bool handled;
};

class ParticleRulesRunTest : public ParticleRulesTest {
 protected:
  void ExpectTranslations(const std::vector<RunCase>& cases) {
    for (const RunCase& c : cases) {
      SCOPED_TRACE(Shown(c.text + " [" + c.modalitat + "]"));
      // Set for every row, so a "v" row does not affect the next one. The values of the last row
      // remain in force after the loop, which matters to a test that goes on with ExpectRuleCalls.
      zungl.modalitat = c.modalitat;
      zungl.optnoptimo = c.level;
      EXPECT_EQ(c.want, Translated(c.text));
    }
  }
  // The rule called on the word marked [ ]: its answer and the word list,
  // the cursor marked, afterwards.
  void ExpectRuleCalls(const std::vector<CursorCase>& cases) {
    // Sets neither modality nor level, unlike ExpectTranslations; the caller must have them right
    // beforehand. The rule has to run before the list is rendered, since it edits the list in
    // place.
    for (const CursorCase& c : cases) {
      SCOPED_TRACE(Shown(c.text));
      Load(c.text);
      EXPECT_EQ(c.handled, c.rule());
      EXPECT_EQ(c.want, host_.Render(true));
    }
  }
};

// The noun changes place in "con o sin azúcar": it moves forward to follow amb, giving "amb sucre
// o sense". An infinitive in the same position stays last, as in "amb o sense mirar".
TEST_F(ParticleRulesRunTest, ConTranslatesByTheConstructionItOpens) {
  ExpectTranslations({
      // con solo + infinitive: només + gerund.
      {"con solo mirar", "només mirant"},
      {"Con sólo mirar", "Només mirant"},
      // Before a relative after a noun phrase: amb què, the article gone.
      {"la casa con la que", "la casa amb què"},
      {"la casa blanca con las que", "la casa blanca amb què"},
      {"la casa con que", "la casa amb què"},
      {"la casa blanca con que", "la casa blanca amb què"},
      {"la casa CON LA QUE", "la casa AMB QUÈ"},
      {"mira con la que", "mira amb la que"},  // no noun phrase before
      // con o sin + noun.
      {"con o sin azúcar", "amb sucre o sense"},
      {"Con o sin casa", "Amb casa o sense"},  // o and sense in the noun's case
      {"con o sin mirar", "amb o sense mirar"},
      // Before an infinitive: de.
      {"con mirar", "de mirar"},
      {"CON MIRAR", "DE MIRAR"},
      {"con mira", "amb mira"},  // a conjugated verb
      {"con", "amb"},
  });
}

// The cursor shows how far the rule has gone. For "casa [con] la que" the article is removed and
// the cursor ends on què; for "[con] o sin azúcar" it passes the noun and ends on sense. An
// opening ¿ or ¡ disappears from the result, while a full stop stays.
TEST_F(ParticleRulesRunTest, ConLeavesTheCursorOnTheLastWordItWrote) {
  ExpectRuleCalls({
      {"[con] solo mirar", TrReCon, "només [mirant]", SI},
      // An infinitive with a weak pronoun attached; the fixture's dictionary
      // does not translate it, so it stays as written.
      {"[con] solo mirarlo", TrReCon, "només [mirarlo]", SI},
      {"[con] solo mirarle", TrReCon, "només [mirant-li]", SI},
      {"[con] solo casalo", TrReCon, "[con] solo casalo", NO},  // no infinitive before the pronoun
      {"[con] mirarlo", TrReCon, "[de] mirarlo", SI},
      {"casa [con] la que", TrReCon, "casa amb [què]", SI},
      {"casa [con] que", TrReCon, "casa amb [què]", SI},
      {"¿ [con] o sin azúcar", TrReCon, "amb sucre o [sense]", SI},
      {"¡ [con] o sin azúcar", TrReCon, "amb sucre o [sense]", SI},
      {". [con] o sin azúcar", TrReCon, ". amb sucre o [sense]", SI},
      {"[con] mirar", TrReCon, "[de] mirar", SI},
      {"[con] solo casa", TrReCon, "[con] solo casa", NO},
      {"mira [con] la que", TrReCon, "mira [con] la que", NO},
      {"[con] mira", TrReCon, "[con] mira", NO},
      {"[con]", TrReCon, "[con]", NO},
  });
}

// After contra, the article and que become an article and qual that agree with each other: "los
// que" gives "els quals". Del is split instead, so "del que" becomes "de què" with no gender
// shown. Both need a fitting word before them; after the verb mira the text keeps its plain
// dictionary translation.
TEST_F(ParticleRulesRunTest, ContraAndDelBeforeARelative) {
  ExpectTranslations({
      {"la lucha contra la que", "la lluita contra la qual"},
      {"la lucha contra los que", "la lluita contra els quals"},
      {"LUCHA CONTRA LAS QUE", "LLUITA CONTRA LES QUALS"},
      {"contra la que", "contra la que"},                 // nothing before
      {"mira contra la que", "mira contra la que"},       // no noun before
      {"la lucha contra una casa", "la lluita contra una casa"},
      {"el libro del que", "el llibre de què"},
      {"libro Del que", "llibre De què"},
      {"dos del que", "dos de què"},                      // a determiner before
      {"mira del que", "mira del que"},
      {"el libro del libro", "el llibre del llibre"},
      {"del que", "del que"},
  });
}

// Que is matched without its accent: "[del] qué" is refused although a noun precedes it.
TEST_F(ParticleRulesRunTest, ContraAndDelLeaveTheCursorOnTheRelative) {
  ExpectRuleCalls({
      {"lluita [contra] las que", TrReContra, "lluita contra les [quals]", SI},
      {"lluita [contra] una casa", TrReContra, "lluita [contra] una casa", NO},
      {"[contra] la que", TrReContra, "[contra] la que", NO},
      {"llibre [del] que", TrReDel, "llibre de [què]", SI},
      {"llibre [del] qué", TrReDel, "llibre [del] qué", NO},
      {"mira [del] que", TrReDel, "mira [del] que", NO},
  });
}

// The level works in opposite directions in the two constructions. Before a plain noun phrase,
// standard writes "davant de la casa" and convergent "davant la casa"; before a relative, standard
// writes "davant la qual" and convergent "davant dels quals".
TEST_F(ParticleRulesRunTest, AnteIsTheNounThePrepositionOrBeforeARelative) {
  ExpectTranslations({
      // The noun ant.
      {"el ante", "l'ant"},
      {"la casa de ante", "la casa d'ant"},
      {"el ante la que", "l'ant la que"},  // the article decides, whatever follows
      {"una blanca ante", "una blanca ant"},  // a determiner and an adjective
      // The preposition, by the level aimed at.
      {"ante la casa", "davant de la casa"},
      {"ante la casa", "davant la casa", "c", host::optconvergent},
      {"Ante la casa", "Davant de la casa"},
      {"ANTE LA CASA", "DAVANT DE LA CASA"},
      {"blanca ante la casa", "blanca davant de la casa"},  // an adjective with nothing before it
      // Before a relative after a noun.
      {"la casa ante la que", "la casa davant la qual"},
      {"la casa ante los que", "la casa davant dels quals", "c", host::optconvergent},
      {"mira ante el que", "mira davant del que"},
  });
}

// Called alone, the rule leaves "el [ant]" and a separate de; the elision in "l'ant" and the
// contraction in "davant del que" appear in the results of a whole run.
TEST_F(ParticleRulesRunTest, AnteLeavesTheCursorOnTheLastWordItWrote) {
  ExpectRuleCalls({
      {"el [ante]", TrReAnte, "el [ant]", SI},
      {"[ante] la casa", TrReAnte, "davant [de] la casa", SI},
      {"casa [ante] las que", TrReAnte, "casa davant les [quals]", SI},
  });
  // Has to be set by hand between the two groups, because ExpectRuleCalls does not touch the
  // level.
  zungl.optnoptimo = host::optconvergent;
  ExpectRuleCalls({
      {"[ante] la casa", TrReAnte, "[davant] la casa", SI},
      {"casa [ante] las que", TrReAnte, "casa davant de les [quals]", SI},
  });
}

// With nothing before it, bajo before "las escaleras" is the verb; after the verb mira it is the
// preposition. What follows can also settle it: a, del or enseguida point to the verb. The
// modality then picks the form, baixo and sota for "c", baixe and davall for "v".
TEST_F(ParticleRulesRunTest, BajoIsTheVerbOrThePrepositionByItsNeighbours) {
  ExpectTranslations({
      {"bajo las escaleras", "baixo les escales"},
      {"bajo las escaleras", "baixe les escales", "v"},
      {"mira bajo la mesa", "mira sota la taula"},
      {"mira bajo la mesa", "mira davall la taula", "v"},
      {"mira bajo una mesa", "mira sota una taula"},
      {"mira bajo mesa", "mira sota taula"},
      {"la mesa bajo la que", "la taula sota la qual"},
      {"la mesa bajo los que", "la taula davall els quals", "v"},
      {"bajo a la mesa", "baixo a la taula"},      // where one goes down to: the verb
      {"bajo a la mesa", "baixe a la taula", "v"},
      {"bajo enseguida", "baixo enseguida"},  // going down soon
      {"bajo del tren", "baixo del tren"},    // getting off
  });
  // Rule calls inherit the modality of the last translated row, so it is fixed here and the order
  // of the rows above stays free. Without it, a "v" row placed last would change baixo and sota.
  zungl.modalitat = "c";
  ExpectRuleCalls({
      {"em [bajo]", TrReBajo, "em [abaixo]", SI},  // after a weak pronoun
      {"em [bajo] las escaleras", TrReBajo, "em [baixo] las escaleras", SI},
      {"taula [bajo] las que", TrReBajo, "taula sota les [quals]", SI},
  });
}

TEST_F(ParticleRulesRunTest, BajoAsksWhenItsNeighboursLeaveItOpen) {
  const struct {
    // The answer is what the simulated user picks, and an empty one means that nothing was picked.
    // The proposal is what the rule suggests beforehand, so it is baix for "casa [bajo] ." whether
    // the user accepts it or not.
    std::string text, answer, want, proposal;
  } kCases[] = {
      // After a noun the adjective is proposed (guió baix), which a run
      // that asks nobody writes; with nothing before it, the preposition.
      {"casa [bajo] .", "baix", "casa [baix] .", "baix"},
      {"casa [Bajo] .", "baix", "casa [Baix] .", "baix"},
      {"casa [bajo] .", "", "casa [bajo] .", "baix"},  // nothing chosen: the word stays
      {"[bajo] .", "sota", "[sota] .", "sota"},
      // Before an article or a determiner, the preposition even after a
      // noun (el caràcter sota el cursor).
      {"casa [bajo] la mesa", "sota", "casa [sota] la mesa", "sota"},
      {"casa [bajo] una mesa", "sota", "casa [sota] una mesa", "sota"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text + " " + c.answer));
    Load(c.text);
    // Alternatives and recorded dialogs are cleared for each row, so that the count and the list
    // checked below belong to this call alone. The answer must be queued before the rule runs,
    // because the rule asks during the call.
    zungl.ls_alt.clear();
    host_.ui().Reset();
    host_.ui().Queue({c.answer});
    // The rule answers SI even when nothing was chosen and the word stays as it was.
    EXPECT_EQ(SI, TrReBajo());
    EXPECT_EQ(c.want, host_.Render(true));
    // Stops the test here if no dialog was shown, since the next line takes the first one.
    ASSERT_EQ(1u, host_.ui().shown().size());
    const auto& shown = host_.ui().shown()[0];
    EXPECT_EQ(c.proposal, shown.tx_pal);
    EXPECT_EQ(zungl.paltext(0), shown.tx_palerr);
    // The alternatives follow the capital of the word in the text. Their order stays the same
    // whichever of them is proposed.
    const bool capital = c.text.find("Bajo") != std::string::npos;
    const std::vector<std::string> alternatives = capital
        ? std::vector<std::string>{"1.Sota [preposición]", "2.Baix [adjetivo]", "3.Baixo [verbo]"}
        : std::vector<std::string>{"1.sota [preposición]", "2.baix [adjetivo]", "3.baixo [verbo]"};
    EXPECT_EQ(alternatives, shown.ls_alt);
  }
}

// The spelling alone does not decide: hijo counts because its h is silent.
TEST_F(ParticleRulesRunTest, EIsIBeforeTheSoundI) {
  ExpectTranslations({
      {"casa e hijo", "casa i fill"},
      {"casa E hijo", "casa I fill"},
      {"casa e isla", "casa i illa"},
      {"casa e , hijo", "casa i , fill"},  // the word after the comma decides
      {"casa e casa", "casa e casa"},
      {"casa e", "casa e"},
  });
  // The rule answers SI in both cases, also when it keeps e, so the rendered text is what tells
  // them apart.
  ExpectRuleCalls({
      {"casa [e] hijo", TrReE, "casa [i] hijo", SI},
      {"casa [e] casa", TrReE, "casa [e] casa", SI},
  });
}

// SI here means that the letter is claimed and left untouched. The noun must stand directly before
// it, which is why "tecla casa [y]" is refused, though a colon may come between, as in "pulsad :
// [u]". What follows counts too: con, an adjective or a full stop leave it a letter, while a noun
// or a verb make it a conjunction. The last rows go through TrReE and TrReU, where the letter test
// has to win over the sound: a comma is skipped when looking ahead, so "la tecla [e] , isla" would
// otherwise give i.
TEST_F(ParticleRulesRunTest, ALetterNamedIsNoConjunction) {
  ExpectRuleCalls({
      {"la tecla [y] con", TrReLetra, "la tecla [y] con", SI},
      {"las Teclas [Y] blanca", TrReLetra, "las Teclas [Y] blanca", SI},
      {"la lletra [i] .", TrReLetra, "la lletra [i] .", SI},  // the nouns of either language
      {"el operador [y] con", TrReLetra, "el operador [y] con", SI},  // an editor's operator
      {"la tecla [y]", TrReLetra, "la tecla [y]", SI},
      {"escribe « [y] » casa", TrReLetra, "escribe « [y] » casa", SI},
      {"escribe \" [u] \" casa", TrReLetra, "escribe \" [u] \" casa", SI},
      {"escribe “ [y] ” casa", TrReLetra, "escribe “ [y] ” casa", SI},
      // after a verb of pressing or typing, of either language
      {"Pulsad [I] con", TrReLetra, "Pulsad [I] con", SI},
      {"premeu [i] .", TrReLetra, "premeu [i] .", SI},
      {"teclead [y]", TrReLetra, "teclead [y]", SI},
      {"pulsad : [u]", TrReLetra, "pulsad : [u]", SI},
      // before a conjunction of one letter, which is the conjunction
      {"la tecla [i] i casa", TrReLetra, "la tecla [i] i casa", SI},
      {"pulsad [y] o casa", TrReLetra, "pulsad [y] o casa", SI},
      // a conjunction: after any other word, before a word it can join, or
      // with one quote only
      {"casa [y] con", TrReLetra, "casa [y] con", NO},
      {"la tecla [y] casa", TrReLetra, "la tecla [y] casa", NO},
      {"el operador [y] casa", TrReLetra, "el operador [y] casa", NO},
      {"la tecla [y] mira", TrReLetra, "la tecla [y] mira", NO},
      {"« [y] casa", TrReLetra, "« [y] casa", NO},
      {"casa [y] »", TrReLetra, "casa [y] »", NO},
      {"tecla casa [y] .", TrReLetra, "tecla casa [y] .", NO},
      {"pulsad [y] mira", TrReLetra, "pulsad [y] mira", NO},  // premeu i mantingueu
      // the letters e and u keep their name before the sounds i and o
      {"la tecla [e] , isla", TrReE, "la tecla [e] , isla", SI},
      {"la tecla [u] , ocho", TrReU, "la tecla [u] , ocho", SI},
      {"casa [u] ocho", TrReU, "casa [o] ocho", SI},
  });
}

// Jo makes como the verb even across an adverb, but not across a noun. Otherwise a bare noun after
// it, with or without an adjective, calls for "com a", and an article prevents that. An earlier
// tant removes the "a" again, also with two words in between: "tanto casa casa como profesor"
// gives "com professor".
TEST_F(ParticleRulesRunTest, ComoIsTheVerbComAOrCom) {
  ExpectTranslations({
      {"yo como", "jo menjo"},
      {"yo como", "jo menge", "v"},
      {"yo también como", "jo també menjo"},
      {"yo como casa", "jo menjo casa"},  // after jo even before a noun
      {"yo casa como", "jo casa com"},    // a word other than an adverb between
      // after cuando or si before a noun phrase
      {"cuando como la casa", "quan menjo la casa"},
      {"si como casa", "si menjo casa"},
      {"cuando como mira", "quan com mira"},
      {"como profesor", "com a professor"},
      {"Como profesor", "Com a professor"},
      {"COMO PROFESOR", "COM A PROFESSOR"},
      {"como blanca casa", "com a blanca casa"},  // an adjective and a noun
      {"como blanca", "com blanca"},
      {"como la casa", "com la casa"},
      {"como mira", "com mira"},
      {"como", "com"},
      // tant ... com: no "a".
      {"tanto como profesor", "tant com professor"},
      {"tanto casa como profesor", "tant casa com professor"},
      {"tanto casa casa como profesor", "tant casa casa com professor"},
      {"TANTO casa casa como profesor", "TANT casa casa com professor"},
  });
  // The words to the left are given in Catalan (tant, jo), as the rule finds them once a run has
  // passed over them. When "a" is inserted, the cursor moves on to it.
  ExpectRuleCalls({
      {"[como] profesor", TrReComo, "com [a] profesor", SI},
      {"tant [como] profesor", TrReComo, "tant [com] profesor", SI},
      {"jo [como]", TrReComo, "jo [menjo]", SI},
  });
}

// The comma is what selects the adverb; before que or a verb the word stays the conjunction
// mentre.
TEST_F(ParticleRulesRunTest, MientrasBeforeACommaIsMentrestant) {
  ExpectTranslations({
      {"mientras , mira", "mentrestant , mira"},
      {"Mientras , mira", "Mentrestant , mira"},
      {"mientras mira", "mentre mira"},
      {"mientras que mira", "mentre que mira"},
  });
}

// One word becomes two, and the case is spread over them: an initial capital goes to Al alone,
// full capitals to both words. Before de or del the rule refuses and the dictionary's davant or
// darrere is used, as it also is for "v".
TEST_F(ParticleRulesRunTest, DelanteAndDetrasWithoutComplementInTheCentralForms) {
  ExpectTranslations({
      {"mira delante .", "mira al davant ."},
      {"mira detrás , casa", "mira al darrere , casa"},
      {"Delante .", "Al davant ."},
      {"DETRÁS .", "AL DARRERE ."},
      {"delante de la casa", "davant de la casa"},
      {"detrás de la casa", "darrere de la casa"},
      {"detrás del libro", "darrere del llibre"},
      {"mira delante .", "mira davant .", "v"},
      {"mira detrás .", "mira darrere .", "v"},
  });
  // Needed because the last row above ran with "v", under which "[delante] ." would not become "al
  // davant".
  zungl.modalitat = "c";
  ExpectRuleCalls({
      {"[delante] .", TrReDelante, "al [davant] .", SI},
      {"[detrás] de", TrReDetras, "[detrás] de", NO},
      {"[delante] del", TrReDelante, "[delante] del", NO},
  });
}

// The rule looks past one word of quantity to the noun: días, semana and año count as a span of
// time, horas does not and keeps "dins de". The two new words replace dentro and de one for one,
// each in the case of the word it replaces. With nothing after de there is no noun to test, and
// the dictionary's words are used.
TEST_F(ParticleRulesRunTest, DentroDeBeforeASpanOfTime) {
  ExpectTranslations({
      {"dentro de dos días", "d'aquí a dos dies"},
      {"dentro de dos días", "d'ací a dos dies", "v"},
      {"Dentro de una semana", "D'aquí a una setmana"},
      {"DENTRO DE dos AÑO", "D'AQUÍ A dos ANY"},
      {"dentro de la semana", "d'aquí a la setmana"},  // the quantity is not examined
      {"dentro de dos horas", "dins de dues hores"},  // dos before a feminine noun: dues
      {"dentro de la casa", "dins de la casa"},
      {"dentro de", "dins de"},
  });
}

TEST_F(ParticleRulesRunTest, DentroLeavesTheCursorOnItsFirstWordAndDropsAPendingCorrection) {
  const struct {
    std::string text, want;
    bool handled;
    std::string sustfrcorr;
  } kCases[] = {
      {"[dentro] de dos días", "[d'aquí] a dos días", SI, "d'aquí a"},
      {"[Dentro] DE dos días", "[D'aquí] A dos días", SI, "D'aquí A"},
      {"[dentro] de la casa", "[dentro] de la casa", NO, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text));
    Load(c.text);
    // Planted after Load, so the empty text expected in the last row can come from nothing but the
    // rule: it drops the old correction even when it refuses. When it applies, the same field
    // holds the whole new phrase, "d'aquí a", although the cursor covers just its first word.
    zungl.sustfrcorr = "pendent";
    EXPECT_EQ(c.handled, TrReDentro());
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_EQ(c.sustfrcorr, zungl.sustfrcorr);
  }
}

}  // namespace
}  // namespace zuntrad
