// The shipped hand-made translations (data/translations): every row reads,
// pairs a word with one of its own class, and names a gender on both sides
// or on neither.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "tools/importer/hand_translations.h"
#include "tools/importer/hand_words.h"
#include "tools/set_builder.h"

namespace importer {
namespace {

const std::string kData = ZUN_HAND_MADE_DATA;

std::string_view FirstTag(std::string_view tags) { return tags.substr(0, tags.find('>') + 1); }

// A gender named, one or both (corte<n><mf>, of both genders, paired with
// each of its translations' genders).
bool NamesGender(std::string_view tags) {
  return tags.find("<m>") != std::string_view::npos || tags.find("<f>") != std::string_view::npos ||
         tags.find("<mf>") != std::string_view::npos;
}

TEST(HandTranslationsDataTest, EveryShippedRowPairsAWordWithOneOfItsClass) {
  const table_builder::Manifest manifest = table_builder::ReadManifest(kData + "/manifest.txt");
  ASSERT_FALSE(manifest.translation_lists.empty());
  for (const std::string_view direction : {"es-ca", "ca-es"}) {
    SCOPED_TRACE(direction);
    const std::vector<HandTranslation> rows =
        ParseHandTranslations(HandMadeTranslations(manifest, direction), direction);
    // A word the hand-made list of its language adds has no pair in the
    // open dictionary, so even its translation as written is a row; so has
    // a target word the list of the other language adds (gorro, which the
    // open dictionary pairs with capell alone).
    std::set<std::string> added, added_targets;
    for (const HandWord& w : ParseHandWords(HandMadeWords(manifest, direction.substr(0, 2)), "words"))
      added.insert(w.lemma);
    for (const HandWord& w : ParseHandWords(HandMadeWords(manifest, direction.substr(3, 2)), "words"))
      added_targets.insert(w.lemma);
    for (const HandTranslation& row : rows) {
      SCOPED_TRACE(row.source_lemma + row.source_tags);
      EXPECT_EQ(FirstTag(row.source_tags), FirstTag(row.target_tags));
      EXPECT_EQ(NamesGender(row.source_tags), NamesGender(row.target_tags));
      if (!added.contains(row.source_lemma) && !added_targets.contains(row.target_lemma)) {
        EXPECT_NE(row.source_lemma + row.source_tags, row.target_lemma + row.target_tags) << "no change";
      }
    }
    if (direction == "es-ca") {
      EXPECT_FALSE(rows.empty());
    }
  }
}

}  // namespace
}  // namespace importer
