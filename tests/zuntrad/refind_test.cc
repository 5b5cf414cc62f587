#include "zuntrad/refind.h"

#include <gtest/gtest.h>

#include <string>

#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zungen/cursor.h"

namespace zuntrad {
namespace {

using host::zungl;

TEST(TradMecAjustarTest, PutsTheCursorBackOnTheWordAfterTheReference) {
  const struct {
    std::string_view text, ref;
    long pos;
    std::string_view want;
  } kCases[] = {
      {"no lo [vaig] veure", "lo", -1, "no lo [vaig] veure"},         // already there
      {"no lo vaig [veure] mai", "lo", -1, "no lo [vaig] veure mai"},  // one back
      {"lo vaig a [veure] mai", "lo", -1, "lo [vaig] a veure mai"},    // two back
      {"lo x vaig a [veure]", "lo", -1, "lo x vaig a [veure]"},        // not within two: where it started
      {"lo [vaig] veure", "lo", -1, "lo [vaig] veure"},
      {"[vaig] veure", "lo", -1, "[vaig] veure"},           // the first word: nowhere to go back
      {"vaig [veure] lo", "lo", -1, "vaig [veure] lo"},     // the search only goes back
      {"no lo [vaig] veure", "Lo", -1, "no lo [vaig] veure"},  // a capital never matches
      {"no lo vaig [veure]", "lo", 0, "no [lo] vaig veure"},   // the reference itself
      {"no lo vaig [veure]", "no", -2, "no lo [vaig] veure"},
      {"[vaig] veure", "", -2, "[vaig] veure"},  // outside the list the window reads ""
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::string(c.ref));
    host.Load(c.text);
    zungen::DamePalabra(0);
    zungl.paldic(0) = "stale";
    TradMecAjustar(c.ref, c.pos);
    EXPECT_EQ(c.want, host.Render(true));
    // The window describes the word the cursor ends on.
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paldic, zungl.paldic(0));
    EXPECT_EQ(host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa)].paltext, zungl.paltext(0));
  }
}

}  // namespace
}  // namespace zuntrad
