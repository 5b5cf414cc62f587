#include "verb_complement_fixture.h"

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/bindings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/bindings.h"

namespace zuntrad2::testing {

namespace {

constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 2, 'TipoVb': 512}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 3, 'TipoVb': 4096}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 8192}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1, 'TipoVb': 32}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 4}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 5, 'TipoVb': 16}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 6}
{'IdMeta': 9, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 7, 'TipoVb': 16}
{'IdMeta': 10, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 8, 'TipoVb': 32}
{'IdMeta': 11, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 9}
{'IdMeta': 12, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 10}
{'IdMeta': 13, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 11}
{'IdMeta': 14, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 1}
{'IdMeta': 15, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 16, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 17, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 18, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 19, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 20, 'IdOri': 0, 'Part': PART_PRFEBLE}
{'IdMeta': 21, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 22, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 23, 'IdOri': 0, 'Part': PART_ADV}
{'IdMeta': 24, 'IdOri': 0, 'Part': PART_SUBS}
{'IdMeta': 25, 'IdOri': 0, 'Part': PART_PREP}
{'IdMeta': 26, 'IdOri': 0, 'Part': PART_VERB, 'ModelVb': 12}
)";

constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_NO, 'Veu': 'veure'}
{'IdMeta': 2, 'Flexio': FLX_NO, 'Veu': 'caure'}
{'IdMeta': 3, 'Flexio': FLX_NO, 'Veu': 'adonar'}
{'IdMeta': 4, 'Flexio': FLX_NO, 'Veu': 'donar'}
{'IdMeta': 5, 'Flexio': FLX_NO, 'Veu': 'rentar'}
{'IdMeta': 6, 'Flexio': FLX_NO, 'Veu': 'poder'}
{'IdMeta': 7, 'Flexio': FLX_NO, 'Veu': 'haver'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'anar'}
{'IdMeta': 9, 'Flexio': FLX_NO, 'Veu': 'voler'}
{'IdMeta': 10, 'Flexio': FLX_NO, 'Veu': 'dir'}
{'IdMeta': 11, 'Flexio': FLX_NO, 'Veu': 'venir'}
{'IdMeta': 12, 'Flexio': FLX_NO, 'Veu': 'riure'}
{'IdMeta': 13, 'Flexio': FLX_NO, 'Veu': 'creure'}
{'IdMeta': 14, 'Flexio': FLX_NO, 'Veu': 'comprar'}
{'IdMeta': 15, 'Flexio': FLX_NO, 'Veu': 'potser'}
{'IdMeta': 16, 'Flexio': FLX_NO, 'Veu': 'es'}
{'IdMeta': 16, 'Flexio': FLX_MSIN, 'Veu': 'se'}
{'IdMeta': 17, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 17, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 17, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 17, 'Flexio': FLX_FPLU, 'Veu': 'les'}
{'IdMeta': 18, 'Flexio': FLX_NO, 'Veu': 'ho'}
{'IdMeta': 19, 'Flexio': FLX_NO, 'Veu': 'em'}
{'IdMeta': 19, 'Flexio': FLX_MSIN, 'Veu': 'me'}
{'IdMeta': 20, 'Flexio': FLX_NO, 'Veu': 'hi'}
{'IdMeta': 21, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 22, 'Flexio': FLX_NO, 'Veu': 'sense'}
{'IdMeta': 23, 'Flexio': FLX_NO, 'Veu': 'no'}
{'IdMeta': 24, 'Flexio': FLX_FSIN, 'Veu': 'història'}
{'IdMeta': 25, 'Flexio': FLX_NO, 'Veu': 'de'}
{'IdMeta': 26, 'Flexio': FLX_NO, 'Veu': 'vindre'}
)";

constexpr std::string_view kVbModVal = R"(
{'Model': 1, 'Persona': 'INF', 'Termin': 'ar'}
{'Model': 1, 'Persona': 'PRI1', 'Termin': 'o'}
{'Model': 1, 'Persona': 'PRI3', 'Termin': 'a'}
{'Model': 1, 'Persona': 'IPI3', 'Termin': 'ava'}
{'Model': 1, 'Persona': 'PRS3', 'Termin': 'i'}
{'Model': 1, 'Persona': 'IMP2', 'Termin': 'a'}
{'Model': 1, 'Persona': 'PIS3', 'Termin': 'és'}
{'Model': 1, 'Persona': 'FS3', 'Termin': 'arà'}
{'Model': 1, 'Persona': 'CS3', 'Termin': 'aria'}
{'Model': 1, 'Persona': 'GER', 'Termin': 'ant'}
{'Model': 1, 'Persona': 'PART1', 'Termin': 'at'}
{'Model': 2, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 2, 'Persona': 'PRI1', 'Termin': 'eig'}
{'Model': 2, 'Persona': 'GER', 'Termin': 'eient'}
{'Model': 2, 'Persona': 'PART1', 'Termin': 'ist'}
{'Model': 3, 'Persona': 'INF', 'Termin': 'aure'}
{'Model': 3, 'Persona': 'PRI3', 'Termin': 'au'}
{'Model': 3, 'Persona': 'PART1', 'Termin': 'aigut'}
{'Model': 4, 'Persona': 'INF', 'Termin': 'oder'}
{'Model': 4, 'Persona': 'PRI1', 'Termin': 'uc'}
{'Model': 4, 'Persona': 'PRI3', 'Termin': 'ot'}
{'Model': 5, 'Persona': 'INF', 'Termin': 'haver'}
{'Model': 5, 'Persona': 'PRI3', 'Termin': 'ha'}
{'Model': 6, 'Persona': 'INF', 'Termin': 'anar'}
{'Model': 6, 'Persona': 'PRI1', 'Termin': 'vaig'}
{'Model': 6, 'Persona': 'PRI3', 'Termin': 'va'}
{'Model': 7, 'Persona': 'INF', 'Termin': 'oler'}
{'Model': 7, 'Persona': 'PRI1', 'Termin': 'ull'}
{'Model': 7, 'Persona': 'PRI3', 'Termin': 'ol'}
{'Model': 8, 'Persona': 'INF', 'Termin': 'dir'}
{'Model': 8, 'Persona': 'PRI3', 'Termin': 'diu'}
{'Model': 8, 'Persona': 'GER', 'Termin': 'dient'}
{'Model': 9, 'Persona': 'INF', 'Termin': 'enir'}
{'Model': 9, 'Persona': 'PRI3', 'Termin': 'e'}
{'Model': 9, 'Persona': 'PRS3', 'Termin': 'ingui'}
{'Model': 9, 'Persona': 'FS3', 'Termin': 'indrà'}
{'Model': 9, 'Persona': 'PIS3', 'Termin': 'ingués'}
{'Model': 9, 'Persona': 'CS3', 'Termin': 'indria'}
{'Model': 10, 'Persona': 'INF', 'Termin': 'riure'}
{'Model': 10, 'Persona': 'PRI3', 'Termin': 'riu'}
{'Model': 11, 'Persona': 'INF', 'Termin': 'eure'}
{'Model': 11, 'Persona': 'PRI1', 'Termin': 'ec'}
{'Model': 11, 'Persona': 'PART1', 'Termin': 'egut'}
{'Model': 12, 'Persona': 'INF', 'Termin': 'vindre'}
{'Model': 12, 'Persona': 'PRI3', 'Termin': 'vé'}
)";

constexpr std::string_view kPron = R"(
{'Veu': '-me', 'Pos': 28}
{'Veu': '-se', 'Pos': 20}
{'Veu': '-se-la', 'Pos': 28}
{'Veu': '-li-la', 'Pos': 28}
{'Veu': 'em', 'Pos': 34}
{'Veu': 'es', 'Pos': 34}
{'Veu': 'li ho', 'Pos': 35}
{'Veu': 'se la', 'Pos': 34}
)";
constexpr std::string_view kPronErr = R"(
{'Veu': '-se', 'Pos': 12, 'VeuCorr': '\'s'}
{'Veu': 'em', 'Pos': 1, 'VeuCorr': 'm\''}
{'Veu': 'es', 'Pos': 1, 'VeuCorr': 's\''}
{'Veu': 'se ho', 'Pos': 3, 'VeuCorr': 's\'ho'}
)";

}  // namespace

VerbComplementTest::VerbComplementTest()
    : tables_({{"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex},
               {"d_vbmodval_ModelPersona", kVbModVal},
               {"d_pron_VeuPos", kPron},
               {"d_pronerr_VeuPos", kPronErr}}) {
  zungen::ini();
  zuncorr::ini();
  zuntrad::ini();
  zuntrad2::ini();
  zunloc::ini();
  host::Zungl& z = host::zungl;
  z.colval.clear();
  z.ctvmodocorrtrad = host::CTV_ESTRAD;
  z.modalitat.clear();
  z.sustfrfin = 0;
  z.sustfrnumpals = 0;
  z.sustfrcorr.clear();
  z.yavisto.clear();
  z.ls_alt.clear();
  zuntrad::ForgetVerbQueries();
}

void VerbComplementTest::Load(std::string_view text) {
  host_.Load(text);
  host_.ui().Reset();
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  zuntrad::TrVerTipoVbVal(host::zungl.paldic(0), 0, "", "", "", host::NO, 0, 0, host::TIPOVB_INICIAR);
}

}  // namespace zuntrad2::testing
