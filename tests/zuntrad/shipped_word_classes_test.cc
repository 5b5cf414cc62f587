// The hand-made word classes (data/wordclasses) as the rules read them:
// through the class look-up of the target side, on the imported set once
// scripts/build-dictionaries.sh has built it, and on the sample set for the
// words it holds.
#include <gtest/gtest.h>

#include <string>

#include "built_set.h"
#include "host/constants.h"
#include "tools/set_builder.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad {
namespace {

using testing_host::BuiltSet;

table_builder::VerbLists ShippedLists() {
  return table_builder::ReadVerbLists(table_builder::ReadManifest(std::string(ZUN_HAND_MADE_DATA) + "/manifest.txt"));
}
table_builder::WordClassList ShippedList() { return ShippedLists().classes_ca; }

// The class a listed lemma reads as a noun: of place or of a person.
int NounReading(int part) {
  return part == host::PART_SUBSPERS || part == host::PART_SADJPERS ? host::PART_SUBSPERS : host::PART_SUBSPREPA;
}

TEST(ShippedWordClassesTest, TheListHoldsNounsOfPlaceAndOfPersons) {
  const table_builder::WordClassList list = ShippedList();
  ASSERT_FALSE(list.words.empty());
  for (const auto& [word, part] : list.words) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(part == host::PART_SUBSPREPA || part == host::PART_SADJPREPA || part == host::PART_SUBSPERS ||
                part == host::PART_SADJPERS)
        << part;
  }
}

TEST(ShippedWordClassesTest, TheImportedSetReadsEveryListedClass) {
  const std::string folder = ZUN_IMPORTED_DATA;
  if (!BuiltSet::Exists(folder)) GTEST_SKIP() << "no imported dictionaries in " << folder;
  BuiltSet set(folder);
  for (const auto& [word, part] : ShippedList().words) {
    SCOPED_TRACE(word);
    EXPECT_EQ(part, TrPartVal(word, 0).part);
    // As a noun after an article, the class the rules for "en" and "a" ask
    // for.
    EXPECT_EQ(NounReading(part), TrPartValSubsAdj(word, "la", ".", 0).part);
  }
}

// The Spanish list: the Spanish lemmas of the Catalan-to-Spanish set, read
// on the target side of that direction: nouns of place and of persons.
TEST(ShippedWordClassesTest, TheImportedSetReadsEveryListedSpanishClass) {
  const table_builder::WordClassList list = ShippedLists().classes_es;
  ASSERT_FALSE(list.words.empty());
  const std::string folder = ZUN_IMPORTED_DATA;
  if (!BuiltSet::Exists(folder)) GTEST_SKIP() << "no imported dictionaries in " << folder;
  BuiltSet set(folder, host::zungl.dtrvalcas);
  for (const auto& [word, part] : list.words) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(part == host::PART_SUBSPREPA || part == host::PART_SADJPREPA || part == host::PART_SUBSPERS ||
                part == host::PART_SADJPERS)
        << part;
    EXPECT_EQ(part, TrPartVal(word, 0).part);
  }
}

TEST(ShippedWordClassesTest, TheSampleSetReadsTheClassesOfTheWordsItHolds) {
  ASSERT_TRUE(BuiltSet::Exists(ZUN_SAMPLE_DATA));
  BuiltSet set(ZUN_SAMPLE_DATA);
  int held = 0;
  for (const auto& [word, part] : ShippedList().words) {
    const int found = TrPartVal(word, 0).part;
    // Not held there, or held in another class than the listed class
    // refines (a noun there, a noun or adjective in the imported set).
    if ((found & 255) != (part & 255)) continue;
    SCOPED_TRACE(word);
    ++held;
    EXPECT_EQ(part, found);
  }
  EXPECT_GT(held, 0) << "the sample set holds none of the listed words";
}

}  // namespace
}  // namespace zuntrad
