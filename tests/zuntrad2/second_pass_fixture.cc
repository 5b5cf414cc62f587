/*
 * Sets up a small lexicon and the shared global state, so that a test can run on one short marked
 * text. The constructor writes four tables, binds the modules' late names and resets fields of the
 * global zungl. Load then places the cursor and fills the word window, which Recognise reads, so
 * Load has to come first.
 */
#include "second_pass_fixture.h"

#include "host/constants.h"
#include "zuncorr/bindings.h"
#include "zuncorr/recognition.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"
#include "zuntrad2/bindings.h"

namespace zuntrad2::testing {

namespace {

// IdMeta joins these rows to the forms below: cases has IdMeta 4, a noun with both apostrophe
// flags False.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': True, 'ApostrofLa': True}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': False, 'ApostrofLa': False}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': False, 'ApostrofLa': False}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofDe': False, 'ApostrofLa': False}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_ART, 'ApostrofDe': True, 'ApostrofLa': False}
{'IdMeta': 8, 'IdOri': 0, 'Part': PART_PRON, 'ApostrofDe': True, 'ApostrofLa': False}
)";

constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_MSIN, 'Veu': 'home'}
{'IdMeta': 1, 'Flexio': FLX_MPLU, 'Veu': 'homes'}
{'IdMeta': 2, 'Flexio': FLX_FSIN, 'Veu': 'aigua'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'idea'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 4, 'Flexio': FLX_FPLU, 'Veu': 'cases'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'llibre'}
{'IdMeta': 6, 'Flexio': FLX_MSIN, 'Veu': 'ioga'}
{'IdMeta': 7, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 7, 'Flexio': FLX_MPLU, 'Veu': 'els'}
{'IdMeta': 8, 'Flexio': FLX_NO, 'Veu': 'ho'}
)";

constexpr std::string_view kPron = "{'Veu': 'ho', 'Pos': 0}\n";
// No form row above spells ordinador, so only this table knows it.
constexpr std::string_view kPersonal = "{'VeuPersonal': 'ordinador'}\n";

}  // namespace

// tables_ is declared before host_, so the tables exist before the host is built and outlive it.
SecondPassTest::SecondPassTest()
    : tables_({{"d_metabas_IdMeta", kMetaBas},
               {"d_metaflex_IdMetaFlex", kMetaFlex},
               {"d_pron_VeuPos", kPron},
               {"p_personal_VeuPersonal", kPersonal}}) {
  zungen::ini();
  zuncorr::ini();
  zuntrad2::ini();
  zunloc::ini();
  host::Zungl& z = host::zungl;
  // zungl outlives each test, so values left by an earlier replacement are cleared here.
  z.colval.clear();
  z.ctvnivel = host::CTV_QUALITAT;
  z.sustfrfin = 0;
  z.sustfrnumpals = 0;
  z.sustfrcorr.clear();
}

void SecondPassTest::Load(std::string_view text) {
  host_.Load(text);
  // The window is read only after the host holds the new text; otherwise it would describe the
  // previous one.
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

bool SecondPassTest::Recognise() { return zuncorr::BuscaPalVal(host::zungl.paldic(0)); }

}  // namespace zuntrad2::testing
