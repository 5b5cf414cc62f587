#include "host/caches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {
namespace {

// Every byte of a key, at any place of its eight-byte words or of the bytes
// after them, and its length change the hash: keys that differ in one byte
// (key texts padded with blanks) fall apart in the stores.
TEST(TextHashTest, EveryByteAndTheLengthCount) {
  const TextHash hash;
  for (std::size_t size = 1; size <= 40; ++size) {
    SCOPED_TRACE(size);
    const std::string blanks(size, ' ');
    const std::size_t of_blanks = hash(blanks);
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = blanks;
      other[at] = 'a';
      EXPECT_NE(of_blanks, hash(other)) << "byte " << at;
      other[at] = '\xe0';
      EXPECT_NE(of_blanks, hash(other)) << "byte " << at;
    }
    EXPECT_NE(of_blanks, hash(std::string(size + 1, ' ')));
    EXPECT_NE(hash(std::string(size, '\0')), hash(std::string(size + 1, '\0')));
  }
}

// A key is hashed by its own bytes alone, whatever stands before and after
// it in memory: a view of the same text anywhere hashes as the text does,
// and so does the text folded in bytewise, its last bytes the first lowest
// (the stores then keep the order they had, whatever reads the bytes).
TEST(TextHashTest, OnlyTheBytesOfTheKeyCount) {
  const TextHash hash;
  const auto bytewise = [](std::string_view s) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = (s.size() + 1) * kOdd;
    for (std::size_t at = 0; at < s.size(); at += 8) {
      std::uint64_t word = 0;
      for (std::size_t i = at; i < s.size() && i < at + 8; ++i)
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i])) << (8 * (i - at));
      h = (h ^ word) * kOdd;
      h ^= h >> 29;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
  };
  const std::string text = "Aa\xe0 z\x80\xff" "9_aB\xc7xQ ~\x01" "abcdefghijklmnopqrstu";
  for (std::size_t size = 0; size <= text.size(); ++size) {
    const std::string key = text.substr(text.size() - size);
    SCOPED_TRACE(size);
    for (std::size_t before = 0; before <= 8; ++before) {
      for (const char around : {'\0', '\xff'}) {
        std::string memory(before, around);
        memory += key;
        memory.append(8, around);
        EXPECT_EQ(hash(key), hash(std::string_view(memory).substr(before, size))) << before;
      }
    }
    EXPECT_EQ(bytewise(key), hash(key));
  }
}

// Key texts stand in the order the tables give them, byte by byte with each
// byte unsigned and a text before those it begins, whichever of their bytes
// first differs (one of the first eight, or one after) and however long they
// are: a store of keys in another order would find the wrong neighbour.
TEST(KeyOrderTest, OrdersKeysAsTheTablesDo) {
  const std::vector<std::string> keys = {
      "", "a", "ab", "abcdefg", "abcdefgh", "abcdefgh ", "abcdefghi", "abcdefgi", "abcdefh", "b", "ba", "bacdefgh",
      "zzzzzzzz", "\x80", "\x80" "aaaaaaa", "\xe0" "bcdefgh", "\xff", "\xff\xff\xff\xff\xff\xff\xff\xff",
      "casa                     ", "cas\xe0                     ", "perro                    ",
  };
  const KeyOrder before;
  for (const std::string& a : keys)
    for (const std::string& b : keys) {
      SCOPED_TRACE(a + " / " + b);
      EXPECT_EQ(std::string_view(a) < std::string_view(b), before(a, b));
    }
}

// A set of handles holds the handles put in it and no other, however many
// are put in (the table grows past half full), in whatever order, those at
// neighbouring addresses too, and none after it is emptied.
TEST(HandleSetTest, HoldsTheHandlesPutInItAndNoOther) {
  // Handles are only compared: addresses 16 bytes apart stand for them.
  alignas(16) char memory[16 * 512];
  const auto handle = [&memory](std::size_t i) { return reinterpret_cast<const Db*>(&memory[16 * i]); };
  const struct {
    std::string_view why;
    std::size_t count;  // the handles put in: every `step`th from the first
    std::size_t step;
  } kCases[] = {
      {"none", 0, 1},          {"one", 1, 1},       {"a few apart", 5, 7},
      {"just under half", 31, 1}, {"half", 32, 1}, {"past half", 33, 3},
      {"many neighbours", 200, 1}, {"many apart", 250, 2},
  };
  for (const bool reversed : {false, true}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.why) + (reversed ? ", put in backwards" : ""));
      HandleSet set;
      std::set<const Db*> want;
      for (std::size_t k = 0; k < c.count; ++k) {
        const std::size_t i = (reversed ? c.count - 1 - k : k) * c.step;
        set.insert(handle(i));
        set.insert(handle(i));  // twice is once
        want.insert(handle(i));
      }
      EXPECT_EQ(want.size(), set.size());
      for (std::size_t i = 0; i < 512; ++i) EXPECT_EQ(want.contains(handle(i)), set.contains(handle(i))) << i;
      EXPECT_FALSE(set.contains(nullptr));
      set.insert(nullptr);
      EXPECT_TRUE(set.contains(nullptr));
      set.clear();
      EXPECT_EQ(0u, set.size());
      EXPECT_FALSE(set.contains(nullptr));
      for (std::size_t i = 0; i < 512; ++i) EXPECT_FALSE(set.contains(handle(i))) << i;
      // Filled again after it was emptied.
      if (c.count > 0) {
        set.insert(handle(0));
        EXPECT_TRUE(set.contains(handle(0)));
        EXPECT_FALSE(set.contains(handle(1)));
      }
    }
  }
}

// The group texts are found by their bytes alone: the same text given
// twice is held once, and a text that only begins or ends as one does, or
// is longer than all, is not held.
TEST(CachesTest, PronounGroupsHoldTheTextsIndexedAndNoOther) {
  std::vector<std::string> many;
  for (int i = 0; i < 300; ++i) many.push_back("es" + std::to_string(i));
  const struct {
    std::string_view why;
    std::vector<std::string> texts;
    std::vector<std::string> others;
  } kCases[] = {
      {"groups", {"em", "et", "-los", "l'", "em", "se me"}, {"e", "emm", "m", "-lo", "l", "ets", "se", "casa", ""}},
      {"one byte and none", {"m", ""}, {"ma", "n", "mm"}},
      {"no group", {}, {"em", ""}},
      {"many with one beginning", many, {"es", "es300", "es0 ", "es-1", "et0"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Caches::PronounGroups g;
    std::vector<Caches::PronounGroups::Text> held;
    for (const std::string& t : c.texts) {
      held.push_back({static_cast<std::uint32_t>(g.bytes.size()), static_cast<std::uint32_t>(t.size())});
      g.bytes += t;
    }
    g.Index(held);
    std::size_t longest = 0;
    for (const std::string& t : c.texts) {
      EXPECT_TRUE(g.Holds(t)) << t;
      longest = std::max(longest, t.size());
    }
    EXPECT_EQ(longest, g.longest);
    for (const std::string& t : c.others) EXPECT_FALSE(g.Holds(t)) << t;
  }
}

// The search answers a store keeps stay with it: a store moved over
// another keeps the answers in its own memory, which emptying it gives back,
// and a store emptied takes answers again.
TEST(CachesTest, TheSearchAnswersLiveInTheMemoryOfTheirOwnStore) {
  const std::string_view kKeys[] = {"a key of more than fifteen bytes", "short", "another key that is long enough"};
  Caches from;
  for (const std::string_view key : kKeys) {
    auto answer = std::make_shared<SeekAnswer>();
    answer->entries.push_back({std::string(key), "data", {}});
    from.seeks.emplace(std::pmr::string(key, &from.seek_memory), std::move(answer));
  }
  from.seek_entries = std::size(kKeys);
  Caches to;
  to = std::move(from);
  ASSERT_EQ(std::size(kKeys), to.seeks.size());
  for (const std::string_view key : kKeys) {
    SCOPED_TRACE(key);
    const auto it = to.seeks.find(key);
    ASSERT_NE(to.seeks.end(), it);
    EXPECT_EQ(&to.seek_memory, it->first.get_allocator().resource());
    ASSERT_EQ(1u, it->second->entries.size());
    EXPECT_EQ(key, it->second->entries.front().key);
  }
  const std::uint64_t emptied = to.seeks_emptied;
  to.EmptySeeks();
  EXPECT_TRUE(to.seeks.empty());
  EXPECT_TRUE(to.seek_gaps.empty());
  EXPECT_EQ(0u, to.seek_entries);
  EXPECT_EQ(emptied + 1, to.seeks_emptied);
  to.seeks.emplace(std::pmr::string(kKeys[0], &to.seek_memory), std::make_shared<SeekAnswer>());
  EXPECT_EQ(1u, to.seeks.count(kKeys[0]));
  EXPECT_EQ(0u, to.seeks.count(kKeys[2]));
}

// What one direction's tables answered of a word is no answer under the
// other direction's, nor under the tables once they are opened again: the
// per-word stores of a direction are emptied with it, and by Clear.
TEST(CachesTest, TheStoresOfADirectionAreEmptiedWithIt) {
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "Clear" : "ForgetDirection");
    Caches caches;
    caches.source_inflections.emplace("casas", 1U << 4);
    caches.target_form_held.emplace("cases", true);
    caches.source_form_classes.emplace("cases", std::vector<FormLemma>{{1, 4}});
    caches.source_forms.emplace("casas", Caches::FormClass{true, 1, 4});
    caches.further_agreement.emplace("casa", true);
    caches.noun_inflections.emplace("casa", Caches::NounInflections{7, 1U << 2});
    caches.word_classes.emplace("casa", Caches::WordClass{.part = 1});
    if (whole)
      caches.Clear();
    else
      caches.ForgetDirection();
    EXPECT_TRUE(caches.source_inflections.empty());
    EXPECT_TRUE(caches.target_form_held.empty());
    EXPECT_TRUE(caches.source_form_classes.empty());
    EXPECT_TRUE(caches.source_forms.empty());
    EXPECT_TRUE(caches.further_agreement.empty());
    EXPECT_TRUE(caches.noun_inflections.empty());
    EXPECT_TRUE(caches.word_classes.empty());
  }
}

}  // namespace
}  // namespace host
