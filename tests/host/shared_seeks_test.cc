/*
 * Exercises a store of search answers and verb readings that forked processes share, writing
 * through Add and reading back through Find. Each test makes its own store, roomy (1 << 20) or
 * tight (4096), and stops at once if Make gives null. A miss is an ordinary result, told by Find
 * returning false, so found-but-empty and not-found are checked apart.
 */
#include "host/shared_seeks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace host {
namespace {

SeekAnswer Answer(std::initializer_list<std::pair<std::string, std::string>> entries, bool last = false) {
  SeekAnswer a;
  for (const auto& [key, data] : entries) a.entries.push_back({key, data, {}});
  a.last = last;
  return a;
}

// The size check returns from this helper alone, before the loop could index past a shorter list;
// the calling test carries on. The third member of an entry is not compared.
void ExpectSame(const SeekAnswer& want, const SeekAnswer& got) {
  EXPECT_EQ(want.last, got.last);
  ASSERT_EQ(want.entries.size(), got.entries.size());
  for (std::size_t i = 0; i < want.entries.size(); ++i) {
    EXPECT_EQ(want.entries[i].key, got.entries[i].key);
    EXPECT_EQ(want.entries[i].data, got.entries[i].data);
  }
}

TEST(SharedSeeksTest, KeepsAnswersWholeAndTheFirstOfAKey) {
  const auto store = SharedSeeks::Make(1 << 20);
  ASSERT_NE(nullptr, store);
  const struct {
    std::string asked;
    SeekAnswer answer;
  } kCases[] = {
      {"casa", Answer({{"casa", "{'Veu': 'casa'}"}})},
      {"cas", Answer({{"casa", "{'Veu': 'casa'}"}, {"cosa", "{'Veu': 'cosa'}"}}, true)},
      {"zzz", Answer({})},                                  // past the end: nothing found
      {std::string("\0\1a", 3), Answer({{"", ""}})},         // binary keys and empty texts
  };
  for (const auto& c : kCases) store->Add(c.asked, c.answer);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.asked);
    // Find must replace what the caller's object held: for "zzz" a leftover entry would make the
    // count 1 instead of 0.
    SeekAnswer got = Answer({{"stale", "stale"}});
    ASSERT_TRUE(store->Find(c.asked, got));
    ExpectSame(c.answer, got);
  }
  SeekAnswer got;
  EXPECT_FALSE(store->Find("perro", got));
  // One trailing blank apart from the kept "cas", so this misses only if the whole key counts.
  EXPECT_FALSE(store->Find("cas ", got));
  // A key kept once keeps its first answer.
  store->Add("casa", Answer({{"other", "other"}}));
  ASSERT_TRUE(store->Find("casa", got));
  EXPECT_EQ("casa", got.entries.at(0).key);
}

TEST(SharedSeeksTest, AFullStoreKeepsWhatItHas) {
  const auto store = SharedSeeks::Make(4096);
  ASSERT_NE(nullptr, store);
  const std::string big(8192, 'x');
  store->Add("small", Answer({{"a", "b"}}));
  // Key and data make 16384 bytes of text against the 4096 asked for; the refusal shows only in
  // the later Find.
  store->Add("big", Answer({{big, big}}));
  SeekAnswer got;
  EXPECT_FALSE(store->Find("big", got));
  ASSERT_TRUE(store->Find("small", got));
  ExpectSame(Answer({{"a", "b"}}), got);
  // More keys than its index has slots: each is found with its own answer,
  // or not at all.
  int found = 0;
  // The number ties data to key, "k7" to "v7", so an answer handed out under another key is
  // noticed.
  for (int i = 0; i < 200; ++i) store->Add("k" + std::to_string(i), Answer({{"v" + std::to_string(i), ""}}));
  for (int i = 0; i < 200; ++i) {
    if (!store->Find("k" + std::to_string(i), got)) continue;
    ++found;
    ASSERT_EQ(1u, got.entries.size());
    EXPECT_EQ("v" + std::to_string(i), got.entries[0].key);
  }
  // More than 10 shows the refused big answer did not close the store to small ones; fewer than
  // 200 shows the limit was really reached.
  EXPECT_GT(found, 10);
  EXPECT_LT(found, 200);
}

TEST(SharedSeeksTest, KeepsTheReadingsOfVerbForms) {
  const auto store = SharedSeeks::Make(1 << 20);
  ASSERT_NE(nullptr, store);
  const struct {
    std::string key;
    std::vector<VerbReading> readings;
  } kCases[] = {
      {"cantava", {{12, "IMP1S", 4, "ar"}, {12, "IMP3S", 4, "ar"}}},
      {"casa", {}},  // analysed, and no verb form
      {std::string("\0\0x", 3), {{-1, "", 0, ""}}},
  };
  for (const auto& c : kCases) store->Add(c.key, c.readings);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    std::vector<VerbReading> got = {{1, "stale", 1, "stale"}};
    ASSERT_TRUE(store->Find(c.key, got));
    ASSERT_EQ(c.readings.size(), got.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(c.readings[i].model, got[i].model);
      EXPECT_EQ(c.readings[i].person, got[i].person);
      EXPECT_EQ(c.readings[i].stem, got[i].stem);
      EXPECT_EQ(c.readings[i].infinitive_ending, got[i].infinitive_ending);
    }
  }
  std::vector<VerbReading> got;
  EXPECT_FALSE(store->Find("cantaves", got));
}

// What a forked process adds, its parent finds, and the other way round.
TEST(SharedSeeksTest, ProcessesForkedAfterItShareIt) {
  const auto store = SharedSeeks::Make(1 << 20);
  ASSERT_NE(nullptr, store);
  store->Add("before", Answer({{"b", "1"}}));
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SeekAnswer got;
    const bool seen = store->Find("before", got) && got.entries.size() == 1 && got.entries[0].data == "1";
    store->Add("child", Answer({{"c", "2"}}, true));
    // Expectations failing in the child would not reach the parent's results, so the outcome
    // travels as the exit status. _exit also skips exit handlers and the flushing of stdio buffers
    // copied by fork.
    _exit(seen ? 0 : 1);
  }
  int status = 0;
  // Waiting also puts the child's Add before the parent's Find of "child".
  ASSERT_EQ(pid, waitpid(pid, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "the child did not find what the parent kept";
  SeekAnswer got;
  ASSERT_TRUE(store->Find("child", got));
  ExpectSame(Answer({{"c", "2"}}, true), got);
}

}  // namespace
}  // namespace host
