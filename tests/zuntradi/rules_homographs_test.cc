// Words whose neighbours tell their reading: molt before a word it grades,
// un where it stands for a noun, and the personal article en or na before a
// name.
#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"
#include "host/wordlist.h"
#include "zuntradi/rules.h"
#include "zuntradi/rules_homographs.h"

namespace zuntradi {
namespace {

class HomographsTest : public testing::CatalanTest {};

TEST_F(HomographsTest, MoltGradesAnAdjectiveAParticipleOrAnAdverb) {
  const struct {
    std::string_view text, want;
    bool handled;
  } kCases[] = {
      {"[molt] ràpid", "[muy] ràpid", true},
      {"casa , [molt] ràpid", "casa , [muy] ràpid", true},  // after a comma too
      {"[Molt] ràpid", "[Muy] ràpid", true},
      {"[MOLT] ràpid", "[MUY] ràpid", true},
      {"[molt] cantat", "[muy] cantat", true},   // a participle
      // an adverb of time grades nothing: the doubtful word's rule (treballa
      // molt avui: trabaja mucho hoy); molt bé is graded (Treballa molt bé)
      {"[molt] ahir", "[molt] ahir", false},
      {"[molt] més ràpid", "[molt] més ràpid", false},  // a comparative: the doubtful word's rule
      {"[molt] casa", "[molt] casa", false},            // a noun
      // ending its clause it grades nothing: the adverb of quantity
      {"[molt]", "[mucho]", true},
      {"casa [molt] .", "casa [mucho] .", true},
      {"casa [molt] , molt ràpid", "casa [molt] , molt ràpid", false},  // said twice: it grades what the second does
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReMolt, c.text);
    EXPECT_EQ(c.handled, handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(HomographsTest, ViThatNamesTheEditorStaysAsWritten) {
  const struct {
    std::string_view text, want;
    bool handled;
  } kCases[] = {
      {"del [Vi] casa", "del [Vi] casa", true},        // a capital inside its sentence
      {"editor [vi] .", "editor [vi] .", true},        // after what it is, Spanish already
      {"estilo [vi]", "estilo [vi]", true},
      {"[Vi] negre", "[Vi] negre", false},             // opening its sentence: the wine
      {"casa . [Vi] negre", "casa . [Vi] negre", false},
      {"Nota : [Vi] negre", "Nota : [Vi] negre", false},  // after a colon too
      {"el [vi] negre", "el [vi] negre", false},       // in small letters: the wine
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReVi, c.text);
    EXPECT_EQ(c.handled, handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(HomographsTest, ForcaIsTheNounAfterADeterminerOrAPreposition) {
  const struct {
    std::string_view text, want;
    bool handled;
  } kCases[] = {
      {"la [força] de", "la [fuerza] de", true},
      {"de [força] .", "de [fuerza] .", true},  // amb força.
      {"la [Força] de", "la [Fuerza] de", true},
      {"de [força] casa", "de [força] casa", false},  // a noun after: the determiner (amb força gent)
      {"de [força] ràpid", "de [força] ràpid", false},  // an adjective after
      {"casa [força] .", "casa [força] .", false},      // after a noun: the adverb
      {"[força] la casa", "[fuerza] la casa", true},    // first before an article: the verb
      {"casa [força] la casa", "casa [fuerza] la casa", true},  // after its subject too
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReForca, c.text);
    EXPECT_EQ(c.handled, handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(HomographsTest, UnThatStandsForANounIsUno) {
  const struct {
    std::string_view text, want;
    bool handled;
  } kCases[] = {
      {"[un] .", "[uno] .", true},            // en vull un.
      {"[Un] , casa", "[Uno] , casa", true},  // in the letter case of un
      {"[un]", "[uno]", true},                // the last word of the text
      {"[un] o casa", "[uno] o casa", true},  // un o més fitxers
      {"[un] de casa", "[uno] de casa", true},
      {"[un] ràpidament .", "[uno] ràpidament .", true},  // an adverb in -ment that grades nothing
      // the article before a noun, an adjective, an adverb that grades an
      // adjective or any other adverb
      {"[un] home", "[un] home", false},
      {"[un] ràpid home", "[un] ràpid home", false},
      {"[un] ràpidament ràpid", "[un] ràpidament ràpid", false},
      {"[un] ahir", "[un] ahir", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReUn, c.text);
    EXPECT_EQ(c.handled, handled);
    EXPECT_EQ(c.want, out);
  }
}

// The personal article goes and the name stays as written, done: the
// cursor ends on it.
TEST_F(HomographsTest, ThePersonalArticleGoesBeforeAName) {
  const struct {
    std::string_view text, want;
    bool handled;
  } kCases[] = {
      {"casa de [en] Joan", "casa de [Joan]", true},
      {"casa con [en] Joan", "casa con [Joan]", true},
      {"casa y [en] Joan", "casa y [Joan]", true},
      {"casa . [En] Joan", "casa . [Joan]", true},
      {"casa cuando [en] Joan", "casa cuando [Joan]", true},  // a clause's subject after its conjunction
      {"casa si [en] Joan", "casa si [Joan]", true},
      {"casa [na] Joan", "casa [Joan]", true},  // na is never a preposition
      {"casa [en] Joan", "casa [en] Joan", false},    // after a noun or a verb: the preposition may be meant
      {"de [en] JOAN", "de [en] JOAN", false},        // all capitals: an acronym (en HTTP)
      {"de [en] casa", "de [en] casa", false},
      {"de [en]", "de [en]", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReArticuloPersonal, c.text);
    EXPECT_EQ(c.handled, handled);
    EXPECT_EQ(c.want, out);
  }
  // First in the text too.
  const auto [handled, out] = Apply(TriReArticuloPersonal, "[En] Joan");
  EXPECT_TRUE(handled);
  EXPECT_EQ("[Joan]", out);
}

TEST_F(HomographsTest, TheTranslationDropsThePersonalArticle) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"la casa d'en Joan", "la casa de Joan"},
      {"En Joan canta", "Joan canta"},
      {"la casa en Joan", "la casa en Joan"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
