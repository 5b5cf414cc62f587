#include "host/gap_vector.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace host
