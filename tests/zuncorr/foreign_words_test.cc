#include "zuncorr/foreign_words.h"

#include <gtest/gtest.h>

#include <string_view>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/zungl.h"

namespace zuncorr {
namespace {

// software and xip are foreign words, the one spelt as in Spanish, the other
// adapted (chip); sofà is of another class; hardware has no source entry.
TEST(ForeignWordTest, AnUnadaptedWordIsSpeltAsInTheSourceLanguage) {
  testing_host::FixtureTables tables({
      {"d_metabas_IdMeta", R"(
{'IdMeta': 1, 'IdOri': 10, 'Part': PART_MOTESTR}
{'IdMeta': 2, 'IdOri': 11, 'Part': PART_MOTESTR}
{'IdMeta': 3, 'IdOri': 12, 'Part': PART_SUBS}
{'IdMeta': 4, 'IdOri': 13, 'Part': PART_MOTESTR}
{'IdMeta': 5, 'IdOri': 14, 'Part': PART_MOTESTR}
)"},
      {"d_metaflex_IdMetaFlex", R"(
{'IdMeta': 1, 'Flexio': 0, 'Veu': 'software'}
{'IdMeta': 2, 'Flexio': 0, 'Veu': 'xip'}
{'IdMeta': 3, 'Flexio': FLX_MSIN, 'Veu': 'sofà'}
{'IdMeta': 4, 'Flexio': 0, 'Veu': 'hardware'}
{'IdMeta': 5, 'Flexio': 0, 'Veu': 'jazz'}
)"},
      {"d_oriflex_IdOriFlex", R"(
{'IdOri': 10, 'Flexio': 0, 'VeuOri': 'software'}
{'IdOri': 11, 'Flexio': 0, 'VeuOri': 'chip'}
{'IdOri': 12, 'Flexio': 0, 'VeuOri': 'sofá'}
{'IdOri': 14, 'Flexio': 0, 'VeuOri': ' jazz '}
)"},
  });
  const struct {
    std::string_view pal;
    bool want;
  } kCases[] = {
      {"software", host::NO}, {"jazz", host::NO},  // blanks at the ends do not count
      {"xip", host::SI},      {"sofà", host::SI},     {"hardware", host::SI},
      {"mouse", host::SI},  // not in the dictionary
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pal);
    EXPECT_EQ(c.want, CoReMotsEstrTipo(c.pal));
  }
}

}  // namespace
}  // namespace zuncorr
