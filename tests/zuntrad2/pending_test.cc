#include "zuntrad2/pending.h"

#include <gtest/gtest.h>

#include "host/zungl.h"

namespace zuntrad2 {
namespace {

TEST(PendingListTest, QueueingAppendsLowerCaseEntries) {
  tr3ListaPals.clear();
  Tr3ALista("Casa");
  EXPECT_EQ(":casa:", tr3ListaPals);
  Tr3ALista("Blanca");
  EXPECT_EQ(":casa:blanca:", tr3ListaPals);
  tr3ListaPals.clear();
  Tr3ALista("");
  EXPECT_EQ("::", tr3ListaPals);  // shorter than 3: holds no word
}

TEST(PendingListTest, TakingOutRemovesTheFirstWholeEntry) {
  const struct { std::string list, word, want; bool found; } kCases[] = {
      {":a:b:c:", "b", ":a:c:", true},
      {":a:b:", "a", ":b:", true},
      {":a:", "a", ":", true},
      {":casa:casa:", "casa", ":casa:", true},  // found again at a later step
      {":casa:", "ca", ":casa:", false},        // only whole entries match
      {":casa:", "Casa", ":casa:", false},      // the dictionary form is not lower-cased
      {"", "casa", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.list + " - " + c.word);
    tr3ListaPals = c.list;
    host::zungl.paldic(0) = c.word;
    EXPECT_EQ(c.found, Tr3VerLista());
    EXPECT_EQ(c.want, tr3ListaPals);
  }
  host::zungl.paldic(0).clear();
  tr3ListaPals.clear();
}

}  // namespace
}  // namespace zuntrad2
