#include "translation_fixture.h"

#include "dictionary_fixture.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/driver.h"

namespace zuntrad::testing {
namespace {

// Read once for the whole test program: the files do not change while it runs.
const std::string& ShippedPronounFile(std::string_view name) {
  static const std::string pron = testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pron.txt");
  static const std::string pronerr =
      testing_host::ReadShipped(std::string(ZUN_HAND_MADE_DATA) + "/pronouns/pronerr.txt");
  return name == "pron" ? pron : pronerr;
}

}  // namespace

testing_host::TableRows ShippedPronouns() { return {"d_pron_VeuPos", ShippedPronounFile("pron")}; }
testing_host::TableRows ShippedPronounErrors() { return {"d_pronerr_VeuPos", ShippedPronounFile("pronerr")}; }

TranslationFixture::TranslationFixture(std::initializer_list<testing_host::TableRows> tables, bool optpp)
    : tables_(tables) {
  StartTranslating();
  late.Trad3.Bind(nullptr);
  host::Zungl& z = host::zungl;
  z.modalitat = std::string("c");  // (a plain literal trips a false -Wrestrict of GCC 12)
  z.optpp = optpp;
  z.opttener = false;
  z.optdemostra = false;
}

TranslationFixture::~TranslationFixture() {
  host::Zungl& z = host::zungl;
  z.modalitat.clear();
  z.optpp = false;
  z.opttener = false;
  z.optdemostra = false;
  zuntrad::late = LateBound{};
  zuntrad::late.Tr3ALista.Bind(nullptr);
}

void TranslationFixture::Load(std::string_view text) {
  host_.Load(text);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

std::string TranslationFixture::Translate(std::string_view text) {
  host_.Load(text);
  Trad();
  return host_.Render();
}

}  // namespace zuntrad::testing
