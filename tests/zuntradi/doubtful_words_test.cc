#include "zuntradi/doubtful_words.h"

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
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zuntrad2/bindings.h"
#include "zuntradi/bindings.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The doubtful words of the Catalan-to-Spanish set.  Besides one row per
// code: the codes that are not dispatched, keys of 25 letters and more,
// flags of every kind and a row that lacks its flag.
constexpr std::string_view kPadubt = R"(
{'PaClau': 'vol', 'Regla': '1a', 'Alt1': 'vuelo', 'Alt2': 'quiere', 'AltCanviar': True}
{'PaClau': 'sol', 'Regla': '1', 'Alt1': 'sol', 'Alt2': 'solo'}
{'PaClau': 'sola', 'Regla': '1', 'Alt1': 'sola', 'Alt2': ''}
{'PaClau': 'pau', 'Regla': '2', 'Alt1': 'Pau', 'Alt2': 'paz'}
{'PaClau': 'sec', 'Regla': '3a', 'Alt1': 'seco', 'Alt2': 'seca', 'AltCanviar': False}
{'PaClau': 'baix', 'Regla': '4', 'Alt1': 'bajo', 'Alt2': 'debajo'}
{'PaClau': 'mentre', 'Regla': '5', 'Alt1': 'mientras', 'Alt2': 'en tanto'}
{'PaClau': 'vetlla', 'Regla': '7', 'Alt1': 'Vetlla', 'Alt2': 'vela', 'Alt3': 'vigila'}
{'PaClau': 'queda', 'Regla': '10', 'Alt1': 'queda', 'Alt2': 'se queda', 'Alt3': None, 'Alt4': 'toque'}
{'PaClau': 'cinc', 'Regla': '5a', 'Alt1': 'cinco', 'Alt2': 'cinco'}
{'PaClau': 'nou', 'Regla': '99', 'Alt1': 'nuevo', 'Alt2': 'nueve'}
{'PaClau': 'mayus', 'Regla': '1A', 'Alt1': 'a', 'Alt2': 'b', 'AltCanviar': False}
{'PaClau': 'roto', 'Regla': '1a', 'Alt1': 'roto', 'Alt2': 'rompe'}
{'PaClau': 'anticonstitucionalmentexx', 'Regla': '4', 'Alt1': 'largo', 'Alt2': 'largo'}
{'PaClau': 'flag0', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': 0}
{'PaClau': 'flag1', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': ''}
{'PaClau': 'flag2', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': None}
{'PaClau': 'flag3', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': 1}
{'PaClau': 'flag4', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': True}
{'PaClau': 'flag5', 'Regla': '1a', 'Alt1': 'nom', 'Alt2': 'verb', 'AltCanviar': '0'}
)";

// The Spanish words before the current one (already translated) and the
// Spanish verbs: ser, estar, haber, cantar (a participle too), quedar,
// tocar; tocado also a noun.  A preposition class with a bit above the low eight (tras).
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 4, 'IdOri': 0, 'Part': 263}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 5}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 6}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 3}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_VERB, 'TipoVb': 0, 'ModelVb': 1}
{'IdMeta': 30, 'IdOri': 100, 'Part': PART_ADV}
{'IdMeta': 31, 'IdOri': 101, 'Part': PART_CONJ}
{'IdMeta': 32, 'IdOri': 102, 'Part': PART_PREP}
{'IdMeta': 33, 'IdOri': 103, 'Part': PART_SUBS}
{'IdMeta': 34, 'IdOri': 104, 'Part': 260}
)";
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'los'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'las'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'un'}
{'IdMeta': 3, 'Flexio': FLX_NO, 'Veu': 'de'}
{'IdMeta': 4, 'Flexio': FLX_NO, 'Veu': 'tras'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'largo'}
{'IdMeta': 7, 'Flexio': FLX_NO, 'Veu': 'muy'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'y'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'tocado'}
{'IdMeta': 20, 'Flexio': FLX_NO, 'Veu': 'ser'}
{'IdMeta': 21, 'Flexio': FLX_NO, 'Veu': 'estar'}
{'IdMeta': 22, 'Flexio': FLX_NO, 'Veu': 'haber'}
{'IdMeta': 23, 'Flexio': FLX_NO, 'Veu': 'cantar'}
{'IdMeta': 24, 'Flexio': FLX_NO, 'Veu': 'quedar'}
{'IdMeta': 25, 'Flexio': FLX_NO, 'Veu': 'tocar'}
)";
// Catalan words after a possessive: també (an adverb), i (a conjunction),
// de (a preposition), llibre (a noun), molt (an adverb class with bits
// above the low eight).
constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': FLX_NO, 'VeuOri': 'també'}
{'IdOri': 101, 'Flexio': FLX_NO, 'VeuOri': 'i'}
{'IdOri': 102, 'Flexio': FLX_NO, 'VeuOri': 'de'}
{'IdOri': 103, 'Flexio': FLX_MSIN, 'VeuOri': 'llibre'}
{'IdOri': 104, 'Flexio': FLX_NO, 'VeuOri': 'molt'}
)";
// Spanish models: 1 -ar (canta, cantado, toque), 3 haber (ha), 5 ser (es),
// 6 estar (está).
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aber'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'es'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'estar'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'está'}
)";

class DoubtfulTest : public ::testing::Test {
 protected:
  DoubtfulTest()
      : tables_({{"i_padubt_PaClau", kPadubt},
                 {"i_metabas_IdMeta", kMetaBas},
                 {"i_metaflex_IdMetaFlex", kMetaFlex},
                 {"i_oriflex_IdOriFlex", kOriFlex},
                 {"d_vbmodcas_ModelPersona", kVbModCas}},
                host::zungl.dtrvalcas) {
    zungen::ini();
    zuncorr::ini();
    zuntrad::late = zuntrad::LateBound{};
    zuntrad::ini();
    zuntrad2::ini();
    zunloc::ini();
    late = LateBound{};
    ini();
    zungl.colval.clear();
    zungl.ls_alt.clear();
    zungl.ctvnivel = host::CTV_QUALITAT;
  }
  ~DoubtfulTest() override {
    late = LateBound{};
    zuntrad::late = zuntrad::LateBound{};
  }

  // A fresh document ("[word]" marks the current word) with the window and
  // the current word's fields on the cursor.
  void Load(std::string_view text) {
    host_.ui().Reset();
    host_.Load(text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  const std::vector<testing_host::Shown>& Shown() { return host_.ui().shown(); }

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

// --- The table and its dispatch ---

TEST_F(DoubtfulTest, TheEntryOfTheWordNamesTheProcedure) {
  const struct {
    std::string_view text, want;
    bool answer;
  } kCases[] = {
      {"el [vol]", "el [vuelo]", SI},        // 1a
      {"es [sol]", "es [solo]", SI},          // 1
      {"casa [baix]", "casa [bajo]", SI},     // 4
      {"la [Pau]", "la [Pau]", SI},           // 2
      {"la [pau]", "la [paz]", SI},
      {"casa [mentre]", "casa [mientras]", SI},  // 5
      {"y [mentre]", "y [mientras]", SI},
      {"[mentre]", "en [tanto]", SI},             // several words, the cursor on the last
      {"el [Vol]", "el [Vuelo]", SI},             // in the word's letter case
      {"[casa]", "[casa]", NO},                   // no entry
      {"[cinc]", "[cinc]", NO},                   // 5a, 5b and 99 are not dispatched
      {"[nou]", "[nou]", NO},
      {"[mayus]", "[mayus]", NO},                 // 1A is not 1a
      {"[vol-ho]", "[vol-ho]", NO},               // a verb and its pronouns: not looked up
      {"[vol'l]", "[vol'l]", NO},
      {"[anticonstitucionalmentexx]", "[largo]", SI},                     // 25 letters: the key itself
      {"[anticonstitucionalmentexxy]", "[anticonstitucionalmentexxy]", NO},  // longer: not that entry
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TriRePalDu());
    EXPECT_EQ(c.want, host_.Render(true));
    EXPECT_TRUE(Shown().empty());
  }
}

TEST_F(DoubtfulTest, AltCanviarPutsTheVerbFirstAndARowWithoutItEndsTheRun) {
  const struct {
    std::string_view word, first;
  } kCases[] = {
      {"flag0", "1.nom [substantiu]"}, {"flag1", "1.nom [substantiu]"}, {"flag2", "1.nom [substantiu]"},
      {"flag3", "1.verb [verb]"},      {"flag4", "1.verb [verb]"},
      {"flag5", "1.verb [verb]"},  // the text "0" is no empty text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    Load("ya [" + std::string(c.word) + "]");
    EXPECT_EQ(SI, TriRePalDu());
    ASSERT_EQ(1u, Shown().size());
    ASSERT_EQ(2u, Shown()[0].ls_alt.size());
    EXPECT_EQ(c.first, Shown()[0].ls_alt[0]);
  }
  Load("ya [roto]");
  EXPECT_THROW(TriRePalDu(), host::KeyError);
  // An adverb of degree grades the noun or adjective reading, unasked
  // (muy malo, never muy doliendo).
  for (const std::string_view text : {"muy [flag3]", "tan [flag3]"}) {
    SCOPED_TRACE(text);
    Load(text);
    EXPECT_EQ(SI, TriRePalDu());
    EXPECT_EQ(std::string(text.substr(0, 4)) + "[nom]", host_.Render(true));
    EXPECT_TRUE(Shown().empty());
  }
}

TEST_F(DoubtfulTest, TheFirstPassOffersAWordWithoutARuleOfItsOwn) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"el vol", "el vuelo"},
      {"lo vol", "lo quiere"},
      {"es llibre", "el llibre"},  // no entry: left to dictionary translation, es before its noun the article
      {"es molt", "es mucho"},   // molt ending its clause: its own rule's adverb of quantity
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    zuntrad::Trad();
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(DoubtfulTest, TheVerbHookChoosesNothing) {
  Load("[vol]");
  EXPECT_EQ(NO, TriRePalDuVb("vol", "PRI3"));
  EXPECT_EQ("[vol]", host_.Render(true));
}

// --- Rule 1 and noun or verb ---

TEST_F(DoubtfulTest, RuleOneTakesTheSecondReadingAfterAnAuxiliaryOrACopula) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"es [sol]", "es solo"},      {"está [sol]", "está solo"}, {"ha [sol]", "ha solo"},
      {"canta [sol]", "canta sol"},  // another verb
      {"el [sol]", "el sol"},       {"[sol]", "sol"},            // no word before
      {"es [SOL]", "es SOLO"},
      {"es [sola]", "es sola"},  // an empty second reading
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TriRePalDu());
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(DoubtfulTest, NounOrVerbByTheWordsBefore) {
  using Fn = bool (*)(std::string_view, std::string_view, bool);
  const struct {
    Fn rule;
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {TriRePalDu1a, "la [vol]", "la vuelo", false},       // an article
      {TriRePalDu1a, "un [vol]", "un vuelo", false},       // a determiner
      {TriRePalDu1a, "de [vol]", "de vuelo", false},       // a preposition
      {TriRePalDu1a, "del [vol]", "del vuelo", false},     // 1a: del whatever its class
      {TriRePalDu1b, "del [vol]", "del quiere", true},  // 1b: del only by its class
      {TriRePalDu1a, "un largo [vol]", "un largo vuelo", false},  // an adjective after a determiner
      {TriRePalDu1a, "el cantado [vol]", "el cantado vuelo", false},  // a participle after one
      {TriRePalDu1a, "el tocado [vol]", "el tocado quiere", true},    // but a noun that is one too
      {TriRePalDu1a, "muy largo [vol]", "muy largo quiere", true},
      {TriRePalDu1a, "lo [vol]", "lo quiere", false},      // a pronoun of the list
      {TriRePalDu1a, "yo [vol]", "yo quiere", false},
      {TriRePalDu1b, "yo [vol]", "yo quiere", true},  // not in 1b's list
      {TriRePalDu1b, "se [vol]", "se quiere", false},
      {TriRePalDu1b, "él [vol]", "él quiere", false},
      {TriRePalDu1c, "tú [vol]", "tú quiere", false},
      {TriRePalDu1c, "los [vol]", "los vuelo", false},     // the class before the list
      {TriRePalDu1d, "tras [vol]", "tras quiere", true},  // a preposition only in the low bits
      {TriRePalDu1a, "[vol]", "quiere", true},     // nothing before
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, c.rule("vuelo", "quiere", true));
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.asked ? 1u : 0u, Shown().size());
  }
}

// --- Proper or common, adjective or verb, by position ---

TEST_F(DoubtfulTest, ProperOrCommonByTheCapital) {
  const struct {
    std::string_view text, want, first, second;  // the entries of the question, "" unasked
  } kCases[] = {
      {"la [Pau]", "la Pau", "", ""},  // a capital mid-sentence: the proper noun
      {"la [pau]", "la paz", "", ""},
      {"? [Pau]", "? Pau", "", ""},    // only a full stop begins a sentence here
      {"la [7a]", "la pau", "", ""},   // a first character without case counts as a capital
      // small letters at the start of the text too: the common noun
      {"[pau]", "paz", "", ""},
      // a capital there tells nothing: asked, alt1 proposed
      {"[Pau]", "Pau", "1.Pau [nom propi]", "2.Paz [nom comú]"},
      {". [Pau]", ". Pau", "1.Pau [nom propi]", "2.Paz [nom comú]"},
      {"la [PAU]", "la PAU", "1.PAU [nom propi]", "2.PAZ [nom comú]"},  // all in capitals
      // first in a quotation that opens a sentence, not in one inside it
      {"va dir : « [Pau]", "va dir : « Pau", "1.Pau [nom propi]", "2.Paz [nom comú]"},
      {"la « [Pau]", "la « Pau", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TriRePalDu2("Pau", "paz"));
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(c.first.empty() ? 0u : 1u, Shown().size());
    if (!c.first.empty()) {
      ASSERT_EQ(2u, Shown()[0].ls_alt.size());
      EXPECT_EQ(c.first, Shown()[0].ls_alt[0]);
      EXPECT_EQ(c.second, Shown()[0].ls_alt[1]);
    }
  }
}

TEST_F(DoubtfulTest, AnAnswerIsWrittenAsGivenAndTheListIsTheQuestionsOwn) {
  zungl.ls_alt = {"1.left [over]", "2.from [before]"};
  Load("[PAU]");
  host_.ui().Queue({"Paz"});
  EXPECT_EQ(SI, TriRePalDu2("Pau", "paz"));
  EXPECT_EQ("Paz", host_.Render());  // not put into the word's capitals
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ(2u, Shown()[0].ls_alt.size());
  EXPECT_EQ("1.PAU [nom propi]", Shown()[0].ls_alt[0]);
}

TEST_F(DoubtfulTest, AdjectiveOrVerbByTheWordsBefore) {
  using Fn = bool (*)(std::string_view, std::string_view, bool);
  const struct {
    Fn rule;
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {TriRePalDu3a, "casa [sec]", "casa seco", false},       // a noun
      {TriRePalDu3b, "casa [sec]", "casa seca", true},        // 3b: not after a noun
      {TriRePalDu3b, "un [sec]", "un seco", false},           // a determiner
      {TriRePalDu3a, "está [sec]", "está seco", false},       // a copula
      {TriRePalDu3d, "es [sec]", "es seco", false},
      {TriRePalDu3c, "está muy [sec]", "está muy seco", false},  // a copula and an adverb
      {TriRePalDu3a, "del [sec]", "del seco", false},         // 3a: del
      {TriRePalDu3c, "del [sec]", "del seco", true},   // 3c: del only by its class
      {TriRePalDu3a, "lo [sec]", "lo seca", false},           // a pronoun
      {TriRePalDu3b, "se [sec]", "se seca", false},
      {TriRePalDu3a, "se [sec]", "se seca", true},            // not in 3a's list
      {TriRePalDu3a, "[sec]", "seca", true},
      {TriRePalDu3c, "[sec]", "seco", true},                  // 3c proposes the adjective
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, c.rule("seco", "seca", true));
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(c.asked ? 1u : 0u, Shown().size());
    if (c.asked) {
      EXPECT_EQ(c.rule == TriRePalDu3c ? "1.seco [adjectiu]" : "1.seca [verb]", Shown()[0].ls_alt[0]);
    }
  }
}

TEST_F(DoubtfulTest, RulesFourAndFiveReadTheWordBefore) {
  using Fn = bool (*)(std::string_view, std::string_view);
  const struct {
    Fn rule;
    std::string_view text, want;
  } kCases[] = {
      {TriRePalDu4, "casa [x]", "casa uno"},  {TriRePalDu4, "largo [x]", "largo dos"},
      {TriRePalDu4, "[x]", "dos"},
      {TriRePalDu5, "canta [x]", "canta dos"},  // a verb
      {TriRePalDu5, "es [x]", "es uno"},        // but ser
      {TriRePalDu5, ", [x]", ", dos"},          {TriRePalDu5, "; [x]", "; dos"},
      {TriRePalDu5, "? [x]", "? uno"},          {TriRePalDu5, "casa [x]", "casa uno"},
      {TriRePalDu5, "[x]", "dos"},              // the start of the text
      {TriRePalDu5a, "canta [x]", "canta uno"}, {TriRePalDu5b, "es [x]", "es dos"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, c.rule("uno", "dos"));
    EXPECT_EQ(c.want, host_.Render());
  }
  Load("[x]");
  EXPECT_EQ(SI, TriRePalDu99("uno"));
  EXPECT_EQ("uno", host_.Render());
}

TEST_F(DoubtfulTest, RuleSevenTakesTheCapitalTheNounOrAsks) {
  const struct {
    std::string_view text, want;
    bool asked;
  } kCases[] = {
      {"la [Vetlla]", "la Vetlla", false},  {"la [vetlla]", "la vela", false},
      {"canta [vetlla]", "canta vela", false}, {"un largo [vetlla]", "un largo vela", false},
      {"se [vetlla]", "se vela", false},    {"él [vetlla]", "él vela", false},
      {"y [vetlla]", "y vela", true},       // the noun proposed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(SI, TriRePalDu());
    EXPECT_EQ(c.want, host_.Render());
    ASSERT_EQ(c.asked ? 1u : 0u, Shown().size());
    if (c.asked) {
      EXPECT_EQ((std::vector<std::string>{"1.vela [substantiu]", "2.vigila [verb]"}), Shown()[0].ls_alt);
    }
  }
}

TEST_F(DoubtfulTest, RuleTenAlwaysAsksAndGlossesTheVerbs) {
  Load("y [Queda]");
  host_.ui().Queue({"Se queda"});
  EXPECT_EQ(SI, TriRePalDu());
  EXPECT_EQ("y Se [queda]", host_.Render(true));  // several words, the cursor on the last
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ("Queda", Shown()[0].tx_pal);
  EXPECT_EQ((std::vector<std::string>{"1.Queda [del verb 'quedar']", "2.Se queda [del verb 'quedar']",
                                      "3.Toque []"}),
            Shown()[0].ls_alt);
  Load("[x]");
  EXPECT_EQ(SI, TriRePalDu10("casa", "cantado"));
  ASSERT_EQ(1u, Shown().size());
  EXPECT_EQ((std::vector<std::string>{"1.casa []", "2.cantado [del verb 'cantar']"}), Shown()[0].ls_alt);
  EXPECT_EQ("casa", host_.Render());
}

}  // namespace
}  // namespace zuntradi
