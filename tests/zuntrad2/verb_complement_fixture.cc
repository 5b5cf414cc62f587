/*
 * Prepares the tests of the rules on a verb's pronouns. The constructor serves the lexicon of
 * verb_class_lexicon.h as tables and resets the shared state; Load then leaves the cursor word
 * analysed.
 */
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
#include "verb_class_lexicon.h"
#include "zuntrad2/bindings.h"

namespace zuntrad2::testing {

using namespace testing_host::verb_class;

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
  // Holds wordings already asked about; a leftover ":es la renta:" would keep a later test's
  // question from being shown.
  z.yavisto.clear();
  z.ls_alt.clear();
  zuntrad::ForgetVerbQueries();
}

void VerbComplementTest::Load(std::string_view text) {
  host_.Load(text);
  host_.ui().Reset();
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // Comes last because it takes the word from the window just read.
  zuntrad::TrVerTipoVbVal(host::zungl.paldic(0), 0, "", "", "", host::NO, 0, 0, host::TIPOVB_INICIAR);
}

}  // namespace zuntrad2::testing
