// The Spanish groups the Catalan-to-Spanish set ships in its wrong-pronoun
// table: weak pronouns that Spanish does not put together, each with a
// correction the second pass writes in their place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fixture_tables.h"
#include "host/text.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zuntrad2i/rules.h"

namespace zuntrad2i {
namespace {

// The Spanish weak pronouns, and el: the Catalan pronoun el that the first
// pass leaves as the article.
constexpr std::string_view kWrongWords[] = {"el", "la", "las", "le", "les", "lo", "los", "me", "nos", "os", "se", "te"};
constexpr std::string_view kPronouns[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "os", "se", "te"};

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t blank = std::min(s.find(' ', at), s.size());
    out.emplace_back(s.substr(at, blank - at));
    at = blank + 1;
  }
  return out;
}

TEST(ShippedSpanishGroupsTest, EachIsCorrectedBeforeAVerb) {
  const std::string groups = testing_host::ReadShipped(std::string(ZUN_PRONOUN_DATA) + "/groups-ca-es.txt");
  ASSERT_FALSE(groups.empty());
  testing_host::FixtureTables tables{{{"i_pronerr_VeuPos", groups}}, host::zungl.dtrvalcas};
  testing_host::TestHost host;
  zungen::RSet rs(host::zungl.bd_pronerr_VeuPos);
  int rows = 0;
  for (rs.MoveFirst(); !rs.eof; rs.MoveNext()) {
    const host::Value* corr = rs.f.Find("VeuCorr");
    if (corr == nullptr) continue;  // a Catalan group of the first pass
    const std::string veu(rs("Veu").TextOr()), want(corr->TextOr());
    SCOPED_TRACE(veu);
    ++rows;
    for (const std::string& w : Words(veu)) EXPECT_TRUE(host::InList(w, kWrongWords)) << w;
    for (const std::string& w : Words(want)) EXPECT_TRUE(host::InList(w, kPronouns)) << w;
    EXPECT_NE(veu, want);
    EXPECT_EQ(want, rs("VeuMeta").TextOr());  // the first pass writes the same
    host.Load("ya " + veu + " [da]");
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    Tr2iPronoms();
    EXPECT_EQ("ya " + want + " [da]", host.Render(true));
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace zuntrad2i
