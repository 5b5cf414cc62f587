#include "host/gap_vector.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace host {
namespace {

std::vector<std::string> Items(const GapVector<std::string>& g) { return g; }

// One edit of a script: insert `text` before `at`, or erase at `at`.
struct Edit {
  bool insert;
  std::size_t at;
  std::string_view text;
};

TEST(GapVectorTest, EditsAnywhereKeepTheOrder) {
  const struct {
    std::string_view name;
    std::vector<std::string> start;
    std::vector<Edit> edits;
    std::vector<std::string> want;
  } kCases[] = {
      {"insert into an empty list", {}, {{true, 0, "a"}}, {"a"}},
      {"append and prepend", {"b"}, {{true, 1, "c"}, {true, 0, "a"}}, {"a", "b", "c"}},
      // A list made from a vector has no free slot: the first edit must move
      // nothing onto itself.
      {"erase from a full list", {"a", "b", "c"}, {{false, 1, ""}}, {"a", "c"}},
      {"erase the last", {"a", "b", "c"}, {{false, 2, ""}}, {"a", "b"}},
      {"erase then insert elsewhere", {"a", "b", "c", "d"}, {{false, 3, ""}, {true, 0, "x"}, {false, 2, ""}},
       {"x", "a", "c"}},
      {"edits that walk back and forth", {"a", "b", "c", "d", "e"},
       {{true, 5, "f"}, {true, 1, "x"}, {false, 4, ""}, {true, 3, "y"}, {false, 0, ""}},
       {"x", "b", "y", "c", "e", "f"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GapVector<std::string> g(c.start);
    for (const Edit& e : c.edits) {
      if (e.insert) {
        g.insert(g.begin() + static_cast<std::ptrdiff_t>(e.at), std::string(e.text));
      } else {
        g.erase(g.begin() + static_cast<std::ptrdiff_t>(e.at));
      }
    }
    EXPECT_EQ(c.want, Items(g));
  }
}

// An element appended in its slot is made anew at the end, wherever the gap
// stood and whatever an erasure left in the slot.
TEST(GapVectorTest, EmplaceBackAppendsAnElementMadeByDefault) {
  const struct {
    std::string_view name;
    std::vector<std::string> start;
    long erase_at;  // -1: nothing erased first
    std::vector<std::string> want;
  } kCases[] = {
      {"an empty list", {}, -1, {"", "z"}},
      {"a full list", {"a", "b"}, -1, {"a", "b", "", "z"}},
      {"after an erasure in the middle", {"a", "b", "c"}, 1, {"a", "c", "", "z"}},
      {"after the last erased", {"a", "b", "c"}, 2, {"a", "b", "", "z"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GapVector<std::string> g(c.start);
    if (c.erase_at >= 0) g.erase(g.begin() + c.erase_at);
    EXPECT_EQ("", g.emplace_back());
    g.emplace_back() = "z";
    EXPECT_EQ(c.want, Items(g));
  }
}

// Long runs of random edits, each compared with the same edits on a vector:
// the gap moves both ways, fills up and grows.
TEST(GapVectorTest, RandomEditsMatchAVector) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    GapVector<std::string> g;
    std::vector<std::string> v;
    for (int step = 0; step < 5000; ++step) {
      const unsigned op = rng() % 5;
      if (v.empty() || op >= 2) {
        const std::size_t at = rng() % (v.size() + 1);
        const std::string text = std::to_string(step);
        g.insert(g.begin() + static_cast<std::ptrdiff_t>(at), text);
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), text);
      } else if (op == 1) {
        const std::size_t at = rng() % v.size();
        g.erase(g.begin() + static_cast<std::ptrdiff_t>(at));
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
      } else {
        const std::size_t at = rng() % v.size();
        g[at] += "+";
        v[at] += "+";
      }
    }
    ASSERT_EQ(v.size(), g.size());
    EXPECT_EQ(v, Items(g));
  }
}

TEST(GapVectorTest, ReadsAsAVector) {
  GapVector<std::string> g(std::vector<std::string>{"a", "b", "c"});
  g.erase(g.begin() + 1);  // the gap now stands inside
  g.push_back("d");
  EXPECT_EQ(3u, g.size());
  EXPECT_EQ("a", g.front());
  EXPECT_EQ("d", g.back());
  EXPECT_EQ("c", g.at(1));
  EXPECT_THROW(g.at(3), std::out_of_range);
  EXPECT_THROW(g.erase(g.end()), std::out_of_range);
  std::string joined;
  for (const std::string& s : g) joined += s;
  EXPECT_EQ("acd", joined);
  EXPECT_EQ(2, std::find(g.begin(), g.end(), "d") - g.begin());
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_THROW(g.at(0), std::out_of_range);
  EXPECT_EQ(g.begin(), g.end());
  // Filled again, it holds only what is put in, wherever its gap was.
  g.push_back("x");
  g.insert(g.begin(), "w");
  g.push_back("z");
  g.insert(g.begin() + 2, "y");
  EXPECT_EQ((std::vector<std::string>{"w", "x", "y", "z"}), Items(g));
  EXPECT_EQ(GapVector<std::string>(std::vector<std::string>{"w", "x", "y", "z"}), g);
}

// What may change an element moves the version on; reading through a const
// sequence does not.  Assigning other elements gives a version past both, so
// that nothing worked out from either is taken for the result.
TEST(GapVectorTest, VersionMovesOnAtEveryChanceOfAChange) {
  using Step = void (*)(GapVector<std::string>&);
  const struct {
    std::string_view name;
    Step step;
    bool moves;
  } kCases[] = {
      {"const reads", [](GapVector<std::string>& g) {
         const auto& c = g;
         std::string all = c[0] + c.at(1);
         for (const std::string& s : c) all += s;
         EXPECT_EQ("abab", all);
       }, false},
      {"a non-const element", [](GapVector<std::string>& g) { g[1] += "!"; }, true},
      {"a non-const iterator", [](GapVector<std::string>& g) { *g.begin() = "z"; }, true},
      {"front", [](GapVector<std::string>& g) { g.front() = "z"; }, true},
      {"insert", [](GapVector<std::string>& g) { g.insert(g.begin(), "z"); }, true},
      {"emplace_back", [](GapVector<std::string>& g) { g.emplace_back() = "z"; }, true},
      {"erase", [](GapVector<std::string>& g) { g.erase(g.begin()); }, true},
      {"clear", [](GapVector<std::string>& g) { g.clear(); }, true},
      {"a vector assigned", [](GapVector<std::string>& g) { g = std::vector<std::string>{"a", "b"}; }, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GapVector<std::string> g(std::vector<std::string>{"a", "b"});
    const std::uint64_t before = g.Version();
    c.step(g);
    EXPECT_EQ(c.moves, g.Version() != before);
  }

  GapVector<std::string> edited(std::vector<std::string>{"a"});
  for (int i = 0; i < 5; ++i) edited[0] += "+";
  GapVector<std::string> fresh(std::vector<std::string>{"b"});
  const std::uint64_t edited_version = edited.Version();
  fresh = edited;
  EXPECT_GT(fresh.Version(), edited_version);
  GapVector<std::string> moved_to(std::vector<std::string>{"c"});
  moved_to = std::move(edited);
  EXPECT_GT(moved_to.Version(), edited_version);
  EXPECT_EQ(std::vector<std::string>{"a+++++"}, Items(moved_to));
}

// The stretch told as changed since a mark takes in every edit and leaves
// out the elements that kept their place or only moved with the edits, in
// scripts of writes, insertions and erasures before, inside and after it.
TEST(GapVectorTest, EditsSinceAMarkCoverWhatChanged) {
  using Edits = GapVector<std::string>::Edits;
  // kind: 'w' writes at `at`, 'i' inserts before it, 'e' erases it.
  struct Step {
    char kind;
    std::size_t at;
  };
  const struct {
    std::string_view name;
    std::vector<Step> steps;
    Edits want;
  } kCases[] = {
      {"nothing", {}, {0, 0, 0}},
      {"one write", {{'w', 3}}, {3, 4, 0}},
      {"writes apart", {{'w', 5}, {'w', 2}}, {2, 6, 0}},
      {"an insertion", {{'i', 4}}, {4, 5, 1}},
      {"an erasure", {{'e', 4}}, {4, 4, -1}},
      {"an insertion before a write", {{'w', 5}, {'i', 1}}, {1, 7, 1}},
      {"an erasure after a write", {{'w', 2}, {'e', 6}}, {2, 6, -1}},
      {"a word rewritten as two", {{'e', 3}, {'i', 3}, {'i', 4}}, {3, 5, 1}},
      {"an erasure inside what was inserted", {{'i', 2}, {'i', 3}, {'e', 2}}, {2, 3, 1}},
      {"the last erased, one appended", {{'e', 7}, {'i', 7}}, {7, 8, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GapVector<std::string> g(std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"});
    g.Mark();
    const std::uint64_t marked = g.Version();
    for (const Step& s : c.steps) {
      if (s.kind == 'w') g[s.at] = "w";
      if (s.kind == 'i') g.insert(g.begin() + static_cast<std::ptrdiff_t>(s.at), "i");
      if (s.kind == 'e') g.erase(g.begin() + static_cast<std::ptrdiff_t>(s.at));
    }
    const std::optional<Edits> got = g.EditsSince(marked);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(c.want.from, got->from);
    EXPECT_EQ(c.want.to, got->to);
    EXPECT_EQ(c.want.grown, got->grown);
  }

  // Random scripts: outside the stretch every element is the one that stood
  // there, or `grown` places before.
  for (unsigned seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    std::vector<std::string> start;
    for (int i = 0; i < 30; ++i) start.push_back(std::to_string(i));
    GapVector<std::string> g(start);
    g.Mark();
    const std::uint64_t marked = g.Version();
    const int steps = static_cast<int>(rng() % 6) + 1;
    for (int n = 0; n < steps; ++n) {
      const std::size_t at = rng() % g.size();
      switch (rng() % 3) {
        case 0: g[at] = "w"; break;
        case 1: g.insert(g.begin() + static_cast<std::ptrdiff_t>(at), "i"); break;
        default: g.erase(g.begin() + static_cast<std::ptrdiff_t>(at)); break;
      }
    }
    const std::optional<Edits> e = g.EditsSince(marked);
    ASSERT_TRUE(e.has_value());
    const auto& c = g;
    const auto size = static_cast<std::ptrdiff_t>(c.size());
    ASSERT_EQ(static_cast<std::ptrdiff_t>(start.size()) + e->grown, size);
    ASSERT_LE(e->from, e->to);
    for (std::size_t j = 0; j < e->from; ++j) EXPECT_EQ(start[j], c[j]);
    for (auto j = static_cast<std::ptrdiff_t>(e->to); j < size; ++j) {
      EXPECT_EQ(start[static_cast<std::size_t>(j - e->grown)], c[static_cast<std::size_t>(j)]);
    }
  }
}

// Only the version last marked is told of, and not once the elements were
// all dropped or replaced.
TEST(GapVectorTest, EditsAreToldOnlySinceTheLastMark) {
  const struct {
    std::string_view name;
    void (*step)(GapVector<std::string>&);
    bool told;
  } kCases[] = {
      {"an edit", [](GapVector<std::string>& g) { g[0] = "z"; }, true},
      {"an edit, marked again", [](GapVector<std::string>& g) { g[0] = "z"; g.Mark(); }, false},
      {"cleared", [](GapVector<std::string>& g) { g.clear(); }, false},
      {"given a vector", [](GapVector<std::string>& g) { g = std::vector<std::string>{"x"}; }, false},
      {"given a copy", [](GapVector<std::string>& g) { g = GapVector<std::string>(std::vector<std::string>{"y"}); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GapVector<std::string> g(std::vector<std::string>{"a", "b"});
    EXPECT_FALSE(g.EditsSince(g.Version()).has_value());  // never marked
    g[1] = "c";  // a version of its own before the mark
    g.Mark();
    const std::uint64_t marked = g.Version();
    c.step(g);
    EXPECT_EQ(c.told, g.EditsSince(marked).has_value());
  }
}

// A sequence moved from is empty and can be filled again.
TEST(GapVectorTest, MovedFromIsEmpty) {
  GapVector<std::string> from(std::vector<std::string>{"a", "b", "c"});
  from.erase(from.begin());  // a gap inside
  GapVector<std::string> to(std::move(from));
  EXPECT_EQ((std::vector<std::string>{"b", "c"}), Items(to));
  EXPECT_TRUE(from.empty());  // NOLINT(bugprone-use-after-move): moved from on purpose
  from.push_back("x");
  EXPECT_EQ(std::vector<std::string>{"x"}, Items(from));
  GapVector<std::string> again(std::vector<std::string>{"y"});
  again = std::move(to);
  EXPECT_TRUE(to.empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ((std::vector<std::string>{"b", "c"}), Items(again));
}

}  // namespace
}  // namespace host
