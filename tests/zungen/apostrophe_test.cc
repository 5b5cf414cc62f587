#include "zungen/apostrophe.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zungen {
namespace {

TEST(ApostropheTest, FollowsTheCatalanSpellingRules) {
  const struct {
    std::string_view word;
    bool de, la;
  } kCases[] = {
      {"àvia", true, true},         {"hora", true, true},        {"illa", true, true},
      {"índex", true, true},        {"idea", true, false},       // unstressed i
      {"universitat", true, false}, {"història", true, false},   // unstressed hi
      {"humitat", true, false},     {"iogurt", false, false},    // consonant i
      {"hiena", false, false},      {"una", true, false},        // kept whole
      {"Haia", true, false},  // the article of la Haia is part of the name
      {"asimetria", true, false},   {"anormalitat", true, false},  // the negative prefix a-
      {"aspiració", true, true},    {"ira", true, false},
      {"casa", false, false},       {"Europa", true, true},      {"úter", true, true},
      {"hardware", false, false},   {"hacker", false, false},    // a sounded h
      {"script", true, true},       {"Stuttgart", true, true},   // s and a consonant
      {"SQL", true, true},          {"show", false, false},      // sh: no vowel before it
      {"sistema", false, false},    {"s", false, false},         {"Sr", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.de, ElidesDe(c.word));
    EXPECT_EQ(c.la, ElidesLa(c.word));
  }
}

}  // namespace
}  // namespace zungen
