#include "zuntrad2/pending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/zungl.h"

namespace zuntrad2 {
namespace {

TEST(PendingListTest, QueueingAppendsLowerCaseEntries) {
  tr3ListaPals.clear();
  Tr3ALista("Casa");
  EXPECT_EQ(":casa:", tr3ListaPals);
  Tr3ALista("Blanca");
  Tr3ALista("casa");  // repeats stay
  EXPECT_EQ(":casa:blanca:casa:", tr3ListaPals);
  EXPECT_TRUE(tr3ListaPals.HoldsWord());
  // Texts that no word of the list can take out are not queued.
  tr3ListaPals.clear();
  Tr3ALista("");
  Tr3ALista("de fer");
  EXPECT_FALSE(tr3ListaPals.HoldsWord());
  EXPECT_EQ("", tr3ListaPals);
}

TEST(PendingListTest, TakingOutRemovesTheFirstWholeEntry) {
  const struct {
    std::vector<std::string> queued;
    std::string word, want;
    bool found;
  } kCases[] = {
      {{"a", "b", "c"}, "b", ":a:c:", true},
      {{"a", "b"}, "a", ":b:", true},
      {{"a"}, "a", "", true},
      {{"casa", "casa"}, "casa", ":casa:", true},  // found again at a later step
      {{"casa", "blanca", "casa"}, "casa", ":blanca:casa:", true},  // the first of them goes
      {{"casa"}, "ca", ":casa:", false},           // only whole entries match
      {{"casa"}, "Casa", "", true},                // both sides in lower case
      {{"a:b"}, "a", ":a:b:", false},              // an entry is one word, ":" and all
      {{}, "casa", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    tr3ListaPals.clear();
    for (const std::string& w : c.queued) Tr3ALista(w);
    host::zungl.paldic(0) = c.word;
    EXPECT_EQ(c.found, tr3ListaPals.Holds(c.word));  // asked before, it takes nothing
    EXPECT_EQ(c.found, Tr3VerLista());
    EXPECT_EQ(c.want, tr3ListaPals);
  }
  host::zungl.paldic(0).clear();
  tr3ListaPals.clear();
}

TEST(PendingListTest, TakesInTurnAndQueuesAgainOnceEmpty) {
  PendingWords list;
  for (const char* w : {"a", "b", "a", "c"}) list.Add(w);
  const struct {
    const char* word;
    bool found;
    std::string left;
  } kSteps[] = {
      {"a", true, ":b:a:c:"}, {"a", true, ":b:c:"}, {"a", false, ":b:c:"},
      {"c", true, ":b:"},     {"b", true, ""},
  };
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.word);
    EXPECT_EQ(s.found, list.Take(s.word));
    EXPECT_EQ(s.left, list);
  }
  EXPECT_FALSE(list.HoldsWord());
  list.Add("d");
  EXPECT_EQ(":d:", list);
  EXPECT_TRUE(list.Take("D"));
  EXPECT_FALSE(list.HoldsWord());
}

}  // namespace
}  // namespace zuntrad2
