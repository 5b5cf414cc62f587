/*
 * Sets up and tears down the small dictionary behind the second-pass tests and runs one rule on
 * one line of text. The tables link by number: kOriFlex gives a Catalan form its IdOri, kMetaBas
 * ties that to an IdMeta and a part of speech, and kMetaFlex gives the Spanish forms of the
 * IdMeta, with kVbModCas adding verb endings. The tables are built before the modules are
 * initialised, and the bindings are dropped before the tables go. Text and cursor reach a rule
 * through global state, so the steps in Apply have to stay in their order.
 */
#include "spanish_fixture.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad2/bindings.h"
#include "zuntradi/bindings.h"

namespace zuntrad2i::testing {
namespace {

// Endings of the Spanish verbs, found by the ModelVb of kMetaBas. The INF ending is the tail of
// the infinitives that use the model, so another form comes from swapping it: ver (model 4) less
// er leaves v, and PRI1 eo makes veo; mirar (model 1) less ar leaves mir, and PPS3 ó makes miró. A
// new verb needs an infinitive that ends in the INF of its model.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PRI6', 'Termin': 'an'}
{'Model': 1, 'Persona': 'PPS3', 'Termin': 'ó'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'ado'}
{'Model': 1, 'Persona': 'PART2', 'Termin': 'ada'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 2, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'er'}
{'Model': 4, 'Persona': 'PRI1', 'Termin': 'eo'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 4, 'Persona': 'PPS1', 'Termin': 'i'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'á'}
)";

// Catalan forms. One IdOri groups the forms of a word, and the same spelling may stand under two
// values of Flexio: exactes is masculine and feminine plural, and fi is masculine and feminine
// singular, so such a word does not settle the gender by itself.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 200, 'Flexio': FLX_MSIN, 'VeuOri': 'nen'}
{'IdOri': 200, 'Flexio': FLX_MPLU, 'VeuOri': 'nens'}
{'IdOri': 201, 'Flexio': FLX_FSIN, 'VeuOri': 'nena'}
{'IdOri': 202, 'Flexio': 0, 'VeuOri': 'Joan'}
{'IdOri': 203, 'Flexio': FLX_MSIN, 'VeuOri': 'parc'}
{'IdOri': 204, 'Flexio': FLX_MSIN, 'VeuOri': 'fàcil'}
{'IdOri': 205, 'Flexio': FLX_FSIN, 'VeuOri': 'ràpida'}
{'IdOri': 205, 'Flexio': FLX_FPLU, 'VeuOri': 'ràpides'}
{'IdOri': 206, 'Flexio': FLX_MSIN, 'VeuOri': 'lent'}
{'IdOri': 206, 'Flexio': FLX_FSIN, 'VeuOri': 'lenta'}
{'IdOri': 207, 'Flexio': FLX_FSIN, 'VeuOri': 'icona'}
{'IdOri': 207, 'Flexio': FLX_FPLU, 'VeuOri': 'icones'}
{'IdOri': 208, 'Flexio': FLX_MSIN, 'VeuOri': 'senyal'}
{'IdOri': 209, 'Flexio': FLX_MPLU, 'VeuOri': 'exactes'}
{'IdOri': 209, 'Flexio': FLX_FPLU, 'VeuOri': 'exactes'}
{'IdOri': 210, 'Flexio': FLX_FSIN, 'VeuOri': 'mirada'}
{'IdOri': 211, 'Flexio': FLX_FSIN, 'VeuOri': 'anàlisi'}
{'IdOri': 211, 'Flexio': FLX_FPLU, 'VeuOri': 'anàlisis'}
{'IdOri': 212, 'Flexio': FLX_MSIN, 'VeuOri': 'fi'}
{'IdOri': 212, 'Flexio': FLX_FSIN, 'VeuOri': 'fi'}
)";

// IdOri 0 marks a word with a Spanish side only, since no row of kOriFlex has that number. For the
// others the chain runs from nens to IdOri 200, to IdMeta 20, to niños. The PART_ names, like the
// FLX_ names in the other tables, are plain text inside a raw string, so the compiler does not
// catch a misspelt one.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_DET}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4, 'TipoVb': 0}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 0}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_VERBCOPU, 'ModelVb': 5, 'TipoVb': 0}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 0}
{'IdMeta': 20, 'IdOri': 200, 'Part': PART_SUBSPERS}
{'IdMeta': 21, 'IdOri': 201, 'Part': PART_SUBSPERS}
{'IdMeta': 22, 'IdOri': 202, 'Part': PART_NOMPR}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_NOMPR}
{'IdMeta': 24, 'IdOri': 203, 'Part': PART_SUBS}
{'IdMeta': 30, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 31, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 32, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 33, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 34, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 35, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 36, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 37, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 38, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 39, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 40, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 41, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 42, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 43, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 44, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 45, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 50, 'IdOri': 204, 'Part': PART_ADJ}
{'IdMeta': 51, 'IdOri': 205, 'Part': PART_ADJ}
{'IdMeta': 52, 'IdOri': 206, 'Part': PART_ADJ}
{'IdMeta': 53, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 54, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 55, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 60, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 75, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 76, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 77, 'IdOri': 207, 'Part': PART_SUBS}
{'IdMeta': 78, 'IdOri': 208, 'Part': PART_SUBS}
{'IdMeta': 79, 'IdOri': 209, 'Part': PART_ADJ}
{'IdMeta': 80, 'IdOri': 210, 'Part': PART_ADJ}
{'IdMeta': 81, 'IdOri': 211, 'Part': PART_SUBS}
{'IdMeta': 82, 'IdOri': 212, 'Part': PART_SUBS}
{'IdMeta': 61, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 62, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 63, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 64, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 65, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 66, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 67, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 68, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 69, 'IdOri': 0, 'Part': PART_PRON}
{'IdMeta': 70, 'IdOri': 0, 'Part': PART_PRON}
)";

// Spanish forms; verbs appear here as infinitives. Gender can change on the way: icona is feminine
// but icono masculine, senyal masculine but señal feminine, so words around them must agree anew.
// The nouns also cover sound rules of Spanish: y becomes e before iglesia or hígado but stays
// before hielo, o becomes u before hotel or óvalo, and feminine arma takes el in the singular. The
// noun orden has two IdMeta, 44 and 45, one for each gender.
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'los'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'las'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'este'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'esta'}
{'IdMeta': 10, 'Flexio': 0, 'Veu': 'ver'}
{'IdMeta': 11, 'Flexio': 0, 'Veu': 'ayudar'}
{'IdMeta': 12, 'Flexio': 0, 'Veu': 'mirar'}
{'IdMeta': 13, 'Flexio': 0, 'Veu': 'dar'}
{'IdMeta': 14, 'Flexio': 0, 'Veu': 'escribir'}
{'IdMeta': 15, 'Flexio': 0, 'Veu': 'imitar'}
{'IdMeta': 16, 'Flexio': 0, 'Veu': 'estar'}
{'IdMeta': 17, 'Flexio': 0, 'Veu': 'echar'}
{'IdMeta': 20, 'Flexio': FLX_MSIN, 'Veu': 'niño'}
{'IdMeta': 20, 'Flexio': FLX_MPLU, 'Veu': 'niños'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'niña'}
{'IdMeta': 22, 'Flexio': 0, 'Veu': 'Juan'}
{'IdMeta': 23, 'Flexio': 0, 'Veu': 'Isabel'}
{'IdMeta': 24, 'Flexio': FLX_MSIN, 'Veu': 'parque'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'cine'}
{'IdMeta': 31, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 32, 'Flexio': FLX_MSIN, 'Veu': 'hiato'}
{'IdMeta': 33, 'Flexio': FLX_MSIN, 'Veu': 'hielo'}
{'IdMeta': 34, 'Flexio': FLX_MSIN, 'Veu': 'hombre'}
{'IdMeta': 35, 'Flexio': FLX_MSIN, 'Veu': 'hotel'}
{'IdMeta': 36, 'Flexio': FLX_MSIN, 'Veu': 'hígado'}
{'IdMeta': 37, 'Flexio': FLX_FSIN, 'Veu': 'historia'}
{'IdMeta': 38, 'Flexio': FLX_FSIN, 'Veu': 'iglesia'}
{'IdMeta': 39, 'Flexio': FLX_MSIN, 'Veu': 'libro'}
{'IdMeta': 40, 'Flexio': FLX_MSIN, 'Veu': 'yeso'}
{'IdMeta': 41, 'Flexio': FLX_MSIN, 'Veu': 'ídolo'}
{'IdMeta': 42, 'Flexio': FLX_MSIN, 'Veu': 'óvalo'}
{'IdMeta': 43, 'Flexio': FLX_FSIN, 'Veu': 'arma'}
{'IdMeta': 44, 'Flexio': FLX_MSIN, 'Veu': 'orden'}
{'IdMeta': 45, 'Flexio': FLX_FSIN, 'Veu': 'orden'}
{'IdMeta': 50, 'Flexio': FLX_MSIN, 'Veu': 'fácil'}
{'IdMeta': 51, 'Flexio': FLX_MSIN, 'Veu': 'rápido'}
{'IdMeta': 51, 'Flexio': FLX_FSIN, 'Veu': 'rápida'}
{'IdMeta': 51, 'Flexio': FLX_FPLU, 'Veu': 'rápidas'}
{'IdMeta': 52, 'Flexio': FLX_MSIN, 'Veu': 'lento'}
{'IdMeta': 52, 'Flexio': FLX_FSIN, 'Veu': 'lenta'}
{'IdMeta': 53, 'Flexio': FLX_MSIN, 'Veu': 'bonito'}
{'IdMeta': 54, 'Flexio': FLX_MSIN, 'Veu': 'otro'}
{'IdMeta': 55, 'Flexio': FLX_MPLU, 'Veu': 'todos'}
{'IdMeta': 60, 'Flexio': 0, 'Veu': 'mucho'}
{'IdMeta': 75, 'Flexio': 0, 'Veu': 'rápidamente'}
{'IdMeta': 76, 'Flexio': FLX_FSIN, 'Veu': 'ayuda'}
{'IdMeta': 77, 'Flexio': FLX_MSIN, 'Veu': 'icono'}
{'IdMeta': 77, 'Flexio': FLX_MPLU, 'Veu': 'iconos'}
{'IdMeta': 78, 'Flexio': FLX_FSIN, 'Veu': 'señal'}
{'IdMeta': 79, 'Flexio': FLX_MPLU, 'Veu': 'exactos'}
{'IdMeta': 79, 'Flexio': FLX_FPLU, 'Veu': 'exactas'}
{'IdMeta': 81, 'Flexio': FLX_MSIN, 'Veu': 'análisis'}
{'IdMeta': 81, 'Flexio': FLX_MPLU, 'Veu': 'análisis'}
{'IdMeta': 82, 'Flexio': FLX_MSIN, 'Veu': 'fin'}
{'IdMeta': 61, 'Flexio': 0, 'Veu': 'a'}
{'IdMeta': 62, 'Flexio': 0, 'Veu': 'de'}
{'IdMeta': 63, 'Flexio': 0, 'Veu': 'en'}
{'IdMeta': 64, 'Flexio': 0, 'Veu': 'para'}
{'IdMeta': 65, 'Flexio': 0, 'Veu': 'o'}
{'IdMeta': 66, 'Flexio': 0, 'Veu': 'y'}
{'IdMeta': 67, 'Flexio': 0, 'Veu': 'le'}
{'IdMeta': 68, 'Flexio': 0, 'Veu': 'lo'}
{'IdMeta': 69, 'Flexio': 0, 'Veu': 'os'}
{'IdMeta': 70, 'Flexio': 0, 'Veu': 'se'}
)";

// PaClau is in lower case even for a name: juan here, Juan in kMetaFlex.
constexpr std::string_view kRegles = R"(
{'PaClau': 'ayudar', 'Regla': 'vi1'}
{'PaClau': 'juan', 'Regla': 'ant'}
{'PaClau': 'ver', 'Regla': 'vi1'}
)";

// VeuCorr is what the second pass writes; a row with VeuMeta alone, li ho, belongs to the first
// pass. The group os vos needs its own row beside vos: correcting just the second word would leave
// os os.
constexpr std::string_view kPronErr = R"(
{'Veu': 'en', 'Pos': 32, 'VeuCorr': ''}
{'Veu': 'hi', 'Pos': 32, 'VeuCorr': ''}
{'Veu': 'le lo', 'Pos': 32, 'VeuCorr': 'se lo'}
{'Veu': 'li ho', 'Pos': 32, 'VeuMeta': 'se lo'}
{'Veu': 'os vos', 'Pos': 32, 'VeuCorr': 'os'}
{'Veu': 'vos', 'Pos': 32, 'VeuCorr': 'os'}
)";

// A word of the user's own dictionary.
constexpr std::string_view kPersonal = "{'VeuPersonal': 'imitó'}\n";

}  // namespace

// The tables are a member, so they are complete before the body below starts to initialise the
// modules.
SpanishDictionary::SpanishDictionary()
    : tables_({{"d_vbmodcas_ModelPersona", kVbModCas},
               {"i_oriflex_IdOriFlex", kOriFlex},
               {"i_metabas_IdMeta", kMetaBas},
               {"i_metaflex_IdMetaFlex", kMetaFlex},
               {"i_regles_PaClauRegla", kRegles},
               {"i_pronerr_VeuPos", kPronErr},
               {"p_personal_VeuPersonal", kPersonal}},
              host::zungl.dtrvalcas) {
  zungen::ini();
  zuncorr::ini();
  // Hooks set during an earlier test live in a global, so they are cleared first. Clearing comes
  // before ini(), which leaves in place whatever ini() binds.
  zuntrad::late = zuntrad::LateBound{};
  zuntrad::ini();
  zuntrad2::ini();
  zunloc::ini();
  zuntradi::late = zuntradi::LateBound{};
  zuntradi::ini();
  // Another global that outlives a test; values from the test before must not leak into this one.
  host::zungl.colval.clear();
}

// The body of a destructor runs before the members are destroyed, so the late bindings are gone
// while the tables still exist. They are reset in the reverse of the order in which the
// constructor prepared them.
SpanishDictionary::~SpanishDictionary() {
  zuntradi::late = zuntradi::LateBound{};
  zuntrad::late = zuntrad::LateBound{};
}

// A rule takes no arguments and returns nothing, so its effect shows only in the rendered text.
// With Tr2iPronoms and the row le lo, for instance, "ya le lo [da]" is expected back as "ya se lo
// [da]".
std::string SecondPassTest::Apply(void (*rule)(), std::string_view text) {
  host_.Load(text);
  // The window is filled around the current word, so the text has to be loaded and the cursor read
  // before CoInfCompl, and all three before the rule.
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  rule();
  return host_.Render(true);
}

}  // namespace zuntrad2i::testing
