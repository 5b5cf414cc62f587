#include "zuntrad/doubtful_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/record_sets.h"
#include "zuntrad/tradmec.h"
#include "zuntrad/verb_rules.h"
#include "zuntrad/word_rules.h"
#include "zuntrad2/bindings.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The doubtful words.  Besides one row per code: the codes that are not
// dispatched, a hyphenated key, keys of 25 letters and more, flags of every
// kind and a row that lacks its flag.
constexpr std::string_view kPadubt = R"(
{'PaClau': 'llama', 'Regla': '1b', 'Alt1': 'flama', 'Alt2': 'crida', 'AltCanviar': False}
{'PaClau': 'llama-llama', 'Regla': '1b', 'Alt1': 'flama', 'Alt2': 'crida', 'AltCanviar': False}
{'PaClau': 'trabajo', 'Regla': '1a', 'Alt1': 'treball', 'Alt2': 'treballo', 'AltCanviar': False}
{'PaClau': 'corte', 'Regla': '1a', 'Alt1': 'tall', 'Alt2': 'talli', 'AltCanviar': False}
{'PaClau': 'seco', 'Regla': '3a', 'Alt1': 'sec', 'Alt2': 'eixugo', 'AltCanviar': False}
{'PaClau': 'rosa', 'Regla': '2', 'Alt1': 'Rosa', 'Alt2': 'rosa'}
{'PaClau': 'bajo', 'Regla': '4', 'Alt1': 'baix', 'Alt2': 'sota'}
{'PaClau': 'tarde', 'Regla': '6', 'Alt1': 'tarda', 'Alt2': 'tardi', 'Alt3': 'tard'}
{'PaClau': 'vela', 'Regla': '7', 'Alt1': 'Vela', 'Alt2': 'espelma', 'Alt3': 'vetlla'}
{'PaClau': 'así', 'Regla': '8', 'Alt1': 'així', 'Alt2': 'aixina', 'Alt3': 'así'}
{'PaClau': 'hoy', 'Regla': '8', 'Alt1': 'avui', 'Alt2': 'hui', 'Alt3': 'HOY'}
{'PaClau': 'vender', 'Regla': '8', 'Alt1': 'vendre', 'Alt2': 'alienar', 'Alt3': 'nada'}
{'PaClau': 'desarrollar', 'Regla': '8', 'Alt1': 'desenvolupar', 'Alt2': 'desenrotllar', 'Alt3': 'desarrollar'}
{'PaClau': 'cantase', 'Regla': '9', 'Alt1': 'cantés', 'Alt2': 'cantara'}
{'PaClau': 'canto', 'Regla': '10', 'Alt1': 'cant', 'Alt2': 'canta', 'Alt3': None, 'Alt4': 'va cantar'}
{'PaClau': 'cantó', 'Regla': '10b', 'Alt1': 'va cantar', 'Alt2': 'cant', 'Alt3': 'cantà', 'Alt4': 'cant'}
{'PaClau': 'cinco', 'Regla': '5', 'Alt1': 'cinc', 'Alt2': 'cinc'}
{'PaClau': 'mayus', 'Regla': '1A', 'Alt1': 'a', 'Alt2': 'b', 'AltCanviar': False}
{'PaClau': 'blanco', 'Regla': ' 1a', 'Alt1': 'a', 'Alt2': 'b', 'AltCanviar': False}
{'PaClau': 'llamar', 'Regla': '1a', 'Alt1': 'crida', 'Alt2': 'cridar', 'AltCanviar': False}
{'PaClau': 'roto', 'Regla': '1a', 'Alt1': 'trencat', 'Alt2': 'trenca'}
{'PaClau': 'anticonstitucionalmentexx', 'Regla': '4', 'Alt1': 'llarg', 'Alt2': 'llarg'}
{'PaClau': 'flag0', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': 0}
{'PaClau': 'flag1', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': ''}
{'PaClau': 'flag2', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': None}
{'PaClau': 'flag3', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': 1}
{'PaClau': 'flag4', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': True}
{'PaClau': 'flag5', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': '0'}
)";

// Catalan words the procedures class (the words before the current one are
// already translated), Catalan verbs, and the Spanish words dictionary
// translation and the procedures read: desarrollar, the pronoun la, de.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 5}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 22, 'IdOri': 300, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 25, 'IdOri': 400, 'Part': PART_PRON}
{'IdMeta': 26, 'IdOri': 0, 'Part': PART_NOMPR}
{'IdMeta': 27, 'IdOri': 401, 'Part': PART_PREP}
{'IdMeta': 28, 'IdOri': 402, 'Part': PART_SUBS}
{'IdMeta': 29, 'IdOri': 301, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1, 'ModelVbOri': 1}
{'IdMeta': 30, 'IdOri': 403, 'Part': PART_ART}
{'IdMeta': 31, 'IdOri': 404, 'Part': PART_ART}
{'IdMeta': 32, 'IdOri': 405, 'Part': PART_SUBS}
{'IdMeta': 33, 'IdOri': 406, 'Part': PART_SUBS}
{'IdMeta': 34, 'IdOri': 407, 'Part': PART_SUBS}
{'IdMeta': 35, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 36, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 37, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 38, 'IdOri': 408, 'Part': PART_SUBS}
{'IdMeta': 39, 'IdOri': 409, 'Part': PART_ADJ}
{'IdMeta': 40, 'IdOri': 410, 'Part': PART_SUBSADJ}
{'IdMeta': 41, 'IdOri': 0, 'Part': PART_ADJ}
)";
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'una'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'ell'}
{'IdMeta': 4, 'Flexio': FLX_NO, 'Veu': 'ara'}
{'IdMeta': 5, 'Flexio': FLX_NO, 'Veu': 'molt'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'gos'}
{'IdMeta': 7, 'Flexio': FLX_NO, 'Veu': 'de'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'jo'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'gran'}
{'IdMeta': 9, 'Flexio': FLX_FSIN, 'Veu': 'gran'}
{'IdMeta': 10, 'Flexio': FLX_NO, 'Veu': 'em'}
{'IdMeta': 11, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 12, 'Flexio': FLX_FSIN, 'Veu': 'aquesta'}
{'IdMeta': 13, 'Flexio': FLX_NO, 'Veu': 'i'}
{'IdMeta': 20, 'Flexio': FLX_NO, 'Veu': 'ser'}
{'IdMeta': 21, 'Flexio': FLX_NO, 'Veu': 'cantar'}
{'IdMeta': 22, 'Flexio': FLX_NO, 'Veu': 'desenvolupar'}
{'IdMeta': 23, 'Flexio': FLX_NO, 'Veu': 'desenrotllar'}
{'IdMeta': 24, 'Flexio': FLX_NO, 'Veu': 'alienar'}
{'IdMeta': 25, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 26, 'Flexio': FLX_NO, 'Veu': 'Rosa'}
{'IdMeta': 27, 'Flexio': FLX_NO, 'Veu': 'de'}
{'IdMeta': 28, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 29, 'Flexio': FLX_NO, 'Veu': 'cridar'}
{'IdMeta': 35, 'Flexio': FLX_NO, 'Veu': 'a'}
{'IdMeta': 36, 'Flexio': FLX_NO, 'Veu': 'continuar'}
{'IdMeta': 37, 'Flexio': FLX_MSIN, 'Veu': 'menudo'}
{'IdMeta': 40, 'Flexio': FLX_MPLU, 'Veu': 'gots'}
{'IdMeta': 41, 'Flexio': FLX_MSIN, 'Veu': 'bo'}
{'IdMeta': 41, 'Flexio': FLX_FSIN, 'Veu': 'bona'}
)";
constexpr std::string_view kOriFlex = R"(
{'IdOri': 300, 'Flexio': FLX_NO, 'VeuOri': 'desarrollar'}
{'IdOri': 301, 'Flexio': FLX_NO, 'VeuOri': 'llamar'}
{'IdOri': 400, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 401, 'Flexio': FLX_NO, 'VeuOri': 'de'}
{'IdOri': 402, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 403, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 404, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 405, 'Flexio': FLX_MSIN, 'VeuOri': 'trabajo'}
{'IdOri': 406, 'Flexio': FLX_MSIN, 'VeuOri': 'corte'}
{'IdOri': 407, 'Flexio': FLX_FSIN, 'VeuOri': 'corte'}
{'IdOri': 408, 'Flexio': FLX_MPLU, 'VeuOri': 'gos'}
{'IdOri': 409, 'Flexio': FLX_FSIN, 'VeuOri': 'seca'}
{'IdOri': 410, 'Flexio': FLX_MPLU, 'VeuOri': 'gots'}
)";
// Catalan model 1 (-ar) lacks the sixth person of the present; model 5 is ser.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'à'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'és'}
)";
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
)";

class DoubtfulTest : public ::testing::Test {
 protected:
  DoubtfulTest()
      : pron_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pron.txt")),
        pronerr_(testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pronerr.txt")),
        tables_({{"d_padubt_PaClau", kPadubt},
                 {"d_metabas_IdMeta", kMetaBas},
                 {"d_metaflex_IdMetaFlex", kMetaFlex},
                 {"d_oriflex_IdOriFlex", kOriFlex},
                 {"d_vbmodval_ModelPersona", kVbModVal},
                 {"d_vbmodcas_ModelPersona", kVbModCas},
                 {"d_pron_VeuPos", pron_},
                 {"d_pronerr_VeuPos", pronerr_}}) {
    zungen::ini();
    zuncorr::ini();
    late = LateBound{};
    ini();
    zuntrad2::ini();
    zunloc::ini();
    zungl.optasi = zungl.opthoy = zungl.optdesarrollar = 0;
    zungl.optpis = zungl.optpp = false;
    zungl.colval.clear();
    zungl.ctvnivel = host::CTV_QUALITAT;
  }
  ~DoubtfulTest() override {
    late = LateBound{};
    late.Tr3ALista.Bind(nullptr);
  }

  // A fresh document ("[word]" marks the current word) with the window and
  // the current word's fields on the cursor.
  // `gaps`, when given, as TestHost::Gaps takes it.
  void Load(std::string_view text, std::string_view gaps = {}) {
    host_.ui().Reset();
    host_.Load(text);
    if (!gaps.empty()) host_.Gaps(gaps);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  const std::vector<testing_host::Shown>& Shown() { return host_.ui().shown(); }

  std::string pron_, pronerr_;  // the shipped weak pronouns
  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

// --- The table and its dispatch ---

TEST_F(DoubtfulTest, TheEntryOfTheWordNamesTheProcedure) {
  const struct {
    std::string_view text, want;
    bool answer;
  } kCases[] = {
      {"la [llama]", "la flama", SI},  // 1b
      {"ell [llama]", "ell crida", SI},
      {"és [seco]", "és sec", SI},    // 3a
      {"una [Rosa]", "una Rosa", SI},  // 2
      {"gos [bajo]", "gos baix", SI},  // 4
      {"[así]", "així", SI},           // 8
      {"[Así]", "Així", SI},           // in the word's letter case
      {"[cantase]", "cantés", SI},     // 9
      {"[nadie]", "nadie", NO},        // no entry
      {"la [llama-llama]", "la llama-llama", NO},  // hyphenated: not looked up, though its key has a row
      {"[cinco]", "cinco", NO},        // 5 is not dispatched
      {"[mayus]", "mayus", NO},        // 1A is not 1a
      {"[blanco]", "blanco", NO},      // nor is " 1a"
      {"[anticonstitucionalmentexx]", "llarg", SI},   // 25 letters: the key itself
      {"[anticonstitucionalmentexxy]", "anticonstitucionalmentexxy", NO},  // longer: not that entry
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TrRePalDu());
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_TRUE(Shown().empty());
  }
}

TEST_F(DoubtfulTest, AltCanviarPutsTheVerbFirst) {
  const struct {
    std::string_view word, first;
  } kCases[] = {
      {"flag0", "1.nom [substantivo]"},  {"flag1", "1.nom [substantivo]"},  {"flag2", "1.nom [substantivo]"},
      {"flag3", "1.verb [verbo]"},       {"flag4", "1.verb [verbo]"},
      {"flag5", "1.verb [verbo]"},  // the text "0" is no empty text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    Load("ara [" + std::string(c.word) + "]");
    EXPECT_EQ(SI, TrRePalDu());
    ASSERT_EQ(1u, Shown().size());
    ASSERT_EQ(2u, Shown()[0].ls_alt.size());
    EXPECT_EQ(c.first, Shown()[0].ls_alt[0]);
  }
  Load("ara [roto]");  // a row without the flag its code reads
  EXPECT_THROW(TrRePalDu(), host::KeyError);
}

TEST_F(DoubtfulTest, TheDoubtfulWordRuleIsOneOfTheRuleStepsFallbacks) {
  Load("la [llama]");
  EXPECT_EQ(SI, DispatchWordRule());
  EXPECT_EQ("la flama", host_.Render());
  Load("la [nadie]");
  EXPECT_EQ(NO, DispatchWordRule());
}

// --- Noun or verb ---

TEST_F(DoubtfulTest, NounOrVerbByTheWordsBefore) {
  using Fn = bool (*)(std::string_view, std::string_view, bool);
  const struct {
    Fn rule;
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {TrRePalDu1b, "la [llama]", "la flama", NO},     // an article
      {TrRePalDu1b, "una [llama]", "una flama", NO},   // a determiner
      {TrRePalDu1b, "de [llama]", "de flama", NO},     // a preposition
      {TrRePalDu1b, "la gran [llama]", "la gran flama", NO},       // an adjective after an article
      {TrRePalDu1b, "de gran [llama]", "de gran flama", NO},       // or after a preposition
      {TrRePalDu1b, "la seva gran [llama]", "la seva gran flama", NO},  // or after a possessive and its article
      {TrRePalDu1b, "ara seva gran [llama]", "ara seva gran flama", SI},  // but not a possessive alone
      {TrRePalDu1b, "a menudo [llama]", "a menudo flama", SI},  // but a menudo is an adverb: asked
      {TrRePalDu1b, "la cantada [llama]", "la cantada flama", NO},  // a participle after one
      {TrRePalDu1b, "ell [llama]", "ell crida", NO},   // 1b's subject pronoun
      {TrRePalDu1b, "es [llama]", "es crida", NO},     // a weak pronoun as the first pass writes it
      {TrRePalDu1a, "em [llama]", "em crida", NO},
      {TrRePalDu1a, "es [llama]", "es flama", SI},     // se goes with no first person
      {TrRePalDu1b, "jo [llama]", "jo flama", SI},     // not 1b's: asked
      {TrRePalDu1b, "no [llama]", "no crida", NO},     // the negation, but before a first person
      {TrRePalDu1a, "no [llama]", "no crida", NO},
      {TrRePalDu1a, "no [llamo]", "no flama", SI},
      {TrRePalDu1b, "ara [llama]", "ara flama", SI},   // another adverb: asked
      {TrRePalDu1a, "jo [llama]", "jo crida", NO},
      {TrRePalDu1a, "del [llama]", "del flama", NO},   // 1a's contractions
      {TrRePalDu1b, "del [llama]", "del flama", SI},
      {TrRePalDu1c, "els [llama]", "els flama", SI},   // els is not in 1c's list
      {TrRePalDu1d, "els [llama]", "els crida", NO},   // but in 1d's
      {TrRePalDu1b, "gran [llama]", "gran flama", SI},  // an adjective with nothing before it
      {TrRePalDu1b, "buen [llama]", "buen flama", NO},  // but one only ever before a noun (buen vino)
      {TrRePalDu1a, "primer [llama]", "primer flama", NO},
      {TrRePalDu1b, "[llama]", "flama", SI},           // the start of the text
      {TrRePalDu1b, "ara [Llama]", "ara Flama", SI},
      {TrRePalDu1b, "canta [llama]", "canta flama", NO},  // the object of a verb
      {TrRePalDu1d, "canta [llama]", "canta flama", NO},
      {TrRePalDu1b, "és [llama]", "és flama", SI},        // not after an auxiliary
      {TrRePalDu1b, "cantada [llama]", "cantada flama", SI},  // nor after a participle
      // After a clause of el que, la que or quien and más that opens the
      // sentence and ends in its verb: the verb of that subject.
      {TrRePalDu1b, "la que más gos llama [llama]", "la que más gos llama crida", NO},
      {TrRePalDu1d, "quien más llama [llama]", "quien más llama crida", NO},
      {TrRePalDu1b, "quien llama [llama]", "quien llama flama", NO},  // no más: the verb's object
      {TrRePalDu1b, "la que más llama [llama] llama", "la que más llama flama llama", NO},  // a verb after
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, c.rule("flama", "crida", false));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
}

// Between a noun, its subject, and a noun phrase, its object, on one line
// the word is the verb (el usuario firma el documento: l'usuari signa el
// document); opening its line before de, the head of a label (Carga de
// datos: Càrrega de dades), the noun.
TEST_F(DoubtfulTest, NounOrVerbByTheWordsAround) {
  const struct {
    std::string_view text, gaps, want;
    bool asked;
  } kCases[] = {
      {"el gos [llama] el gos", "", "el gos crida el gos", NO},
      {"el gos [llama] las casa", "", "el gos crida las casa", NO},
      {"el gos [llama] el gos", "  n  ", "el gos flama el gos", SI},  // the object on the next line
      // The subject on the line before is none; opening its line before
      // an object the word is the command.
      {"el gos [llama] el gos", " n   ", "el gos crida el gos", NO},
      {"el gos [llama] de casa", "", "el gos flama de casa", SI},     // no noun phrase after
      {"[llama] de casa", "", "flama de casa", NO},
      {"[llama] de llamar", "", "flama de llamar", SI},  // de before an infinitive follows a verb
      {"el gos [llama] de casa", " n   ", "el gos flama de casa", NO},
      {"ara [llama] de casa", "", "ara flama de casa", SI},  // a word before it on its line
      // Opening its sentence before an object: the command (Cierre la
      // puerta); not in capitals, nor set apart by a wider gap, nor in small
      // letters after a colon.
      {"[llama] el gos", "", "crida el gos", NO},
      {". [Llama] el gos", "", ". Crida el gos", NO},
      {"[LLAMA] el gos", "", "FLAMA el gos", SI},
      {"[llama] el gos", "w  ", "flama el gos", SI},
      {"casa : [llama] el gos", "", "casa : flama el gos", SI},
      {"casa : [Llama] el gos", "", "casa : Crida el gos", NO},
      // mateix between the article and the word is the noun phrase's
      {"el mateix [llama]", "", "el mateix flama", NO},
      // A capital letter set apart before it is a key's name (A  escriba),
      // no preposition that makes it the noun.
      {"A [llama] casa", "", "A flama casa", NO},
      {"A [llama] casa", "w  ", "A flama casa", SI},
      {"a [llama] casa", "w  ", "a flama casa", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / '" + std::string(c.gaps) + "'");
    Load(c.text, c.gaps);
    EXPECT_EQ(SI, TrRePalDu1b("flama", "crida", false));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
}

// An article of the number the noun reading lacks is a weak pronoun before
// the word (los llama: els crida) where the verb is the commoner reading;
// elsewhere the number may be a slip, and the article marks the noun.
TEST_F(DoubtfulTest, AnArticleOfTheOtherNumberIsAPronounBeforeTheVerb) {
  using Fn = bool (*)(std::string_view, std::string_view, bool);
  const struct {
    Fn rule;
    std::string_view text, want;
    bool verb_commoner, asked;
  } kCases[] = {
      {TrRePalDu1b, "les [llama]", "les crida", true, NO},   // a plural article before a singular noun
      {TrRePalDu1a, "les [llama]", "les crida", true, NO},
      {TrRePalDu1b, "les [llama]", "les flama", false, NO},  // a slip of the number: the noun
      {TrRePalDu1b, "la [llama]", "la flama", true, NO},     // the noun's own article
      {TrRePalDu1d, "les [llama]", "les flama", true, NO},   // a plural noun's
      {TrRePalDu1d, "la [llama]", "la crida", true, NO},     // a singular article before a plural noun
      {TrRePalDu1c, "el [llama]", "el crida", true, NO},
      {TrRePalDu1c, "una [llama]", "una flama", true, NO},   // a determiner stays the noun's
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, c.rule("flama", "crida", c.verb_commoner));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
}

// A Spanish article of a gender the word's noun readings lack can only be
// its weak pronoun (las trabajo: les treballo); a word with a noun of each
// gender (el corte, la corte) keeps the article's noun.
TEST_F(DoubtfulTest, AnArticleOfTheOtherGenderIsAPronounBeforeTheVerb) {
  const struct {
    std::string_view text, source_before, want;
    bool asked;
  } kCases[] = {
      {"les [trabajo]", "las", "les treballo", NO},  // a feminine article before a masculine noun
      {"les [trabajo]", "Las", "les treballo", NO},  // in capitals at the head of a sentence
      {"canta les [corte]", "las", "canta les tall", NO},  // the feminine noun of the same form
      {"el [trabajo]", "el", "el treball", NO},      // the noun's own article
      {"les [trabajo]", "les", "les treball", NO},   // a Spanish word that is no article
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.source_before));
    Load(c.text);
    host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa - 1)].palori = c.source_before;
    EXPECT_EQ(SI, TrRePalDu());
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
}

// Where the verb is not the commoner reading, a Spanish article of the
// number the noun reading lacks is its weak pronoun still when it heads its
// clause (los cambio mañana); after another word it opens a phrase whose
// number slipped (usar los nombre largos).
TEST_F(DoubtfulTest, AnArticleHeadingItsClauseIsAPronounOfTheOtherNumber) {
  const struct {
    std::string_view text, source_before, want;
    std::string_view source_two_before = "";  // "": the word's own
  } kCases[] = {
      {"les [llama]", "las", "les crida"},           // at the head of the text
      {"ara les [llama]", "las", "ara les crida"},   // after an adverb
      {"canta les [llama]", "las", "canta les flama"},  // after a verb: a phrase
      {"de les [llama]", "las", "de les flama"},     // after a preposition
      {"les [llama]", "les", "les flama"},           // no Spanish article
      // After a subject pronoun that no preposition takes (tú; not él).
      {"tu les [llama]", "las", "tu les crida", "t\xFA"},
      {"ell les [llama]", "las", "ell les flama", "\xE9l"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.source_before));
    Load(c.text);
    host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa - 1)].palori = c.source_before;
    if (!c.source_two_before.empty())
      host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa - 2)].palori = c.source_two_before;
    EXPECT_EQ(SI, TrRePalDu1b("flama", "crida", false));
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(DoubtfulTest, TheQuestionListsTheReadingsAndWritesTheAnswerInTheWordsCase) {
  const struct {
    std::string_view text;
    bool verb_first;
    std::string_view answer, want, proposal;
    std::vector<std::string> listed;
  } kCases[] = {
      {"ara [llama]", false, "Crida", "ara crida", "flama", {"1.flama [substantivo]", "2.crida [verbo]"}},
      {"ara [llama]", true, "flama", "ara flama", "crida", {"1.crida [verbo]", "2.flama [substantivo]"}},
      {"ara [Llama]", false, "crida", "ara Crida", "Flama", {"1.Flama [substantivo]", "2.Crida [verbo]"}},
      {"ara [llama]", false, "", "ara flama", "flama", {"1.flama [substantivo]", "2.crida [verbo]"}},  // cancelled
      {"ara [llama]", false, "  crida ", "ara crida", "flama", {"1.flama [substantivo]", "2.crida [verbo]"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " | " + std::string(c.answer));
    Load(c.text);
    zungl.ls_alt = {"1.vell [d'abans]"};  // left by an earlier question
    host_.ui().Queue({std::string(c.answer)});
    EXPECT_EQ(SI, TrRePalDu1b("flama", "crida", c.verb_first));
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(1u, Shown().size());
    EXPECT_EQ(c.listed, Shown()[0].ls_alt);
    EXPECT_EQ(c.proposal, Shown()[0].tx_pal);
    EXPECT_EQ(zungl.paltext(0), Shown()[0].tx_palerr);  // the word as written
  }
}

// A verb rule of llamar that writes "REGLA" and the person code it was given.
struct LlamarRule {
  static inline bool answer = SI;
  static bool Rule(std::string_view persona, std::string_view) {
    if (answer) zuncorr::ModiPalabra("REGLA" + std::string(persona), host::MODO_MODIFICAR);
    return answer;
  }
};

TEST_F(DoubtfulTest, AChosenVerbReadingGoesThroughTheRuleOfItsVerb) {
  constexpr VerbRule kTable[] = {{"llamar", LlamarRule::Rule}};
  verb_rules = kTable;
  const struct {
    std::string_view text;
    bool verb_first, answer;
    std::string_view want;
  } kCases[] = {
      {"ell [llama]", false, SI, "ell REGLAPRI3"},  // chosen by the pronoun before
      {"ara [llama]", true, SI, "ara REGLAPRI3"},   // proposed and taken
      {"ara [llama]", false, SI, "ara flama"},      // the noun proposed: no verb rule
      {"la [llama]", true, SI, "la flama"},
      {"ell [llama]", false, NO, "ell crida"},      // a rule that does not apply: the row's reading
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.verb_first ? " verb first" : ""));
    LlamarRule::answer = c.answer;
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu1b("flama", "crida", c.verb_first));
    EXPECT_EQ(c.want, host_.Render());
  }
  verb_rules = VerbRules();
}

// A name the dictionary writes in capitals throughout (ECHO) is no reading
// of the word written otherwise, wherever it stands; the common reading of
// a verb form goes through the rule of its verb, which reads the words
// around it (Echo mucho de menos).
TEST_F(DoubtfulTest, ANameInCapitalsOnlyIsNoReadingOfAWordWrittenOtherwise) {
  constexpr VerbRule kTable[] = {{"llamar", LlamarRule::Rule}};
  verb_rules = kTable;
  const struct {
    std::string_view text;
    bool rule_applies;
    std::string_view want;
    bool asked;
  } kCases[] = {
      {"[Llama] de", SI, "REGLAPRI3 de", NO},      // first in its sentence, before no object
      {"una [Llama] de", SI, "una REGLAPRI3 de", NO},  // a capital mid-sentence
      {"[Llama] de", NO, "Crida de", NO},          // no rule applies: the row's reading
      {"[llama]", NO, "crida", NO},
      {"[LLAMA] de", SI, "LLAMA de", SI},          // capitals throughout tell nothing
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.rule_applies ? " with its rule" : ""));
    LlamarRule::answer = c.rule_applies;
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu2("LLAMA", "crida"));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
  verb_rules = VerbRules();
}

TEST_F(DoubtfulTest, TheUnaskedNounOrVerbRule) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"la [llama]", "la flama"},
      {"és [llama]", "és flama"},      // any verb form before
      {"gos i [llama]", "gos i flama"},  // a noun and a conjunction before
      {"ara [llama]", "ara crida"},    // otherwise the verb, unasked
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu1bb("flama", "crida"));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_TRUE(Shown().empty());
  }
}

// A word that is a noun and a gerund (operando: operand, operant) is the
// gerund after a verb that takes one, and the noun after any other verb, its
// object.
TEST_F(DoubtfulTest, AGerundAfterAVerbThatTakesOne) {
  const struct {
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {"continua [llamando]", "continua cridant", NO},
      {"Continua [llamando]", "Continua cridant", NO},
      {"canta [llamando]", "canta flama", NO},  // cantar takes an object
      {"la [llamando]", "la flama", NO},
      {"[llamando]", "flama", SI},  // nothing before it: asked, the noun first
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu1a("flama", "cridant", false));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
}

// --- Adjective or verb ---

TEST_F(DoubtfulTest, AdjectiveOrVerbByTheWordsBefore) {
  using Fn = bool (*)(std::string_view, std::string_view, bool);
  const struct {
    Fn rule;
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {TrRePalDu3a, "és [seco]", "és sec", NO},          // a copula
      {TrRePalDu3b, "és [seco]", "és sec", NO},
      {TrRePalDu3a, "és molt [seco]", "és molt sec", NO},  // a copula, then an adverb
      {TrRePalDu3a, "gran molt [seco]", "gran molt sec", SI},  // an adverb after anything else
      {TrRePalDu3a, "gos gran molt [seco]", "gos gran molt sec", NO},  // after a noun's adjective
      {TrRePalDu3a, "molt [seco]", "molt sec", SI},
      {TrRePalDu3a, "gos [seco]", "gos sec", NO},        // a noun
      {TrRePalDu3b, "gos [seco]", "gos sec", SI},        // not for 3b
      // A noun the adjective cannot qualify, gos a masculine plural here and
      // seca only feminine singular: the verb, whose object the noun is.
      {TrRePalDu3a, "gos [seca]", "gos eixugo", NO},
      {TrRePalDu3b, "gos [seca]", "gos eixugo", NO},
      // So is a noun that is an adjective too, gots, which the adverb before
      // makes read as one.
      {TrRePalDu3a, "molt gots [seca]", "molt gots eixugo", NO},
      // A noun after de, or de and an article, is the complement of a noun
      // before, which the adjective may qualify.
      {TrRePalDu3a, "de gos [seca]", "de gos sec", NO},
      {TrRePalDu3a, "de las gos [seca]", "de las gos sec", NO},
      {TrRePalDu3a, "la [seco]", "la sec", NO},          // an article
      {TrRePalDu3a, "del [seco]", "del sec", NO},        // 3a's contractions
      {TrRePalDu3c, "del [seco]", "del sec", SI},
      {TrRePalDu3a, "jo [seco]", "jo eixugo", NO},       // 3a's subject pronoun
      {TrRePalDu3a, "et [seco]", "et eixugo", NO},       // a weak pronoun as the first pass writes it
      {TrRePalDu3b, "es [seco]", "es eixugo", NO},
      {TrRePalDu3c, "jo [seco]", "jo sec", SI},
      {TrRePalDu3d, "els [seco]", "els eixugo", NO},
      {TrRePalDu3a, "les [seco]", "les eixugo", NO},     // an article of the other number: a pronoun
      {TrRePalDu3c, "la [seco]", "la eixugo", NO},
      {TrRePalDu3d, "les [seco]", "les sec", NO},        // the adjective's own article
      {TrRePalDu3a, "gos no [llama]", "gos no eixugo", NO},  // the negation before a third person
      {TrRePalDu3a, "gos no [seco]", "gos no sec", SI},      // but not before a first person
      {TrRePalDu3a, "gos [seco] la", "gos sec la", NO},      // a noun before marks the adjective first
      {TrRePalDu3b, "gos que [llama]", "gos que eixugo", NO},    // a finite verb after que: its clause's
      {TrRePalDu3a, "que [llama]", "que eixugo", NO},
      {TrRePalDu3b, "que [seco]", "que sec", SI},                // no verb reading
      {TrRePalDu3b, "más gran que [llama]", "más gran que sec", SI},  // the que of a comparison
      {TrRePalDu3b, "que [llama] !", "que sec !", SI},           // an exclamation of two words
      {TrRePalDu3b, "ojalá [llama]", "ojalá eixugo", NO},        // only a verb follows ojalá
      {TrRePalDu3b, "ojalá [seco]", "ojalá sec", SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, c.rule("sec", "eixugo", false));
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(c.asked, !Shown().empty());
    if (c.asked) {
      EXPECT_EQ((std::vector<std::string>{"1.sec [adjetivo]", "2.eixugo [verbo]"}), Shown()[0].ls_alt);
    }
  }
}

// After a copula the Spanish participle is the participle where the row's
// adjective reading is a Catalan noun alone (la promesa está cumplida: està
// complerta, not the noun compliment); gos stands for such a noun, gran for
// an adjective, cantada for a participle (llamada, of llamar, in Spanish).
TEST_F(DoubtfulTest, AfterACopulaTheParticipleWhereTheAdjectiveReadingIsANoun) {
  const struct {
    std::string_view alt1, alt2, text, want, gaps = {};
  } kCases[] = {
      {"gos", "cantada", "és [llamada]", "és cantada"},
      {"gos", "cantada", "és molt [llamada]", "és molt cantada"},  // an adverb between
      {"gran", "cantada", "és [llamada]", "és gran"},              // an adjective reading stays
      {"gos", "cantada", "és [seco]", "és gos"},                   // no Spanish participle
      {"gos", "canta", "és [llamada]", "és gos"},                  // a verb reading that is no participle
      {"gos", "cantada", "la [llamada]", "la gos"},                // no copula before
      {"gos", "cantada", "és [llamada]", "és gos", "n "},           // the copula ends the line before
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text, c.gaps);
    EXPECT_EQ(SI, TrRePalDu3b(c.alt1, c.alt2, false));
    EXPECT_EQ(c.want, host_.Render());
  }
}

// --- Proper or common, by position ---

TEST_F(DoubtfulTest, ProperOrCommonByTheCapital) {
  const struct {
    std::string_view text, answer, want;
    std::vector<std::string> listed;  // none: not asked
    std::string_view gaps = {};
  } kCases[] = {
      {"una [Rosa]", "", "una Rosa", {}},
      {"una [rosa]", "", "una rosa", {}},
      {"? [Rosa]", "", "? Rosa", {}},  // only a full stop starts a sentence
      // Rosa's lemma is in no doublet group: the two readings, in the word's case.
      {". [Rosa]", "rosa", ". Rosa", {"1.Rosa [nombre propio]", "2.Rosa [nombre común]"}},
      {"[Rosa]", "", "Rosa", {"1.Rosa [nombre propio]", "2.Rosa [nombre común]"}},  // unanswered: the proposal
      {"una [ROSA]", "rosa", "una ROSA", {"1.ROSA [nombre propio]", "2.ROSA [nombre común]"}},
      // Small letters tell the common noun, first in a sentence too.
      {". [rosa]", "", ". rosa", {}},
      {"[rosa]", "", "rosa", {}},
      // A line opens a message of its own, as a sentence does.
      {"una [Rosa]", "", "una Rosa", {"1.Rosa [nombre propio]", "2.Rosa [nombre común]"}, "n "},
      {"una [rosa]", "", "una rosa", {}, "n "},
      // First in a quotation that opens a sentence; not in one inside a
      // sentence, nor after a straight quote that closes one.
      {"dijo : « [Rosa]", "", "dijo : « Rosa", {"1.Rosa [nombre propio]", "2.Rosa [nombre común]"}},
      {". \" [Rosa]", "", ". \" Rosa", {"1.Rosa [nombre propio]", "2.Rosa [nombre común]"}, " _ "},
      {"una « [Rosa]", "", "una « Rosa", {}},
      {". \" [Rosa]", "", ". \" Rosa", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / '" + std::string(c.gaps) + "'");
    Load(c.text, c.gaps);
    zungl.ls_alt = {"1.vell [d'abans]", "2.antic [d'abans]"};  // left by an earlier question
    host_.ui().Queue({std::string(c.answer)});
    EXPECT_EQ(SI, TrRePalDu2("Rosa", "rosa"));
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(!c.listed.empty(), !Shown().empty());
    if (!c.listed.empty()) {
      EXPECT_EQ(c.listed, Shown()[0].ls_alt);
    }
  }
}

// A name that is also a verb form of another entry (Lee: leer), first in a
// sentence before a determiner, an infinitive or a noun, is the verb.
TEST_F(DoubtfulTest, AVerbOpeningASentenceBeforeADeterminerOrAnInfinitive) {
  const struct {
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {"[Llama] el", "Crida el", NO},
      {". [Llama] el", ". Crida el", NO},
      {"? [Llama] el", "? Crida el", NO},  // after a question or an exclamation too
      {"! [Llama] el", "! Crida el", NO},
      {"? [Rosa] el", "? Rosa el", NO},    // no verb form there: the name, unasked
      {", [Llama] el", ", Llama el", NO},  // not after a comma: the name
      {"una [Llama] el", "una Llama el", NO},  // a capital mid-sentence: the name
      {"[Llama] de", "Llama de", SI},          // no determiner after it: asked, the name proposed
      {"[LLAMA] el", "LLAMA el", SI},          // capitals throughout tell nothing
      {"[Rosa] el", "Rosa el", SI},            // no verb form
      {"[Llama] y llama", "Crida y llama", NO},  // a verb after y
      {"[Llama] y Llama", "Llama y Llama", SI},  // a name after y
      {"[Llama] y casa", "Llama y casa", SI},
      {"[Llama] llamar", "Crida llamar", NO},     // an infinitive after it (Podemos salir)
      {"[Llama] Llamar", "Llama Llamar", SI},     // one with a capital may be a name's
      {"[Llama] casa", "Crida casa", NO},         // a noun after it, its object (Lee líneas)
      {"[Llama] Casa", "Llama Casa", SI},         // one with a capital may be a name's
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const bool rosa = c.text.find("Rosa") != std::string_view::npos;
    EXPECT_EQ(SI, rosa ? TrRePalDu2("Rosa", "rosa") : TrRePalDu2("Llama", "crida"));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked, !Shown().empty());
  }
}

TEST_F(DoubtfulTest, AfterANounTheFirstReading) {
  const struct {
    std::string_view text, want;
    std::string_view gaps = {};
  } kCases[] = {
      {"gos [bajo]", "gos baix"},
      {"la [bajo]", "la sota"},
      {"[bajo]", "sota"},
      {"gos [bajo]", "gos sota", "n "},  // the noun ends the line before
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / '" + std::string(c.gaps) + "'");
    Load(c.text, c.gaps);
    EXPECT_EQ(SI, TrRePalDu4("baix", "sota"));
    EXPECT_EQ(c.want, host_.Render());
  }
}

// --- Three readings ---

TEST_F(DoubtfulTest, ThreeReadingsByTheWordsBefore) {
  const struct {
    std::string_view text, want6, want7;
    bool asked7;
  } kCases[] = {
      {"aquesta [tarde]", "aquesta tarda", "aquesta espelma", NO},  // a determiner
      {"la [tarde]", "la tarda", "la espelma", NO},                 // an article
      {"els [tarde]", "els tarda", "els espelma", NO},              // 6: els whatever its class; 7: a pronoun of its list
      {"de [tarde]", "de tarda", "de espelma", NO},                 // a preposition
      {"del [tarde]", "del tarda", "del espelma", SI},              // 6: a contraction holds the article
      {"és [tarde]", "és tard", "és espelma", NO},                  // a verb form: 6 takes its third reading
      {"de gran [tarde]", "de gran tarda", "de gran espelma", NO},  // an adjective after a preposition
      {"és bona [tarde]", "és bona tarda", "és bona espelma", NO},  // 6: a feminine adjective, whatever is before
      {"mala [tarde]", "mala tarda", "mala espelma", SI},  // 6: and mala, which the tables hold as a noun
      {"em [tarde]", "em tardi", "em espelma", NO},                 // a weak pronoun
      {"es [tarde]", "es tardi", "es espelma", NO},                 // one the tables do not class as weak
      {"molt [tarde]", "molt tard", "molt espelma", SI},            // 7 proposes its second reading
      {"[tarde]", "tard", "espelma", SI},
      {"la [Tarde]", "la Tarda", "la Vela", NO},                    // 7: an initial capital
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu6("tarda", "tardi", "tard"));
    EXPECT_EQ(c.want6, host_.Render());
    EXPECT_TRUE(Shown().empty());
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu7("Vela", "espelma", "vetlla"));
    EXPECT_EQ(c.want7, host_.Render());
    ASSERT_EQ(c.asked7, !Shown().empty());
    if (c.asked7) {
      EXPECT_EQ((std::vector<std::string>{"1.espelma [substantivo]", "2.vetlla [verbo]"}), Shown()[0].ls_alt);
    }
  }
}

// tarde after que or no is its verb's subjunctive, but after the que that
// compares a time with it (más pronto que tarde); nada there stays the
// pronoun (más que nada: més que res).
TEST_F(DoubtfulTest, TardeAfterQueOrNoIsTheSubjunctive) {
  const struct {
    std::string_view text, alt1, alt2, alt3, want;
  } kCases[] = {
      {"que [tarde]", "tarda", "trigui", "tard", "que trigui"},
      {"no [tarde]", "tarda", "trigui", "tard", "no trigui"},
      {"és [tarde]", "tarda", "trigui", "tard", "és tard"},  // a verb form before: the adverb
      // the que of a time compared with it: the adverb
      {"pronto que [tarde]", "tarda", "trigui", "tard", "pronto que tard"},
      {"antes que [tarde]", "tarda", "trigui", "tard", "antes que tard"},
      {"que [nada]", "res", "neda", "res", "que res"},
      {"no [nada]", "res", "neda", "res", "no res"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TrRePalDu6(c.alt1, c.alt2, c.alt3));
    EXPECT_EQ(c.want, host_.Render());
  }
}

// --- By the options ---

TEST_F(DoubtfulTest, TheOptionThatTheEntryNamesChooses) {
  const struct {
    std::string_view text;
    int optasi, opthoy;
    bool optpis;
    std::string_view want;
  } kCases[] = {
      {"[así]", 0, 0, false, "així"},     {"[así]", 1, 0, false, "aixina"},
      {"[ASÍ]", 1, 0, false, "AIXINA"},   {"[hoy]", 0, 1, false, "hui"},  // the option's name in capitals
      {"[hoy]", 1, 0, false, "avui"},     {"[vender]", 1, 1, false, "vendre"},  // names no option
      {"[cantase]", 0, 0, false, "cantés"}, {"[cantase]", 0, 0, true, "cantara"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.optasi) + std::to_string(c.opthoy));
    Load(c.text);
    zungl.optasi = c.optasi;
    zungl.opthoy = c.opthoy;
    zungl.optpis = c.optpis;
    EXPECT_EQ(SI, TrRePalDu());
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(DoubtfulTest, ADoubtfulVerbIsConjugatedInThePersonOfItsReading) {
  const struct {
    std::string_view inf, per, pro;
    int optdesarrollar;
    bool answer;
    std::string_view want;
  } kCases[] = {
      {"desarrollar", "PRI3", "", 0, SI, "desenvolupa"},
      {"desarrollar", "PRI3", "", 1, SI, "desenrotlla"},
      {"desarrollar", "PRI3", "la", 0, SI, "desenvolupa-la"},  // the pronoun in its shape after the verb
      {"desarrollar", "PRI3", "casa", 0, SI, "desenvolupa"},   // no pronoun
      {"desarrollar", "PRI6", "", 0, NO, "desarrollan"},       // the model has no such person: nothing written
      {"vender", "PRI3", "", 0, SI, "aliena"},                 // names no option: the second
      {"llamar", "PRI3", "", 0, NO, "desarrollan"},            // not code 8
      {"nadie", "PRI3", "", 0, NO, "desarrollan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.inf) + " " + std::string(c.per) + " " + std::string(c.pro));
    Load("[desarrollan]");
    zungl.optdesarrollar = c.optdesarrollar;
    EXPECT_EQ(c.answer, TrRePalDuVb(c.inf, c.per, c.pro));
    EXPECT_EQ(c.want, host_.Render());
    // Dictionary translation reads the verb's form from the lemma the rule chose.
    if (c.answer) {
      EXPECT_EQ(c.optdesarrollar ? 23 : (c.inf == "vender" ? 24 : 22),
                SharedRSet(zungl.rmetabas, "rmetabas")("IdMeta").IntOr());
    }
  }
}

TEST_F(DoubtfulTest, DictionaryTranslationAsksTheDoubtfulVerbRule) {
  zungl.optdesarrollar = 1;
  Load("[desarrolla]");
  TradMec();
  EXPECT_EQ("desenrotlla", host_.Render());
  zungl.optdesarrollar = 0;
  Load("[desarrolla]");
  TradMec();
  EXPECT_EQ("desenvolupa", host_.Render());
}

// --- Always asked ---

TEST_F(DoubtfulTest, FourReadingsAreOfferedWithTheirVerbs) {
  Load("ara [canto]");
  host_.ui().Queue({"canta"});
  EXPECT_EQ(SI, TrRePalDu());  // Alt3 is none
  EXPECT_EQ("ara canta", host_.Render());
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ((std::vector<std::string>{"1.cant []", "2.canta [del verbo 'cantar']", "3.va cantar [del verbo 'cantar']"}),
            Shown()[0].ls_alt);
  EXPECT_EQ("cant", Shown()[0].tx_pal);

  const struct {
    bool optpp;
    std::vector<std::string> listed;
  } kPairs[] = {
      {true, {"1.va cantar [del verbo 'cantar']", "2.cant []"}},
      {false, {"1.cantà [del verbo 'cantar']", "2.cant []"}},
  };
  for (const auto& c : kPairs) {
    SCOPED_TRACE(c.optpp);
    Load("ara [cantó]");
    zungl.optpp = c.optpp;
    EXPECT_EQ(SI, TrRePalDu());
    ASSERT_EQ(1u, Shown().size());
    EXPECT_EQ(c.listed, Shown()[0].ls_alt);
    Load("ara [cantó]");
    EXPECT_EQ(SI, TrRePalDu10c("va cantar", "cant", "cantà", "cant"));  // the other pair
    ASSERT_EQ(1u, Shown().size());
    EXPECT_NE(c.listed, Shown()[0].ls_alt);
  }
  Load("[x]");
  EXPECT_EQ(SI, TrRePalDu10("a", "b", "c", "d"));
  EXPECT_EQ((std::vector<std::string>{"1.a []", "2.b []", "3.c []", "4.d []"}), Shown()[0].ls_alt);
  EXPECT_EQ("a", host_.Render());
}

// --- By the words after ---

TEST_F(DoubtfulTest, TwoVerbFormsByTheWordAfter) {
  const struct {
    std::string_view text;
    bool optpp;
    std::string_view want;
    std::string_view current;  // the word the cursor ends on
  } kCases[] = {
      {"[x] de", false, "cantà de", "cantà"},    // a preposition after
      {"[x] casa", false, "canta casa", "canta"},
      {"[x] de", true, "va cantar de", "de"},    // the periphrastic past: two words, the cursor moves on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + (c.optpp ? " pp" : ""));
    Load(c.text);
    zungl.optpp = c.optpp;
    EXPECT_EQ(SI, TrRePalDu5("cantà", "canta", 0));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.current, host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paltext);
  }
}

}  // namespace
}  // namespace zuntrad
