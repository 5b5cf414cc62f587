// The first-pass rules for "a", "al" and "de" and the personal direct-object
// test, on a small dictionary of their own.  The words before the cursor of a
// loaded text are Catalan (already translated), the cursor word and the
// words after it Spanish.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dictionary_fixture.h"
#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"
#include "test_host.h"
#include "utf8.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_slash.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// Spanish models: 1 -ar (INF PRI1 PRI3 PRI6 PART1 GER), 2 haber, 3 ser.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ando'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'haber'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'es'}
)";

// Catalan models: 1 -ar (INF PRI1 PRI3 PRI6 PART1), 2 haver, 3 ser.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'en'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'haver'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ser'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'és'}
)";

constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'felicitar'}
{'IdOri': 101, 'Flexio': 0, 'VeuOri': 'besar'}
{'IdOri': 102, 'Flexio': 0, 'VeuOri': 'mirar'}
{'IdOri': 103, 'Flexio': 0, 'VeuOri': 'haber'}
{'IdOri': 104, 'Flexio': 0, 'VeuOri': 'ser'}
{'IdOri': 105, 'Flexio': 0, 'VeuOri': 'llegar'}
{'IdOri': 106, 'Flexio': 0, 'VeuOri': 'hablar'}
{'IdOri': 107, 'Flexio': 0, 'VeuOri': 'dudar'}
{'IdOri': 108, 'Flexio': 0, 'VeuOri': 'necesitar'}
{'IdOri': 120, 'Flexio': FLX_MSIN, 'VeuOri': 'niño'}
{'IdOri': 120, 'Flexio': FLX_MPLU, 'VeuOri': 'niños'}
{'IdOri': 121, 'Flexio': FLX_MSIN, 'VeuOri': 'hombre'}
{'IdOri': 122, 'Flexio': FLX_FSIN, 'VeuOri': 'casa'}
{'IdOri': 123, 'Flexio': FLX_MSIN, 'VeuOri': 'libro'}
{'IdOri': 124, 'Flexio': FLX_FSIN, 'VeuOri': 'idea'}
{'IdOri': 125, 'Flexio': 0, 'VeuOri': 'Juan'}
{'IdOri': 126, 'Flexio': FLX_MSIN, 'VeuOri': 'director'}
{'IdOri': 127, 'Flexio': FLX_MSIN, 'VeuOri': 'joven'}
{'IdOri': 128, 'Flexio': FLX_MSIN, 'VeuOri': 'actor'}
{'IdOri': 130, 'Flexio': FLX_MSIN, 'VeuOri': 'el'}
{'IdOri': 130, 'Flexio': FLX_MPLU, 'VeuOri': 'los'}
{'IdOri': 131, 'Flexio': FLX_FSIN, 'VeuOri': 'la'}
{'IdOri': 131, 'Flexio': FLX_FPLU, 'VeuOri': 'las'}
{'IdOri': 132, 'Flexio': 0, 'VeuOri': 'que'}
{'IdOri': 133, 'Flexio': 0, 'VeuOri': 'a'}
{'IdOri': 134, 'Flexio': 0, 'VeuOri': 'de'}
{'IdOri': 135, 'Flexio': 0, 'VeuOri': 'mucho'}
{'IdOri': 137, 'Flexio': FLX_MSIN, 'VeuOri': 'viejo'}
{'IdOri': 137, 'Flexio': FLX_MPLU, 'VeuOri': 'viejos'}
{'IdOri': 138, 'Flexio': FLX_MSIN, 'VeuOri': 'aquel'}
{'IdOri': 139, 'Flexio': FLX_MSIN, 'VeuOri': 'otro'}
{'IdOri': 139, 'Flexio': FLX_FSIN, 'VeuOri': 'otra'}
{'IdOri': 140, 'Flexio': 0, 'VeuOri': 'se'}
{'IdOri': 142, 'Flexio': FLX_MSIN, 'VeuOri': 'lo'}
)";

// TipoVb: verb group 1 option 1 (the object is a person) is 1; group 4
// option 2 (a complement with "de") is 128.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 200, 'IdOri': 100, 'Part': PART_VERB, 'TipoVb': 1, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 201, 'IdOri': 101, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 202, 'IdOri': 102, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 203, 'IdOri': 103, 'Part': PART_VERB, 'ModelVb': 2, 'ModelVbOri': 2, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 204, 'IdOri': 104, 'Part': PART_VERB, 'ModelVb': 3, 'ModelVbOri': 3, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 205, 'IdOri': 105, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 206, 'IdOri': 106, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 207, 'IdOri': 107, 'Part': PART_VERB, 'TipoVb': 128, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 208, 'IdOri': 108, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 220, 'IdOri': 120, 'Part': PART_SUBSPERS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 221, 'IdOri': 121, 'Part': PART_SUBSPERS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 222, 'IdOri': 122, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 223, 'IdOri': 123, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 224, 'IdOri': 124, 'Part': PART_SUBS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 225, 'IdOri': 125, 'Part': PART_NOMPR, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 226, 'IdOri': 126, 'Part': PART_SUBSPERS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 227, 'IdOri': 127, 'Part': PART_SUBSADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 228, 'IdOri': 128, 'Part': PART_SUBSPERS, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 230, 'IdOri': 130, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 231, 'IdOri': 131, 'Part': PART_ART, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 232, 'IdOri': 132, 'Part': PART_CONJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 233, 'IdOri': 133, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 234, 'IdOri': 134, 'Part': PART_PREP, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 235, 'IdOri': 135, 'Part': PART_ADV, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 237, 'IdOri': 137, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 238, 'IdOri': 138, 'Part': PART_DET, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 239, 'IdOri': 139, 'Part': PART_ADJ, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 240, 'IdOri': 140, 'Part': PART_PRFEBLE, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
{'IdMeta': 242, 'IdOri': 142, 'Part': PART_PRON, 'NivellDeLlenguatge': optstandard, 'Registre': optformal}
)";

constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 200, 'Flexio': 0, 'Veu': 'felicitar'}
{'IdMeta': 201, 'Flexio': 0, 'Veu': 'besar'}
{'IdMeta': 202, 'Flexio': 0, 'Veu': 'mirar'}
{'IdMeta': 203, 'Flexio': 0, 'Veu': 'haver'}
{'IdMeta': 204, 'Flexio': 0, 'Veu': 'ser'}
{'IdMeta': 205, 'Flexio': 0, 'Veu': 'arribar'}
{'IdMeta': 206, 'Flexio': 0, 'Veu': 'parlar'}
{'IdMeta': 207, 'Flexio': 0, 'Veu': 'dubtar'}
{'IdMeta': 208, 'Flexio': 0, 'Veu': 'necessitar'}
{'IdMeta': 220, 'Flexio': FLX_MSIN, 'Veu': 'nen'}
{'IdMeta': 220, 'Flexio': FLX_MPLU, 'Veu': 'nens'}
{'IdMeta': 221, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 222, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 223, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 224, 'Flexio': FLX_FSIN, 'Veu': 'idea'}
{'IdMeta': 225, 'Flexio': 0, 'Veu': 'Joan'}
{'IdMeta': 226, 'Flexio': FLX_MSIN, 'Veu': 'director'}
{'IdMeta': 226, 'Flexio': FLX_FSIN, 'Veu': 'directora'}
{'IdMeta': 226, 'Flexio': FLX_MPLU, 'Veu': 'directors'}
{'IdMeta': 226, 'Flexio': FLX_FPLU, 'Veu': 'directores'}
{'IdMeta': 227, 'Flexio': FLX_MSIN, 'Veu': 'jove'}
{'IdMeta': 227, 'Flexio': FLX_FSIN, 'Veu': 'jove'}
{'IdMeta': 228, 'Flexio': FLX_MSIN, 'Veu': 'actor'}
{'IdMeta': 228, 'Flexio': FLX_FSIN, 'Veu': 'actriu'}
{'IdMeta': 298, 'Flexio': FLX_MSIN, 'Veu': 'fort'}
{'IdMeta': 299, 'Flexio': FLX_MSIN, 'Veu': 'afectat'}
{'IdMeta': 299, 'Flexio': FLX_MPLU, 'Veu': 'afectats'}
{'IdMeta': 230, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 230, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 231, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 231, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 232, 'Flexio': 0, 'Veu': 'que'}
{'IdMeta': 233, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 234, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 235, 'Flexio': 0, 'Veu': 'molt'}
{'IdMeta': 237, 'Flexio': FLX_MSIN, 'Veu': 'vell'}
{'IdMeta': 237, 'Flexio': FLX_FSIN, 'Veu': 'vella'}
{'IdMeta': 237, 'Flexio': FLX_MPLU, 'Veu': 'vells'}
{'IdMeta': 238, 'Flexio': FLX_MSIN, 'Veu': 'aquell'}
{'IdMeta': 239, 'Flexio': FLX_MSIN, 'Veu': 'altre'}
{'IdMeta': 239, 'Flexio': FLX_FSIN, 'Veu': 'altra'}
{'IdMeta': 240, 'Flexio': 0, 'Veu': 'es'}
{'IdMeta': 242, 'Flexio': 0, 'Veu': 'ho'}
)";

// besar (Catalan) drops the "a" of its object; llegar (Spanish) governs
// "a", hablar "de".
constexpr std::string_view kRules = R"(
{'PaClau': 'besar', 'Regla': 'v1'}
{'PaClau': 'hablar', 'Regla': 'cs2'}
{'PaClau': 'llegar', 'Regla': 'cs1'}
)";

class ADeRulesTest : public ::testing::Test {
 protected:
  ADeRulesTest()
      : tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
                 {"d_vbmodval_ModelPersona", kVbModVal},
                 {"d_oriflex_IdOriFlex", kOriFlex},
                 {"d_metabas_IdMeta", kMetaBas},
                 {"d_metaflex_IdMetaFlex", kMetaFlex},
                 {"d_regles_PaClauRegla", kRules}}) {
    testing::StartTranslating();
    zungl.modalitat = "c";
    zungl.optdemostra = false;
  }
  ~ADeRulesTest() override {
    late = LateBound{};
    zungl.modalitat.clear();
    zungl.optdemostra = false;
  }

  // Loads `text` ("[word]" marks the cursor) with both windows around it.
  void Load(std::string_view text) {
    host_.Load(text);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  std::string Rendered() const { return host_.Render(true); }
  std::string Translated(std::string_view text) {
    host_.Load(text);
    Trad();
    return host_.Render();
  }

  struct Case {
    std::string text, want;
    bool applied;
  };
  // Each row: the rule's answer and the word list after it, cursor marked.
  void Check(bool (*rule)(), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing_host::Shown(c.text));
      Load(c.text);
      EXPECT_EQ(c.applied, rule());
      EXPECT_EQ(c.want, Rendered());
    }
  }

  testing_host::FixtureTables tables_;
  testing_host::TestHost host_;
};

TEST_F(ADeRulesTest, PersonalObjectNeedsAPersonVerbBeforeAndAPersonAfter) {
  const struct {
    std::string text;
    bool want;
  } kCases[] = {
      {"[a] Juan", NO},                      // nothing before
      {"felicito [a] Juan", SI},             // a person verb and a name (kept with its capital)
      {"felicito [a] Pepe", NO},             // a name the dictionary lacks
      {"felicito [a] los niños", SI},        // the article passed over
      {"felicito [a] los viejos niños", SI}, // and an adjective
      {"felicito [a] los viejos viejos niños", SI},         // the noun fourth after
      {"felicito [a] los viejos viejos viejos niños", NO},  // fifth: out of reach
      {"felicito [a] la casa", NO},          // a noun, not a person
      {"miro [a] Juan", NO},                 // a verb of another group
      {"felicito [a] llegar", NO},           // a verb after
      {"ha felicitat [a] Juan", SI},         // the participle after haver
      {"és felicitat [a] Juan", NO},         // after ser: the passive
      {"felicito molt [a] Juan", SI},        // adverbs between
      {"felicito molt molt [a] Juan", SI},
      {"felicito molt molt molt [a] Juan", NO},  // the verb four back
      // A participle of another verb between is passed over; the noun before
      // it is not, although the participle's analysis came just before.
      {"felicito mirat [a] Juan", SI},
      {"felicito casa mirat [a] Juan", NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    EXPECT_EQ(c.want, TrReCDPers());
    EXPECT_EQ(c.text, Rendered()) << "the test only reads";
  }
}

TEST_F(ADeRulesTest, ADropsBeforeAnObjectAndWritesTheRelative) {
  Check(TrReA, {
      // After a verb that drops it, or before a personal object: "a" goes,
      // the cursor back on the word before.
      {"beso [a] la casa", "[beso] la casa", SI},
      {"beso molt [a] la casa", "beso [molt] la casa", SI},
      {"felicito [a] Juan", "[felicito] Juan", SI},
      {"beso casa [a] la casa", "beso casa [a] la casa", NO},  // a noun between
      // The relative: "qui" after a person, "què" after a thing; the article
      // goes.
      {"home [a] la que", "home a [qui]", SI},
      {"home [a] LA QUE", "home a [QUI]", SI},
      {"Joan , [a] la que", "Joan , a [qui]", SI},
      {"Juan [a] la que", "Juan a [qui]", SI},  // a Spanish name left as written
      {"casa [a] la que", "casa a [què]", SI},
      {"aquell [a] la que", "aquell a [què]", SI},
      {"casa vella [a] la que", "casa vella a [què]", SI},
      {"casa , [a] la que", "casa , [a] la que", NO},  // a comma after a thing
      // "que" directly after "a".
      {"[a] que llega", "a [què] llega", SI},  // a verb that governs "a"
      {"[a] que se llega", "a [què] se llega", SI},
      {"casa [a] que", "casa a [què]", SI},
      {"casa vella [a] que", "casa vella a [què]", SI},
      {"[a] que mira", "[que] mira", SI},  // any other "que": "a" goes
      // "a los" -> "als", capitals as the two words have them.
      {"[a] los niños", "[als] niños", SI},
      {"mira [a] los que", "mira [als] que", SI},
      {"[A] LOS", "[ALS]", SI},
      {"[A] los", "[Als]", SI},
      {"[A] Los", "[Als]", SI},
      {"[a] LOS", "[als]", SI},
      {"[a] la casa", "[a] la casa", NO},
      {"[a]", "[a]", NO},
  });
}

TEST_F(ADeRulesTest, AlBecomesTheArticleTheRelativeOrEn) {
  Check(TrReAl, {
      {"beso [al] niño", "beso [el] niño", SI},
      {"felicito [Al] niño", "felicito [El] niño", SI},
      {"beso [al] que", "beso [el] que", SI},  // the verb first
      {"home [al] que", "home a [qui]", SI},
      {"HOME [AL] QUE", "HOME A [QUI]", SI},
      {"Joan , [al] que", "Joan , a [qui]", SI},
      {"Juan [al] que", "Juan a [qui]", SI},
      {"casa [al] que", "casa a [què]", SI},
      {"casa , [al] que", "casa , a [què]", SI},
      {"[Al] que", "A [què]", SI},
      {"[al] llegar", "[en] llegar", SI},
      {"[Al] llegarlo", "[En] llegarlo", SI},  // with an attached pronoun
      {"[al] llega", "[al] llega", NO},        // a finite form
      {"[al] llegando", "[al] llegando", NO},  // a gerund
      {"beso casa [al] niño", "beso casa [al] niño", NO},
      {"[al]", "[al]", NO},
  });
  zungl.optdemostra = true;
  Check(TrReAl, {{"[al] llegar", "[al] llegar", NO}});
  zungl.modalitat = "v";  // Valencian takes en arribar with either series
  Check(TrReAl, {{"[al] llegar", "[en] llegar", SI}});
}

TEST_F(ADeRulesTest, DeWritesTheRelativeAndTheContractions) {
  Check(TrReDe, {
      // An article and "que" after a noun or a determiner: the article goes.
      {"llibre [de] los que", "llibre de [què]", SI},
      {"llibre [de] LOS QUE", "llibre de [QUÈ]", SI},
      {"aquell [de] la que", "aquell de [què]", SI},
      {"llibre vell [de] los que", "llibre vell de [què]", SI},
      // A verb that governs "de", or one of a "de" complement in a tense of
      // the relative, after "que".
      {"[de] que habla", "de [què] habla", SI},
      {"[de] que se habla", "de [què] se habla", SI},
      {"idea [de] que duda", "idea de [què] duda", SI},
      {"idea [de] que se duda", "idea de [què] se duda", SI},
      {"idea [de] que duda de", "idea [que] duda de", SI},  // its own "de" follows
      // After a verb "que" is the conjunction, which takes no "de", whatever
      // verb follows (the imported tables' tests have the adjectives and
      // adverbs).
      {"miro [de] que habla", "miro [que] habla", SI},
      {"MIRO [DE] QUE habla", "MIRO [QUE] habla", SI},
      // After a conjunction, a second completive joined to the first.
      {"aigua i [de] que mira", "aigua i [que] mira", SI},
      {"aigua o [de] que mira", "aigua o [que] mira", SI},
      {"aigua i [de] que habla", "aigua i de [què] habla", SI},  // the relative of a verb of "de"
      // After a noun, the completive "que": "de" goes.
      {"idea [de] que mira", "idea [que] mira", SI},
      {"llibre vell [de] que mira", "llibre vell de [què] mira", SI},
      // Contractions and elisions, each word in its own letter case.
      {"[de] los niños", "[dels] niños", SI},
      {"[De] los", "[Dels]", SI},  // the capital of a sentence's first word stays
      {"[de] LOS", "[dels]", SI},
      {"[DE] LOS", "[DELS]", SI},
      {"[De] otro", "D'un [altre]", SI},
      {"[de] OTRO", "d'un [ALTRE]", SI},
      {"[de] otra", "d'una [altra]", SI},
      // necessitar takes no "de".
      {"necessito [de] casa", "[necessito] casa", SI},
      {"miro [de] casa", "miro [de] casa", NO},
      {"[de]", "[de]", NO},
  });
}

// "a los" and "de los" contract into the preposition's record, so that the
// contraction keeps the place and the spacing of the preposition: (dels,
// x/dels, with no blank the preposition did not have.
TEST_F(ADeRulesTest, AContractionStandsWhereThePrepositionStood) {
  const struct {
    bool (*rule)();
    std::string text, want;
  } kCases[] = {
      {TrReA, "( [a] los niños", "( [als] niños"},
      {TrReDe, "( [de] los niños", "( [dels] niños"},
      {TrReDe, "x / [De] los", "x / [Dels]"},  // los the last word
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    Load(c.text);
    const long preposition = host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].nordori;
    EXPECT_EQ(SI, c.rule());
    EXPECT_EQ(c.want, Rendered());
    EXPECT_EQ(preposition, host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].nordori);
  }
}

// The forms 'afectat' and 'fort' have no lemma: their feminine is not known.
TEST_F(ADeRulesTest, TheEndingAfterASlashSpellsTheCatalanFeminine) {
  Check(TrReBarraAAs, {
      {"director / [a]", "director / [a]", SI},
      {"directors / [as]", "directors / [es]", SI},
      {"actor / [a]", "actor / [u]", SI},
      {"DIRECTORS / [AS]", "DIRECTORS / [ES]", SI},
      {"jove / [a]", "[jove]", SI},  // the same feminine: the word alone
      {"afectat / [a]", "afectat / [da]", SI},  // ends like a participle
      {"afectats / [as]", "afectats / [des]", SI},
      {"fort / [a]", "fort / [a]", SI},  // a consonant before the t
      {"/ [a]", "/ [a]", SI},            // nothing before the slash
      {"director [a]", "director [a]", NO},
  });
  // The rule for "a" leaves the notation to it.
  Check(TrReA, {{"director / [a] los", "director / [a] los", SI}});
}

TEST_F(ADeRulesTest, WholeRuns) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"felicito a Juan", "felicito Juan"},  // a name is left as written
      {"De los niños", "Dels nens"},
      {"beso al niño", "beso el nen"},
      {"al llegar", "en arribar"},
      {"el libro de los que hablo", "el llibre de què parlo"},
      {"la idea de que miro", "la idea que miro"},
      {"de los niños", "dels nens"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing_host::Shown(c.text));
    EXPECT_EQ(c.want, Translated(c.text));
  }
}

// The verb a rule goes back onto keeps the run's cached translation of its
// own, not that of the removed preposition.
TEST_F(ADeRulesTest, TheVerbBeforeARemovedWordKeepsItsCachedTranslation) {
  for (std::string_view text : {"felicito a Juan", "necesito de casa"}) {
    SCOPED_TRACE(std::string(text));
    zungl.colval.clear();
    Translated(text);
    const std::string verb = text.starts_with("f") ? "felicito" : "necessito";
    const auto it = zungl.colval.find(verb);
    ASSERT_NE(zungl.colval.end(), it);
    EXPECT_EQ(host::Value(text.starts_with("f") ? 200 : 208), (*it->second.first)("IdMeta"));
  }
}

}  // namespace
}  // namespace zuntrad
