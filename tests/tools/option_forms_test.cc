/*
 * Builds small entries by hand and checks two steps that add optional forms to them: a second
 * masculine plural, and a second participle model for verbs. Both steps change the entry in place,
 * so each case starts from a fresh entry and then reads its form tables. The cases that must add
 * nothing set the limits of each step.
 */
#include "tools/importer/option_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "host/constants.h"

namespace importer {
namespace {

TEST(OptionFormsTest, MasculineWordsInScStXtHaveTwoPlurals) {
  const struct {
    std::string_view sing, plur, alt;  // alt: the alternative plural wanted, "" for none
  } kCases[] = {
      {"text", "textos", "texts"},  {"bosc", "boscos", "boscs"}, {"trist", "tristos", "trists"},
      {"test", "tests", ""},        // the generator's plural is the short one already
      {"gos", "gossos", ""},        // no -sc, -st, -xt
      {"passeig", "passejos", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sing);
    Entry e;
    e.forms[host::FLX_MSIN] = {std::string(c.sing)};
    e.forms[host::FLX_MPLU] = {std::string(c.plur)};
    AddAlternativePlural(e);
    // The look-up uses find because operator[] would insert an empty list under the code and make
    // a missing plural look present.
    const auto alt = e.forms.find(host::FLX_MPLUALT);
    EXPECT_EQ(c.alt, alt == e.forms.end() ? "" : alt->second.front());
  }
  Entry kept;  // an alternative plural the generators gave stays
  kept.forms = {{host::FLX_MSIN, {"text"}}, {host::FLX_MPLU, {"textos"}}, {host::FLX_MPLUALT, {"textes"}}};
  AddAlternativePlural(kept);
  EXPECT_EQ("textes", kept.forms[host::FLX_MPLUALT].front());
}

// For veure the two sets differ in one form only, vistos beside vists, and that is not enough for
// a second model.
TEST(OptionFormsTest, TheVariantGeneratorsParticiplesAreTheSecondModel) {
  const struct {
    std::string_view inf;
    std::string_view first[4], variant[4];
    bool second;
  } kCases[] = {
      {"complir", {"complert", "complerta", "complerts", "complertes"},
       {"complit", "complida", "complits", "complides"}, true},
      {"oferir", {"ofert", "oferta", "oferts", "ofertes"}, {"oferit", "oferida", "oferits", "oferides"}, true},
      {"veure", {"vist", "vista", "vists", "vistes"}, {"vist", "vista", "vistos", "vistes"}, false},
      {"escalfar", {"escalfat", "escalfada", "escalfats", "escalfades"},
       {"calfat", "calfada", "calfats", "calfades"}, false},  // another verb
      {"enfollir", {"enfollt", "enfollta", "enfollts", "enfolltes"},
       {"enfollit", "enfollida", "enfollits", "enfollides"}, false},  // no participle
  };
  constexpr std::string_view kCodes[] = {"PART1", "PART2", "PART3", "PART4"};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.inf);
    Entry e;
    e.verb = true;
    e.paradigm[std::string(host::VB_INF)] = {std::string(c.inf)};
    for (int i = 0; i < 4; ++i) {
      e.paradigm[std::string(kCodes[i])] = {std::string(c.first[i])};
      // The variant side holds one text per code, while the paradigm holds a list of forms.
      e.variant_paradigm[std::string(kCodes[i])] = std::string(c.variant[i]);
    }
    AddSecondParticiple(e);
    EXPECT_EQ(c.second, HasSecondParticiple(e));
    // The loop runs only where a second model is wanted: elsewhere operator[] would create an
    // empty list under "PART1$", and front() on an empty list is undefined.
    for (int i = 0; i < 4 && c.second; ++i) {
      EXPECT_EQ(c.variant[i], e.paradigm[std::string(kCodes[i]) + "$"].front());
      EXPECT_EQ(c.first[i], e.paradigm[std::string(kCodes[i])].front()) << "the first model stays";
    }
  }
}

}  // namespace
}  // namespace importer
