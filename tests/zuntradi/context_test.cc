#include "zuntradi/context.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "catalan_fixture.h"
#include "host/constants.h"
#include "host/zungl.h"

namespace zuntradi {
namespace {

class ContextTest : public testing::CatalanTest {};

// The person codes of an analysis; the slots after them are empty.
zuncorr::VbSlots<std::string> Readings(const std::vector<std::string>& codes) {
  zuncorr::VbSlots<std::string> pers{};
  std::ranges::copy(codes, pers.begin());
  return pers;
}

TEST_F(ContextTest, TriComprPersonaHoldsAReadingAgainstAReflexivePronoun) {
  const struct {
    std::string_view text;
    std::vector<std::string> codes;
    std::vector<bool> want;  // reading by reading
  } kCases[] = {
      {"[canto]", {"PRI3", "PRI1"}, {true, true}},           // no pronoun: every reading
      {"em [canto]", {"PRI3", "PRI1"}, {false, true}},        // a later first person wins
      {"me [canto]", {"PRI1", "PRI3"}, {true, true}},         // no first person after the third
      {"es [canta]", {"PRI1", "PRI6"}, {false, true}},        // 6 agrees with es
      {"se [canta]", {"PRI1", "PRI2"}, {true, true}},         // none agrees: all are taken
      {"es [m'estima]", {"PRI3", "PRI1"}, {false, true}},     // m' in the word comes first
      {"[S'estima]", {"PRI1", "PRI3"}, {true, true}},         // only a small s' counts
      {"em ja [canto]", {"PRI3", "PRI1"}, {true, true}},      // only the word just before
      {"em [canto]", {"PRI3", "PRI5"}, {true, true}},         // the last reading disagrees: taken
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    const auto pers = Readings(c.codes);
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      SCOPED_TRACE(c.codes[i]);
      EXPECT_EQ(c.want[i], TriComprPersona(pers, static_cast<int>(i)));
    }
  }
}

TEST_F(ContextTest, TriVerNProFindsWhereNamesAreTranslated) {
  const struct {
    std::string_view text;
    bool want;
  } kCases[] = {
      {"[Joan]", host::NO},
      {"[Joan] XXIII", host::SI},  // a roman numeral after it
      {"papa [Joan]", host::SI},
      {"papa el [Joan]", host::NO},  // papa only just before
      {"san [Joan]", host::SI},
      {"Rey de la gran [Joan]", host::SI},  // four words back, in any letter case
      {"rey de la gran ciudad [Joan]", host::NO},  // five words back
      {"la virgen [Joan]", host::SI},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.want, TriVerNPro());
  }
}

}  // namespace
}  // namespace zuntradi
