#include "cli/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/bindings.h"
#include "zungen/frame.h"
#include "zunloc/bindings.h"

namespace cli {
namespace {

using host::zungl;

// Two nouns marked for the agreement check, an adjective between them that
// each wants in its own gender (with adverbs enough between them that the
// loop guard's history no longer holds the first when the second is
// checked), and a noun that elides its article.
constexpr std::string_view kMetaBas = R"(
{'IdMeta': 1, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 2, 'IdOri': 0, 'Part': PART_SUBS, 'ComprCon': 1, 'ApostrofLa': 0, 'ApostrofDe': 1}
{'IdMeta': 3, 'IdOri': 0, 'Part': PART_SUBS, 'ApostrofLa': 1, 'ApostrofDe': 1}
{'IdMeta': 4, 'IdOri': 0, 'Part': PART_ADJ}
{'IdMeta': 5, 'IdOri': 0, 'Part': PART_ART}
{'IdMeta': 6, 'IdOri': 0, 'Part': PART_CONJ}
{'IdMeta': 7, 'IdOri': 0, 'Part': PART_ADV}
)";
constexpr std::string_view kMetaFlex = R"(
{'IdMeta': 1, 'Flexio': FLX_FSIN, 'Veu': 'casa'}
{'IdMeta': 2, 'Flexio': FLX_MSIN, 'Veu': 'teatre'}
{'IdMeta': 3, 'Flexio': FLX_FSIN, 'Veu': 'escola'}
{'IdMeta': 4, 'Flexio': FLX_MSIN, 'Veu': 'bonic'}
{'IdMeta': 4, 'Flexio': FLX_FSIN, 'Veu': 'bonica'}
{'IdMeta': 4, 'Flexio': FLX_MPLU, 'Veu': 'bonics'}
{'IdMeta': 5, 'Flexio': FLX_MSIN, 'Veu': 'el'}
{'IdMeta': 5, 'Flexio': FLX_FSIN, 'Veu': 'la'}
{'IdMeta': 6, 'Flexio': 0, 'Veu': 'i'}
{'IdMeta': 7, 'Flexio': 0, 'Veu': 'molt'}
)";

// Counts the findings the walk shows; one too many means it never ends.
class CountingUi : public host::Ui {
 public:
  int shown = 0;
  void Show() override {
    zungl.lb_mens.clear();
    if (++shown > 50) throw host::RunCancelled("the walk does not end");
  }
  void ProcessEvents() override {}
};

struct Modules {
  Modules() {
    zungl = host::Zungl();
    zungl.dtractual = zungl.dtrcasval;
    zungen::ini();
    zuncorr::ini();
    zunloc::ini();
  }
};

class CheckTranslationTest : public ::testing::Test, private Modules {
 protected:
  testing_host::FixtureTables tables_{{"d_metabas_IdMeta", kMetaBas}, {"d_metaflex_IdMetaFlex", kMetaFlex}};
  testing_host::TestHost host_;
};

TEST_F(CheckTranslationTest, FindingsThatUndoEachOtherEndTheirCircleAndTheWalkGoesOn) {
  const struct {
    std::string_view text;
    std::vector<std::string_view> want;  // either, by where the circle ends
  } kCases[] = {
      // casa wants bonica, teatre bonic: each undoes the other.
      {"la casa bonics molt molt molt teatre i la escola",
       {"la casa bonica molt molt molt teatre i l'escola", "la casa bonic molt molt molt teatre i l'escola"}},
      {"la escola xyzzy la casa bonic", {"l'escola xyzzy la casa bonica"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    CountingUi ui;
    host::SetUi(&ui);
    host::lspals.ipa = 3;  // the walk starts from the first word, wherever the translation left the cursor
    CheckTranslation();
    host::SetUi(&host_.ui());
    const std::string got = host_.Render();
    EXPECT_NE(c.want.end(), std::ranges::find(c.want, got)) << got;
  }
}

}  // namespace
}  // namespace cli
