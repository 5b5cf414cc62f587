/*
 * Checks how Catalan word forms are produced: choosing a noun's inflection, building verb forms
 * from a stem and a model's ending, applying the variant options, and splitting a verb from its
 * pronoun. A verb form takes the stored infinitive, drops the model's INF ending and adds the
 * ending of the person code, so "cantar" less "ar" plus "a" is "canta". The functions read shared
 * state in zungl, namely the current lemma and source row, the window of neighbouring words and
 * four option flags. The fixture resets the window and flags, and Choose sets the lemma for the
 * tests that need one. Words sent to the third pass are recorded in g_queued.
 */
#include "zuntrad/lookups_forms.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zungen/rset.h"
#include "zuntrad/bindings.h"

namespace zuntrad {
namespace {

using host::zungl;
using zungen::RSet;

// Spanish: the verb cantar (model 1), the pronoun lo and a noun.
constexpr std::string_view kSourceForms = R"(
{'IdOri': 180, 'Flexio': FLX_FPLU, 'VeuOri': 'niñas'}
{'IdOri': 200, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 201, 'Flexio': 0, 'VeuOri': 'lo'}
{'IdOri': 202, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
)";

// Endings of the Spanish model 1, which lemma 200 names in ModelVbOri. They make "cantar" a known
// Spanish verb, which the tests on "debió de" depend on.
constexpr std::string_view kSpanishVerbModels = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
)";

// Lemmas of the Catalan side, several built to hit one edge. Lemmas 55 and 56 differ in ComprCon
// alone; 53 and 63 have no form; 64 names model 99, which has no rows. Lemmas 200 to 202 carry an
// IdOri and so link to the Spanish forms above.
constexpr std::string_view kLemmas = R"(
{'IdMeta': 50, 'Part': PART_SUBS}
{'IdMeta': 51, 'Part': PART_SUBS}
{'IdMeta': 52, 'Part': PART_PRON}
{'IdMeta': 53, 'Part': PART_SUBS}
{'IdMeta': 54, 'Part': PART_SUBS}
{'IdMeta': 55, 'Part': PART_SUBS, 'ComprCon': 1}
{'IdMeta': 56, 'Part': PART_SUBS, 'ComprCon': 0}
{'IdMeta': 60, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 61, 'Part': PART_VERB, 'ModelVb': 4}
{'IdMeta': 62, 'Part': PART_VERB, 'ModelVb': 5}
{'IdMeta': 63, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 64, 'Part': PART_VERB, 'ModelVb': 99}
{'IdMeta': 65, 'Part': PART_VERB, 'ModelVb': 3}
{'IdMeta': 66, 'Part': PART_VERB, 'ModelVb': 10}
{'IdMeta': 70, 'Part': PART_SUBS}
{'IdMeta': 71, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 72, 'Part': PART_VERB, 'ModelVb': 7}
{'IdMeta': 73, 'Part': PART_VERB, 'ModelVb': 8}
{'IdMeta': 74, 'Part': PART_VERB, 'ModelVb': 9}
{'IdMeta': 75, 'Part': PART_SUBS}
{'IdMeta': 80, 'Part': PART_SUBS}
{'IdMeta': 81, 'Part': PART_DET}
{'IdMeta': 82, 'Part': PART_ADJ}
{'IdMeta': 83, 'Part': PART_DET}
{'IdMeta': 84, 'Part': PART_SUBS}
{'IdMeta': 85, 'Part': PART_PRFEBLE}
{'IdMeta': 86, 'Part': PART_DETGEN}
{'IdMeta': 87, 'Part': 384}
{'IdMeta': 200, 'IdOri': 200, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 201, 'IdOri': 201, 'Part': PART_PRON}
{'IdMeta': 202, 'IdOri': 202, 'Part': PART_SUBS}
)";
// 384 is 256 + 128, so it shares its low byte with PART_PRFEBLE without being equal to it. That
// makes "hi" a near miss for the weak pronoun "ho" in the splitting test.
static_assert((384 & 255) == host::PART_PRFEBLE);

// Lemma 53 has no form; a seek of its first form lands on lemma 54's.
// "sopar" is a noun (70) before it is a verb (71).
constexpr std::string_view kTargetForms = R"(
{'IdMeta': 50, 'Flexio': FLX_MSIN, 'Veu': 'nen'}
{'IdMeta': 50, 'Flexio': FLX_FSIN, 'Veu': 'nena'}
{'IdMeta': 50, 'Flexio': FLX_MPLU, 'Veu': 'nens'}
{'IdMeta': 51, 'Flexio': FLX_MPLU, 'Veu': 'ulls'}
{'IdMeta': 52, 'Flexio': 0, 'Veu': 'tothom'}
{'IdMeta': 54, 'Flexio': FLX_MSIN, 'Veu': 'veí'}
{'IdMeta': 55, 'Flexio': FLX_FSIN, 'Veu': 'crisi'}
{'IdMeta': 55, 'Flexio': FLX_FPLU, 'Veu': 'crisis'}
{'IdMeta': 56, 'Flexio': FLX_FSIN, 'Veu': 'anàlisi'}
{'IdMeta': 56, 'Flexio': FLX_FPLU, 'Veu': 'anàlisis'}
{'IdMeta': 60, 'Flexio': 0, 'Veu': 'cantar'}
{'IdMeta': 61, 'Flexio': 0, 'Veu': 'servir'}
{'IdMeta': 62, 'Flexio': 0, 'Veu': 'sentir'}
{'IdMeta': 64, 'Flexio': 0, 'Veu': 'xocar'}
{'IdMeta': 65, 'Flexio': 0, 'Veu': 'dir'}
{'IdMeta': 66, 'Flexio': 0, 'Veu': 'oferir'}
{'IdMeta': 70, 'Flexio': 0, 'Veu': 'sopar'}
{'IdMeta': 71, 'Flexio': 0, 'Veu': 'sopar'}
{'IdMeta': 72, 'Flexio': 0, 'Veu': 'viure'}
{'IdMeta': 73, 'Flexio': 0, 'Veu': 'anar'}
{'IdMeta': 74, 'Flexio': 0, 'Veu': 'fugir'}
{'IdMeta': 75, 'Flexio': FLX_FSIN, 'Veu': 'taula'}
{'IdMeta': 80, 'Flexio': FLX_MSIN, 'Veu': 'noi'}
{'IdMeta': 80, 'Flexio': FLX_FSIN, 'Veu': 'noia'}
{'IdMeta': 80, 'Flexio': FLX_MPLU, 'Veu': 'nois'}
{'IdMeta': 80, 'Flexio': FLX_FPLU, 'Veu': 'noies'}
{'IdMeta': 81, 'Flexio': FLX_FPLU, 'Veu': 'aquestes'}
{'IdMeta': 82, 'Flexio': FLX_MSIN, 'Veu': 'bon'}
{'IdMeta': 82, 'Flexio': FLX_FPLU, 'Veu': 'bones'}
{'IdMeta': 83, 'Flexio': 0, 'Veu': 'cada'}
{'IdMeta': 84, 'Flexio': FLX_MSIN, 'Veu': 'metge'}
{'IdMeta': 84, 'Flexio': FLX_MPLU, 'Veu': 'metges'}
{'IdMeta': 85, 'Flexio': 0, 'Veu': 'ho'}
{'IdMeta': 86, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 87, 'Flexio': 0, 'Veu': 'hi'}
)";

// Catalan verb models: 1 cantar; 3 an infinitive ending longer than "dir";
// 4 an inchoative model and 5 a model with the same rows outside the list;
// 7 and 8 store only one of PRI1 and PRI3 (and 7 only PART3 of the
// participles); 9 only the accent variant of IMP2; 10 an inchoative model
// outside the list, its plain form in -eix- and the "&" one in -ix-.
constexpr std::string_view kVerbModels = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6%', 'Termin': 'en'}
{'Model': 1, 'Persona': 'IMI3', 'Termin': ' ava '}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'ara'}
{'Model': 1, 'Persona': 'PISS3', 'Termin': 'és'}
{'Model': 1, 'Persona': 'FIS3', 'Termin': 'are'}
{'Model': 1, 'Persona': 'FISS3', 'Termin': 'és'}
{'Model': 1, 'Persona': 'PPS1', 'Termin': 'í'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ecir'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'u'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 4, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'ix'}
{'Model': 4, 'Persona': 'PRI3&', 'Termin': 'eix'}
{'Model': 4, 'Persona': 'IMP2', 'Termin': 'ix'}
{'Model': 4, 'Persona': 'IMP2&', 'Termin': 'eix'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'ix'}
{'Model': 5, 'Persona': 'PRI3&', 'Termin': 'eix'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'ure'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'u'}
{'Model': 7, 'Persona': 'PART3', 'Termin': 'scuts'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 8, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 9, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 9, 'Persona': 'IMP2%2', 'Termin': 'eix'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 10, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'eix'}
{'Model': 10, 'Persona': 'PRI3&', 'Termin': 'ix'}
)";

// What the third pass was asked to revisit.
std::vector<std::string> g_queued;
// Takes the place of the real queueing call. The view is copied into a string because it need not
// outlive the call.
void QueueForThirdPass(std::string_view pal) { g_queued.emplace_back(pal); }

// Everything is off by default, so a case names just the flags it turns on, and {} means no option
// at all.
struct Options {
  bool incoac = false, pis = false, pp = false, acc = false;
};

// Puts the shared state into a known condition before each test. The tables are declared ahead of
// the host, so they are built first and destroyed last.
class LookupsFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queue call is bound late, and the periphrastic past goes through it, so the recorder has
    // to be in place before a form is asked for.
    late.Tr3ALista.Bind(QueueForThirdPass);
    g_queued.clear();
    host_.Load("[palabra]");
    // An empty window keeps neighbouring words out of the result unless a test puts them there.
    for (long k = -2; k <= 2; ++k) zungl.paldic(k).clear();
    // Lower case is the neutral setting: TrComprFlex shapes its answer after the current word's
    // capitals, and tests that care set another value.
    zungl.infcomplact.tipoletra = host::TL_TODOMINUS;
  }
  // The flags live in zungl and outlast the fixture, so they are cleared even after a test that
  // failed.
  void TearDown() override { Set({}); }

  // Writes all four flags on each call, so nothing carries over from the previous case.
  static void Set(const Options& o) {
    zungl.optincoac = o.incoac;
    zungl.optpis = o.pis;
    zungl.optpp = o.pp;
    zungl.optacc = o.acc;
  }
  // Stands the shared lemma record set on lemma `id` and the source form's
  // row on inflection `flexio`, as dictionary translation leaves them.
  static void Choose(int id, int flexio = 0) {
    zungl.rmetabas->Open(zungl.bd_metabas_IdMeta);
    zungl.rmetabas->Seek({id});
    // ASSERT leaves just this helper, not the test that called it, and needs a function returning
    // void. It catches a lemma missing from kLemmas, on which the later expectations would be
    // meaningless.
    ASSERT_FALSE(zungl.rmetabas->noesta) << id;
    // The source row is made up rather than looked up. IdOri 0 matches no entry in kSourceForms,
    // so the inflection is the part that counts.
    zungl.roriflex->f = host::Row{{"IdOri", 0}, {"Flexio", flexio}};
  }

  testing_host::FixtureTables tables_{{
      {"d_oriflex_IdOriFlex", kSourceForms},
      {"d_metabas_IdMeta", kLemmas},
      {"d_metaflex_IdMetaFlex", kTargetForms},
      {"d_vbmodval_ModelPersona", kVerbModels},
      {"d_vbmodcas_ModelPersona", kSpanishVerbModels},
  }};
  testing_host::TestHost host_;
};

// When the lemma lacks the wanted inflection, the search goes on to other forms before giving up.
// Lemma 50 has no feminine plural, so "niñas" gives "nens": the number is kept and the gender is
// given up, although the feminine singular "nena" is stored.
TEST_F(LookupsFormsTest, WordFormFallsBackThroughTheInflections) {
  using namespace host;
  // The "-sis" cases exist because Spanish "crisis" is the same in singular and plural. Its source
  // row says singular, so the Catalan article "les" before it is what shows that the plural
  // "crisis" is meant and not "crisi".
  const struct {
    // Inflection of the Spanish word, which is the first one looked for under the lemma.
    int lemma, flexio;
    // Here paldic0 is the Spanish word itself, read for its ending, and before is the word already
    // put in front of it.
    std::string_view pers, paldic0, before, want;
    const char* why;
  } kCases[] = {
      {50, FLX_MSIN, "", "niño", "", "nen", "the same inflection"},
      {50, FLX_FSIN, VB_INF, "niña", "", "nena", "VB_INF as \"\""},
      {50, FLX_FPLU, "", "niñas", "", "nens", "the other gender"},
      {50, FLX_FPLUALT, "", "x", "", "nena", "neither gender: alternative plural less 4"},
      {50, FLX_MPLUALT, "", "x", "", "nen", "neither gender: alternative plural less 4"},
      {50, 0, "", "x", "", "nen", "no inflection: the first form"},
      {51, FLX_FSIN, "", "ojo", "", "ulls", "no form of either gender or number: the first form"},
      {52, FLX_MSIN, "", "todos", "", "tothom", "the first form, at inflection 0"},
      {52, 0, VB_INF, "todos", "", "tothom", "inflection 0 found at once"},
      {55, FLX_FSIN, "", "crisis", "les", "crisis", "-sis and ComprCon: agrees with the article"},
      {55, FLX_FSIN, "", "praxis", "les", "crisis", "-xis too"},
      {55, FLX_FSIN, "", "crisol", "les", "crisi", "another ending keeps the form"},
      {56, FLX_FSIN, "", "análisis", "les", "anàlisi", "no ComprCon keeps the form"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Choose(c.lemma, c.flexio);
    zungl.paldic(0) = std::string(c.paldic0);
    zungl.paldic(-1) = std::string(c.before);
    EXPECT_EQ(c.want, TrVozFlex(c.pers));
    // The form used stays the current row, to be cached as the translation.
    EXPECT_EQ(zungl.bd_metaflex_IdMetaFlex, zungl.rmetaflex->bdatos);
    // Lemma 55 is left out because its answer may be changed to agree with the article, so the
    // returned text and the current row are not compared there.
    if (c.lemma != 55) {
      EXPECT_EQ(Value(c.want), (*zungl.rmetaflex)("Veu"));
    }
  }
  // Each case found some form under its lemma, so the user must not have been asked.
  EXPECT_TRUE(host_.ui().shown().empty());
}

// Finding a row is not enough: the seek for lemma 53 ends on a row of lemma 54, and accepting it
// would translate the word as "veí". The lemma number must match, and as no form is left the
// question goes to the user.
TEST_F(LookupsFormsTest, WordFormAsksTheUserOnlyWhenTheLemmaHasNoForm) {
  Choose(53, host::FLX_MSIN);  // the next stored form is lemma 54's "veí"
  zungl.paldic(0) = "vecindario";
  // The reply has to be queued before the call, which shows the dialog and takes its answer in one
  // go.
  host_.ui().Queue({"veïnat"});
  EXPECT_EQ("veïnat", TrVozFlex(""));
  ASSERT_EQ(1u, host_.ui().shown().size());
  // Both fields of the dialog carry the Spanish word from the window, not the person code or a
  // form of another lemma.
  EXPECT_EQ("vecindario", host_.ui().shown()[0].tx_palerr);
  EXPECT_EQ("vecindario", host_.ui().shown()[0].tx_pal);
  EXPECT_EQ(host::NO, zungl.ctverr);
}

// With a person code TrVozFlex conjugates the chosen lemma. Without a usable infinitive or ending
// it returns an empty string: lemma 65 has "dir" with the INF ending "ecir", which is longer than
// the word, so no stem can be cut. Stored endings are trimmed, so " ava " gives "cantava".
TEST_F(LookupsFormsTest, VerbFormsByPersonCode) {
  // With optincoac on, the "&" row is taken in both inchoative models, with opposite results:
  // "servix" becomes "serveix" in model 4, but "ofereix" becomes "oferix" in model 10. Model 5 has
  // the same rows as 4 and still keeps "sentix", as it is neither listed nor has a plain form in
  // -eix-.
  const struct {
    int lemma;
    std::string_view pers;
    Options options;
    std::string_view want, queued;
  } kCases[] = {
      {60, "PRI3", {}, "canta", ""},
      {60, "PRI3#", {}, "canta", ""},  // without the mark
      {60, "IMI3%", {}, "cantava", ""},
      {60, "PRI6", {}, "canten", ""},  // with "%" added
      {60, "PRI2", {}, "", ""},
      {60, "PIS3", {}, "cantara", ""},
      {60, "PIS3", {.pis = true}, "cantés", ""},
      {60, "PIS3#", {.pis = true}, "cantara", ""},  // a marked code keeps its form
      {60, "PISS3", {}, "cantara", ""},
      {60, "FIS3", {.pis = true}, "cantés", ""},
      {60, "PPS3", {}, "cantà", ""},
      {60, "PPS3", {.pp = true}, "va cantar", "va"},
      {61, "PRI3", {}, "servix", ""},
      {61, "PRI3", {.incoac = true}, "serveix", ""},
      {61, "IMP2", {.incoac = true}, "serveix", ""},
      {61, "PRI3&", {}, "servix", ""},
      {61, "PRI1", {.incoac = true}, "servo", ""},
      {62, "PRI3", {.incoac = true}, "sentix", ""},  // model 5 is no inchoative model
      {63, "PRI3", {}, "", ""},                      // the lemma has no form
      {64, "PRI3", {}, "", ""},                      // the model has no infinitive row
      {65, "PRI3", {}, "", ""},                      // infinitive ending longer than the form
      {66, "PRI3", {.incoac = true}, "oferix", ""},  // the "&" row beside -eix- tells model 10
      {66, "PRI3", {}, "ofereix", ""},
      {66, "PRI1", {.incoac = true}, "ofero", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.lemma) + " " + std::string(c.pers));
    Set(c.options);
    // Emptied for each case, since a periphrastic past leaves its auxiliary in the queue and the
    // next case would see it.
    g_queued.clear();
    Choose(c.lemma);
    EXPECT_EQ(c.want, TrVozFlex(c.pers));
    // An empty expectation means that nothing at all was queued; otherwise exactly one word must
    // be there, such as "va" for "va cantar".
    EXPECT_EQ(c.queued.empty() ? std::vector<std::string>{}
                               : std::vector<std::string>{std::string(c.queued)},
              g_queued);
  }
  EXPECT_TRUE(host_.ui().shown().empty());  // a verb form never asks
}

// TrDamePersVb starts from the infinitive as text, so no lemma is chosen first. It must pass over
// rows that are not verbs: "sopar" is found as noun 70, then as verb 71, which gives "sop" plus
// "a". A miss is an empty string, and the spelling must match the stored one in letter case.
TEST_F(LookupsFormsTest, ConjugatesAnInfinitiveWithRetries) {
  // If the code has no row, others are tried: without its mark, with "%" or "%2" added, then
  // person 1 for 3 or the reverse. "viure" has no PRI1, so PRI3 answers with "viu". The swap is
  // not for participles: PART1 stays empty although PART3 is stored, as its digit is not a person.
  const struct {
    std::string_view inf, persona;
    Options options;
    std::string_view want;
    const char* why;
  } kCases[] = {
      {"cantar", "PRI3", {}, "canta", "plain"},
      {"cantar", "INF", {}, "cantar", "the infinitive row"},
      {"Cantar", "PRI3", {}, "", "stored in another letter case"},
      {"cantor", "PRI3", {}, "", "not stored"},
      {"sopar", "PRI3", {}, "sopa", "through the verb row after the noun row"},
      {"taula", "PRI3", {}, "", "no verb row"},
      {"cantar", "PRI3&", {}, "canta", "without the missing inchoative mark"},
      {"cantar", "PRI3%", {}, "canta", "without the missing accent mark"},
      {"cantar", "PRI3#", {}, "canta", "a Spanish second form, as its person"},
      {"cantar", "PRI6", {}, "canten", "with \"%\" added"},
      {"fugir", "IMP2", {.acc = true}, "fugeix", "with \"%2\" under optacc"},
      {"fugir", "IMP2", {}, "", "with \"%\" without optacc"},
      {"viure", "PRI1", {}, "viu", "person 1 as person 3"},
      {"anar", "PRI3", {}, "ano", "person 3 as person 1"},
      {"viure", "PRI2", {}, "", "no person swap for 2"},
      {"viure", "PART3", {}, "viscuts", "a participle"},
      {"viure", "PART1", {}, "", "a participle's digit is no person"},
      {"servir", "PRI3", {}, "servix", "inchoative model, option off"},
      {"servir", "PRI3", {.incoac = true}, "serveix", "inchoative model, option on"},
      {"servir", "PRI1", {.incoac = true}, "servo", "a person without the variant"},
      {"sentir", "PRI3", {.incoac = true}, "sentix", "not an inchoative model"},
      {"cantar", "PISS3", {}, "cantara", "subjunctive by optpis"},
      {"cantar", "FIS3", {.pis = true}, "cantés", "future subjunctive by optpis"},
      {"cantar", "PPS3", {.pp = true}, "va cantar", "periphrastic past"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // The flags are set before the call because the form found is still passed through the variant
    // options, as "servix" and "cantà" show.
    Set(c.options);
    EXPECT_EQ(c.want, TrDamePersVb(c.inf, c.persona));
  }
}

// Here the finished form is given and its ending exchanged for that of the paired row. For PIS3
// with optpis on, "cantara" loses "ara" and takes "és", giving "cantés"; with the option off PISS3
// goes the other way.
TEST_F(LookupsFormsTest, OptionsChooseTheVariantForms) {
  const struct {
    std::string_view fn_name;
    // The model is passed by number, so these cases need neither a lemma nor an infinitive.
    std::string (*fn)(std::string_view pal, std::string_view code, int model);
    std::string_view pal, code;
    int model;
    Options options;
    std::string_view want;
  } kCases[] = {
      {"TrVbIncoac", TrVbIncoac, "servix", "PRI3", 4, {}, "servix"},
      {"TrVbIncoac", TrVbIncoac, "servix", "PRI3", 4, {.incoac = true}, "serveix"},
      {"TrVbIncoac", TrVbIncoac, "serveix", "PRI3&", 4, {.incoac = true}, "serveix"},
      {"TrVbIncoac", TrVbIncoac, "serveix", "PRI3&", 4, {}, "servix"},
      {"TrVbIncoac", TrVbIncoac, "servix", "PRI3%", 4, {.incoac = true}, "serveix"},  // "%" is no
                                                                                      // "&"
      {"TrVbIncoac", TrVbIncoac, "canta", "PRI3", 1, {.incoac = true}, "canta"},      // no "&" row
      {"TrVbIncoac", TrVbIncoac, "canta&", "PRI3&", 1, {}, "canta&"},
      {"TrVbPis", TrVbPis, "cantara", "PIS3", 1, {}, "cantara"},
      {"TrVbPis", TrVbPis, "cantara", "PIS3", 1, {.pis = true}, "cantés"},
      {"TrVbPis", TrVbPis, "cantés", "PISS3", 1, {}, "cantara"},
      {"TrVbPis", TrVbPis, "cantés", "PISS3", 1, {.pis = true}, "cantés"},
      {"TrVbPis", TrVbPis, "cantare", "FIS3", 1, {.pis = true}, "cantés"},
      {"TrVbPis", TrVbPis, "cantés", "FISS3", 1, {}, "cantare"},
      {"TrVbPis", TrVbPis, "cantara", "PIS3%", 1, {.pis = true}, "cantara"},  // a mark after the
                                                                              // digit
      {"TrVbPis", TrVbPis, "servís", "PIS3", 4, {.pis = true}, "servís"},     // the model lacks the
                                                                              // rows
      {"TrVbPis", TrVbPis, "canta", "PRI3", 1, {.pis = true}, "canta"},
      {"TrVbPis", TrVbPis, "canta", "", 1, {.pis = true}, "canta"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.fn_name) + " " + std::string(c.code));
    Set(c.options);
    // When the model lacks either row of the pair, or the code is of another kind, the form must
    // come back untouched, as "servís" does in model 4.
    EXPECT_EQ(c.want, c.fn(c.pal, c.code, c.model));
  }
}

// With optpp on, the simple past is replaced by the auxiliary for the person digit, a space and
// the infinitive, so PPS4 gives "vam cantar". The auxiliary is queued as well, for the third pass
// to look at again. The window is empty here, which keeps the exception for "deber de" out of
// play.
TEST_F(LookupsFormsTest, PeriphrasticPastByOption) {
  const struct {
    // The infinitive is joined as it comes: " cantar " with its spaces gives two spaces after "va"
    // and one at the end. The code may be in either letter case but must be "PPS" and one
    // character, so "PPS33" changes nothing.
    std::string_view pal, code, inf;
    bool optpp;
    std::string_view want, queued;
  } kCases[] = {
      {"cantí", "PPS1", "cantar", true, "vaig cantar", "vaig"},
      {"cantares", "PPS2", "cantar", true, "vas cantar", "vas"},
      {"cantà", "PPS3", "cantar", true, "va cantar", "va"},
      {"cantàrem", "PPS4", "cantar", true, "vam cantar", "vam"},
      {"cantàreu", "PPS5", "cantar", true, "vau cantar", "vau"},
      {"cantaren", "PPS6", "cantar", true, "van cantar", "van"},
      {"cantà", "pps3", "cantar", true, "va cantar", "va"},
      {"cantà", "PPS3", " cantar ", true, "va  cantar ", "va"},  // the infinitive as passed
      {"cantà", "PPS3", "cantar", false, "cantà", ""},
      {"canta", "PRI3", "cantar", true, "canta", ""},
      {"cantà", "PPS33", "cantar", true, "cantà", ""},  // not "PPS" and one character
      {"cantà", "", "cantar", true, "cantà", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::string(c.pal));
    Set({.pp = c.optpp});
    g_queued.clear();
    // The simple form passed in is what must come back when the option is off or the code does not
    // fit.
    EXPECT_EQ(c.want, TrVbPp(c.pal, c.code, c.inf));
    EXPECT_EQ(c.queued.empty() ? std::vector<std::string>{}
                               : std::vector<std::string>{std::string(c.queued)},
              g_queued);
  }
}

// "debió de" before a verb keeps "degué" even with the option on. Three things are needed
// together: a simple past of deber, the word "de", and a Spanish verb after it. Each "va deure"
// case breaks one of them: "casa" is a noun, "que" is not "de", and "debía" is an imperfect.
TEST_F(LookupsFormsTest, DeberDeKeepsTheSimplePast) {
  const struct {
    // The current Spanish word and the two after it. "cantarlo" is not stored; it counts as a verb
    // because it splits into "cantar" and "lo", which are.
    std::string_view word, next, after;
    std::string_view want;
  } kCases[] = {
      {"debió", "de", "cantar", "degué"},       // a Spanish verb after "de"
      {"debieron", "de", "cantarlo", "degué"},  // a verb with an attached pronoun
      {"debió", "de", "casa", "va deure"},      // no verb after "de"
      {"debió", "que", "cantar", "va deure"},  {"debía", "de", "cantar", "va deure"},
  };
  // Set once for all the cases, so the words around are the one thing that varies.
  Set({.pp = true});
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::string(c.next) + " " + std::string(c.after));
    zungl.paldic(0) = std::string(c.word);
    zungl.paldic(1) = std::string(c.next);
    zungl.paldic(2) = std::string(c.after);
    // The arguments are the same each time; the decision comes from the window filled above.
    EXPECT_EQ(c.want, TrVbPp("degué", "PPS3", "deure"));
  }
}

// TrComprFlex picks the form of the current lemma that agrees with its context. An article or
// determiner right before decides first, then one standing before an adjective, then the Spanish
// word after, and last the adjective's own inflection. Thus "les bon" gives "noies" from "les",
// although "bon" is masculine singular.
TEST_F(LookupsFormsTest, InflectionFromTheWordsAround) {
  using namespace host;
  const struct {
    int lemma;
    // The two words before are Catalan and the one after is Spanish: "niñas" is found in
    // kSourceForms as a feminine plural.
    std::string_view two_before, before, after;
    int tipoletra;
    // palval is the translation so far. It mostly differs from the wanted form, so that an answer
    // left unchanged would fail.
    std::string_view palval, want;
    const char* why;
  } kCases[] = {
      {80, "", "les", "", TL_TODOMINUS, "noi", "noies", "article"},
      {80, "", "un", "", TL_TODOMINUS, "noies", "noi", "indefinite article"},
      {80, "", "dels", "", TL_TODOMINUS, "noi", "nois", "contraction"},
      {80, "", "pel", "", TL_TODOMINUS, "nois", "noi", "contraction"},
      {80, "", "aquestes", "", TL_TODOMINUS, "noi", "noies", "determiner"},
      {80, "les", "bon", "", TL_TODOMINUS, "noi", "noies", "article before an adjective"},
      {80, "aquestes", "bon", "", TL_TODOMINUS, "noi", "noies", "determiner before an adjective"},
      {80, "", "bon", "niñas", TL_TODOMINUS, "noi", "noies",
       "adjective alone: the source word after"},
      {80, "", "bones", "", TL_TODOMINUS, "noi", "noies", "adjective alone: its own inflection"},
      {80, "", "bon", "", TL_TODOMINUS, "noies", "noi", "adjective alone: its own inflection"},
      {80, "", "cada", "niñas", TL_TODOMINUS, "noi", "noies", "determiner without inflection"},
      {80, "", "", "niñas", TL_TODOMINUS, "noi", "noies", "only the source word after"},
      {80, "", "", "", TL_TODOMINUS, "NOI", "NOI", "no context: unchanged"},
      {80, "", "les", "", TL_TODOMAYUS, "noi", "NOIES", "in the current word's capitals"},
      {80, "", "les", "", TL_PRIMERAMAYUS, "noi", "Noies", "with its initial capital"},
      {84, "", "la", "", TL_TODOMINUS, "metges", "metge", "no feminine: the masculine"},
      {51, "", "la", "", TL_TODOMINUS, "ulls", "ulls", "no form in either gender"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // The inflection is left at 0, so the source row offers no gender or number and the neighbours
    // must supply them.
    Choose(c.lemma);
    zungl.paldic(-2) = std::string(c.two_before);
    zungl.paldic(-1) = std::string(c.before);
    zungl.paldic(1) = std::string(c.after);
    // The table keeps a plain int; the cast makes the narrowing to the 16-bit field explicit.
    zungl.infcomplact.tipoletra = static_cast<std::int16_t>(c.tipoletra);
    EXPECT_EQ(c.want, TrComprFlex(c.palval));
  }
}

// A hyphen is looked for first, then an apostrophe, and last a pronoun written straight onto the
// verb. So "porta'n-hi" is cut at the hyphen, and the apostrophe stays with the verb.
TEST_F(LookupsFormsTest, SplitsAVerbFromItsPronoun) {
  // Without a mark, both halves must be recognised. "canta" is in neither table of forms and is
  // known as a form of "cantar", while "taula" is just a noun, so "taulaho" is not cut. When there
  // is no split, the word and the pronoun passed in come back as they were.
  const struct {
    std::string_view vbpr, pr;
    VerbAndPronoun want;
  } kCases[] = {
      {"dona-li", "", {"dona", "-li"}},
      {"Dona-me-la", "", {"Dona", "-me-la"}},  // the first hyphen; case kept
      {"porta'n-hi", "", {"porta'n", "-hi"}},  // a hyphen wins over an apostrophe
      {"posa'l", "", {"posa", "'l"}},
      {"cantaho", "", {"canta", "ho"}},            // a weak pronoun straight onto a verb form
      {"Cantaho", "", {"Canta", "ho"}},            // looked up in lower case, split as written
      {"cantala", "", {"canta", "la"}},            // a determiner after a verb form
      {"taulaho", "abans", {"taulaho", "abans"}},  // the rest is no verb form
      {"cantahi", "abans", {"cantahi", "abans"}},  // only the whole PART_PRFEBLE counts
      {"cantaxy", "abans", {"cantaxy", "abans"}},
      {"x", "abans", {"x", "abans"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.vbpr);
    // The second argument is a word that would stand out if it ever reached the result.
    EXPECT_EQ(c.want, TrDameVbPrPost(c.vbpr, "ignored", c.pr));
  }
}

}  // namespace
}  // namespace zuntrad
