/*
 * Builds a small dictionary as text tables and puts the process into a known state for tests that
 * run translation rules on it. The constructor hands the five tables to the table fixture under
 * the names they are looked up by, runs the start-up of the four modules and resets shared
 * globals. After that a test calls Load for each text, which places the cursor and reads the
 * window there; running the rule under test is left to the test. The tables refer to one another
 * by number, so a new word usually needs rows in more than one of them.
 */
#include "catalan_fixture.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad2/bindings.h"
#include "zuntrad2/pending.h"

namespace zuntrad2::testing {

namespace {

// One record per line, keyed by IdMeta, which kMetaFlex repeats for the forms. A nonzero IdOri
// names a row of kOriFlex; ModelVb picks the endings in kVbModVal and ModelVbOri those in
// kVbModCas. The PART_, MAJ_ and VB_ names are plain text inside the string, so the compiler does
// not catch a misspelt one.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_ART, 'ApostrofDe': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_ADJ, 'ApostrofDe': 1}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_SUBS, 'DobleAcc': 1}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_SUBS, 'DobleAcc': 1, 'ApostrofDe': 1}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_DET, 'ApostrofDe': 1}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_DET, 'ApostrofDe': 1}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': VB_GR8, 'ApostrofDe': 0}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4}
{'IdMeta': 15, 'IdOri': 200, 'Part': PART_TOPOFI, 'ApostrofDe': 1, 'ApostrofLa': 1, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 16, 'IdOri': 200, 'Part': PART_TOPHIST, 'ApostrofDe': 1, 'ApostrofLa': 1, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 17, 'IdOri': 201, 'Part': PART_TOPOFI, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 18, 'IdOri': 201, 'Part': PART_TOPHIST, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_TOP, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1, 'ApostrofLa': 1, 'Majuscula': MAJ_SEMPRE}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_SUBS, 'Majuscula': MAJ_MAI}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1, 'Majuscula': MAJ_MAI}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_ADJ, 'ApostrofDe': 1}
{'IdMeta': 26, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 27, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 28, 'IdOri': 210, 'Part': PART_MOTESTR}
{'IdMeta': 29, 'IdOri': 211, 'Part': PART_MOTESTR}
{'IdMeta': 30, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': 1}
{'IdMeta': 31, 'IdOri': 0, 'Part': PART_PRON, 'ComprCon': 1}
{'IdMeta': 32, 'IdOri': 0, 'Part': PART_ADJ, 'ComprCon': 1}
{'IdMeta': 33, 'IdOri': 100, 'Part': PART_VERB, 'ModelVb': 1, 'ModelVbOri': 1}
)";

// One row per inflected form, so an entry has as many rows as forms. Two rows may share a
// spelling: fàcil stands once as masculine and once as feminine, and a search by form finds both.
// FLX_MPLUALT holds a second masculine plural beside FLX_MPLU, as texts beside textos. The
// DobleAcc nouns are stored with the acute accent only (café, anglés).
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 1, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 2, 'Flexio': FLX_MPLU, 'Veu': 'homes'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 3, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'ràpid'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'ràpida'}
{'IdMeta': 4, 'Flexio': FLX_MPLU, 'Veu': 'ràpids'}
{'IdMeta': 4, 'Flexio': FLX_FPLU, 'Veu': 'ràpides'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'fàcil'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'fàcil'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'café'}
{'IdMeta': 6, 'Flexio': FLX_MPLU, 'Veu': 'cafés'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'anglés'}
{'IdMeta': 7, 'Flexio': FLX_MPLU, 'Veu': 'anglesos'}
{'IdMeta': 8, 'Flexio': FLX_MSIN, 'Veu': 'aquest'}
{'IdMeta': 8, 'Flexio': FLX_FSIN, 'Veu': 'aquesta'}
{'IdMeta': 8, 'Flexio': FLX_MPLU, 'Veu': 'aquests'}
{'IdMeta': 8, 'Flexio': FLX_FPLU, 'Veu': 'aquestes'}
{'IdMeta': 9, 'Flexio': FLX_MSIN, 'Veu': 'este'}
{'IdMeta': 9, 'Flexio': FLX_FSIN, 'Veu': 'esta'}
{'IdMeta': 9, 'Flexio': FLX_MPLU, 'Veu': 'estos'}
{'IdMeta': 9, 'Flexio': FLX_FPLU, 'Veu': 'estes'}
{'IdMeta': 10, 'Flexio': FLX_MSIN, 'Veu': 'text'}
{'IdMeta': 10, 'Flexio': FLX_MPLU, 'Veu': 'textos'}
{'IdMeta': 10, 'Flexio': FLX_MPLUALT, 'Veu': 'texts'}
{'IdMeta': 11, 'Flexio': FLX_MSIN, 'Veu': 'impost'}
{'IdMeta': 11, 'Flexio': FLX_MPLU, 'Veu': 'impostos'}
{'IdMeta': 11, 'Flexio': FLX_MPLUALT, 'Veu': 'imposts'}
{'IdMeta': 12, 'Flexio': FLX_MSIN, 'Veu': 'passeig'}
{'IdMeta': 12, 'Flexio': FLX_MPLU, 'Veu': 'passejos'}
{'IdMeta': 12, 'Flexio': FLX_MPLUALT, 'Veu': 'passeigs'}
{'IdMeta': 13, 'Flexio': FLX_NO, 'Veu': 'complir'}
{'IdMeta': 14, 'Flexio': FLX_NO, 'Veu': 'veure'}
{'IdMeta': 15, 'Flexio': FLX_NO, 'Veu': 'orihuela'}
{'IdMeta': 16, 'Flexio': FLX_NO, 'Veu': 'oriola'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'canaria'}
{'IdMeta': 17, 'Flexio': FLX_FPLU, 'Veu': 'canarias'}
{'IdMeta': 18, 'Flexio': FLX_FSIN, 'Veu': 'canària'}
{'IdMeta': 18, 'Flexio': FLX_FPLU, 'Veu': 'canàries'}
{'IdMeta': 19, 'Flexio': FLX_NO, 'Veu': 'barcelona'}
{'IdMeta': 20, 'Flexio': FLX_FSIN, 'Veu': 'europa'}
{'IdMeta': 21, 'Flexio': FLX_MSIN, 'Veu': 'dilluns'}
{'IdMeta': 22, 'Flexio': FLX_MSIN, 'Veu': 'octubre'}
{'IdMeta': 23, 'Flexio': FLX_MSIN, 'Veu': 'consell'}
{'IdMeta': 24, 'Flexio': FLX_MSIN, 'Veu': 'comarcal'}
{'IdMeta': 25, 'Flexio': FLX_MSIN, 'Veu': 'inflamatori'}
{'IdMeta': 25, 'Flexio': FLX_MPLU, 'Veu': 'inflamatoris'}
{'IdMeta': 26, 'Flexio': FLX_MSIN, 'Veu': 'químic'}
{'IdMeta': 27, 'Flexio': FLX_MSIN, 'Veu': 'social'}
{'IdMeta': 28, 'Flexio': FLX_NO, 'Veu': 'software'}
{'IdMeta': 29, 'Flexio': FLX_NO, 'Veu': 'xip'}
{'IdMeta': 30, 'Flexio': FLX_MSIN, 'Veu': 'any'}
{'IdMeta': 31, 'Flexio': FLX_NO, 'Veu': 'li'}
{'IdMeta': 32, 'Flexio': FLX_MSIN, 'Veu': 'blanc'}
{'IdMeta': 32, 'Flexio': FLX_FSIN, 'Veu': 'blanca'}
{'IdMeta': 33, 'Flexio': FLX_NO, 'Veu': 'cantar'}
)";

// The source-language side, reached through IdOri. Two entries may share one row: 200 (orihuela)
// serves both IdMeta 15, the official name, and 16, the historical one, so a rule can move between
// the two names through it. Likewise 201 joins 17 and 18.
constexpr std::string_view kOriFlex = R"(
{'IdOri': 100, 'Flexio': 0, 'VeuOri': 'cantar'}
{'IdOri': 200, 'Flexio': 0, 'VeuOri': 'orihuela'}
{'IdOri': 201, 'Flexio': 0, 'VeuOri': 'canarias'}
{'IdOri': 210, 'Flexio': 0, 'VeuOri': 'software'}
{'IdOri': 211, 'Flexio': 0, 'VeuOri': 'chip'}
)";

// Endings by model and person; the INF ending is what comes off the infinitive to leave the stem.
// With model 3, complir less ir gives compl, hence complit from PART1 and complert from PART1$,
// the second participle set. With model 4, veure less eure gives v, hence vist and vistos; it has
// no PART2 or PART4 row, so no feminine participle can be formed from this table.
constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'ir'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'it'}
{'Model': 3, 'Persona': 'PART2', 'Termin': 'ida'}
{'Model': 3, 'Persona': 'PART3', 'Termin': 'its'}
{'Model': 3, 'Persona': 'PART4', 'Termin': 'ides'}
{'Model': 3, 'Persona': 'PART1$', 'Termin': 'ert'}
{'Model': 3, 'Persona': 'PART2$', 'Termin': 'erta'}
{'Model': 3, 'Persona': 'PART3$', 'Termin': 'erts'}
{'Model': 3, 'Persona': 'PART4$', 'Termin': 'ertes'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 4, 'Persona': 'PART1', 'Termin': 'ist'}
{'Model': 4, 'Persona': 'PART3', 'Termin': 'istos'}
)";

// The same layout for the source language, with a numbering of its own: ModelVbOri 1 is looked up
// here, ModelVb 1 in the table above. Cantar less ar, plus a, gives canta.
constexpr std::string_view kVbModCas = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
)";

}  // namespace

// The tables are views of string literals, which last for the whole run. As tables_ is declared
// before host_, it is built first and destroyed last, and both exist before the body runs.
CatalanTextTest::CatalanTextTest()
    : tables_({{"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex},
               {"d_oriflex_IdOriFlex", kOriFlex},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"d_vbmodcas_ModelPersona", kVbModCas}}) {
  // GoogleTest makes a new fixture object for each test, but zungl and tr3ListaPals are globals
  // that outlive it, so options or registers set by one test would otherwise reach the next. The
  // assignments follow the ini calls and so override whatever those leave in the same fields. A
  // test that needs an option switches it on after this point.
  zungen::ini();
  zuncorr::ini();
  zuntrad::ini();
  zuntrad2::ini();
  host::Zungl& z = host::zungl;
  z.colval.clear();
  z.ctvnivel = host::CTV_QUALITAT;
  z.optplu = z.optacc = z.optpart = z.optdemostra = z.opttop = z.optma = false;
  z.sustfrfin = 0;
  z.sustfrnumpals = 0;
  z.sustfrcorr.clear();
  tr3ListaPals.clear();
}

// The text has to be in place before DamePalabra(0) reads the window at the cursor, and CoInfCompl
// comes after that reading. This body resets no option or replacement register itself, so a test
// that loads several texts in a loop must set again whatever an earlier case changed.
void CatalanTextTest::Load(std::string_view text) {
  host_.Load(text);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2::testing
