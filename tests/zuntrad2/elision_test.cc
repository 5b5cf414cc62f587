#include "zuntrad2/elision.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "host/document.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "second_pass_fixture.h"
#include "zungen/rset.h"

namespace zuntrad2 {
namespace {

using host::zungl;

class ElisionTest : public testing::SecondPassTest {};

struct Case {
  std::string_view text, want;  // [ ] marks the cursor
  bool unchanged;
};

TEST_F(ElisionTest, ByInitialsTheParticleJoinsAWordThatBeginsWithAVowel) {
  const Case kCases[] = {
      {"el [home]", "[l'home]", false},
      {"El [home]", "[L'home]", false},
      {"EL [HOME]", "[L'HOME]", false},  // the word keeps its own letters
      {"veig el [hàbit]", "veig [l'hàbit]", false},
      {"al [home]", "a [l'home]", false},
      {"Al [home]", "A [l'home]", false},
      {"DEL [ONU]", "DE [L'ONU]", false},
      {"de [aigua]", "[d'aigua]", false},
      {"Se [obre]", "[S'obre]", false},
      {"ME [AGRADA]", "[M'AGRADA]", false},
      {"te [estimo]", "[t'estimo]", false},
      {"de [idea]", "[d'idea]", false},     // de before an unstressed i or u
      {"de [història]", "[d'història]", false},  // and before hi and hu
      {"de [humanitat]", "[d'humanitat]", false},
      {"se [humilia]", "[s'humilia]", false},
      {"la [úlcera]", "[l'úlcera]", false},  // la only before a stressed one
      {"la [illa]", "[l'illa]", false},
      {"la [hora]", "[l'hora]", false},
      {"la [hístia]", "[l'hístia]", false},
      {"LA [ÀNIMA]", "[L'ÀNIMA]", false},
      {"lA [ànima]", "[l'ànima]", false},
      {"oficial de [Estado]", "oficial [d'Estado]", false},
      {"oficial del [Estado]", "oficial de [l'Estado]", false},
      // Left as written.
      {"la [idea]", "la [idea]", true},     // la before an unstressed i, u, hi, hu
      {"la [unitat]", "la [unitat]", true},
      {"la [història]", "la [història]", true},
      {"la [humanitat]", "la [humanitat]", true},
      {"el [iogur]", "el [iogur]", true},   // an i or u that sounds as a consonant
      {"de [hiena]", "de [hiena]", true},
      {"la [hiena]", "la [hiena]", true},
      {"se [ioditza]", "se [ioditza]", true},
      {"el [casa]", "el [casa]", true},     // a consonant
      {"el [h]", "el [h]", true},           // h alone
      {"els [homes]", "els [homes]", true}, // no elided plural
      {"en [aigua]", "en [aigua]", true},   // no particle
      {"[home]", "[home]", true},           // nothing before it
      {"de [l'home]", "de [l'home]", true}, // elided already
      {"Boletín oficial del [Estado]", "Boletín oficial del [Estado]", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.unchanged, Tr2ApostrofePalNoRec());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(ElisionTest, BeforeAKnownWordTheLexiconDecides) {
  const Case kCases[] = {
      {"el [home]", "[l'home]", false},
      {"El [home]", "[L'home]", false},  // a capital on the article passes on
      {"de [aigua]", "[d'aigua]", false},
      {"la [aigua]", "[l'aigua]", false},
      {"al [home]", "a [l'home]", false},
      {"del [home]", "de [l'home]", false},
      // A heading in capitals stays so; a capital alone passes on.
      {"DEL [HOME]", "DE [L'HOME]", false},
      {"EL [HOME]", "[L'HOME]", false},
      {"Del [home]", "De [l'home]", false},
      {"DEL [home]", "De [l'home]", false},
      {"pel [home]", "per [l'home]", false},
      // A lone letter is the letter, not a particle written apart (la
      // lletra s abans, %s a %s, %d amb): it keeps its blank.
      {"s [home]", "s [home]", true},
      {"S [home]", "S [home]", true},
      {"d [aigua]", "d [aigua]", true},
      {"l [home]", "l [home]", true},
      {"m [home]", "m [home]", true},
      // The lexicon refuses, or there is nothing to elide.
      {"la [idea]", "la [idea]", true},   // ApostrofLa false
      {"el [ioga]", "el [ioga]", true},   // ApostrofDe false
      {"de [ioga]", "de [ioga]", true},
      {"al [ioga]", "al [ioga]", true},
      {"els [homes]", "els [homes]", true},
      {"el [llibre]", "el [llibre]", true},
      {"de [el]", "de [el]", true},       // no elision before the article
      {"de [ho]", "de [ho]", true},       // a weak-pronoun form
      {"x / s [home]", "x / s [home]", true},
      // An elided prefix that the word must not take is written out.
      {"[l'casa]", "la [casa]", false},
      {"[L'casa]", "La [casa]", false},
      {"[l'llibre]", "el [llibre]", false},
      {"[d'ioga]", "de [ioga]", false},
      {"[l'home]", "[l'home]", true},  // a right prefix stays
      {"[d'aigua]", "[d'aigua]", true},
      {"[m'home]", "[m'home]", true},  // weak pronouns are not undone
      {"[n'home]", "[n'home]", true},  // nor a prefix that stands for no article or de
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    ASSERT_TRUE(Recognise());
    EXPECT_EQ(c.unchanged, Tr2Apostrofe());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// The figures 1 and 11, read u and onze, take the elided article and de;
// other figures, la and a figure that opens a number with a thousands point
// do not.
TEST_F(ElisionTest, AFigureReadWithAVowelTakesTheElidedParticle) {
  const Case kCases[] = {
      {"el [1] de gener", "[l'1] de gener", false},
      {"El [11] de setembre", "[L'11] de setembre", false},
      {"del [1] de juliol", "de [l'1] de juliol", false},
      {"de [1] a 10", "[d'1] a 10", false},
      {"el [18] de maig", "el [18] de maig", true},
      {"el [10] de maig", "el [10] de maig", true},
      {"a la [1] de la tarda", "a la [1] de la tarda", true},
      {"el [11] . 000", "el [11] . 000", true},
      {"el [1] º cotxe", "el [1] º cotxe", true},  // an ordinal: el primer
      {"el [1] . º cotxe", "el [1] . º cotxe", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.unchanged, Tr2ApostrofePalNoRec());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(ElisionTest, AnUnknownOrHyphenatedWordIsElidedByItsInitials) {
  const Case kCases[] = {
      {"el [anuncio]", "[l'anuncio]", false},  // the form table does not hold it
      {"de [iogur]", "de [iogur]", true},
      {"la [illa]", "[l'illa]", false},        // a stressed i
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.unchanged, Tr2Apostrofe());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(ElisionTest, WithoutLexiconRowsTheSpellingDecides) {
  Load("el [home]");
  zungl.rmetabas = std::make_shared<zungen::RSet>();  // the recognition left no rows
  zungl.rmetaflex = std::make_shared<zungen::RSet>();
  EXPECT_FALSE(Tr2Apostrofe());
  EXPECT_EQ("[l'home]", host_.Render(true));
}

// A particle that ends its line stays whole there before a line that opens
// with a capital; before one in small letters it goes onto the next line
// with its word, but for the article of a contraction, which elides onto the
// word, its preposition left on the line; the line end stays after what is
// left on the line.
TEST_F(ElisionTest, AParticleAtTheEndOfALine) {
  const struct {
    std::string_view text, want;
    bool unchanged, known;
  } kCases[] = {
      {"de [aigua]", "[d'aigua]", false, true},  // wrapped prose: onto the next line
      {"el [home]", "[l'home]", false, true},
      {"del [home]", "de [l'home]", false, true},
      {"al [home]", "a [l'home]", false, true},
      {"del [Home]", "del [Home]", true, true},  // a line of its own
      {"DEL [HOME]", "DEL [HOME]", true, true},
      {"de [idea]", "[d'idea]", false, false},
      {"de [Idea]", "de [Idea]", true, false},
      {"del [anuncio]", "de [l'anuncio]", false, false},
      {"del [Estado]", "del [Estado]", true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    host_.Gaps("n");
    if (c.known) {
      ASSERT_TRUE(Recognise());
    }
    EXPECT_EQ(c.unchanged, c.known ? Tr2Apostrofe() : Tr2ApostrofePalNoRec());
    EXPECT_EQ(c.want, host_.Render(true));
    // A particle kept whole, or a preposition kept on its line, keeps the
    // line end after it.
    if (c.want.find(' ') == std::string_view::npos) continue;
    ASSERT_EQ(2U, host::lspals.colTx.size());
    EXPECT_EQ(host::Gap::kLine, host::GapAfter(host::lspals.colTx[0].nordori));
  }
}

TEST_F(ElisionTest, AWindowOutOfStepWithTheTextDeletesNothing) {
  for (const bool known : {true, false}) {
    SCOPED_TRACE(known ? "known word" : "by spelling");
    Load("un el [home]");
    if (known) {
      ASSERT_TRUE(Recognise());
    }
    // The word before the cursor changed behind the window's back.
    host::lspals.colTx[1].paltext = "bon";
    EXPECT_TRUE(known ? Tr2Apostrofe() : Tr2ApostrofePalNoRec());
    EXPECT_EQ("un bon [home]", host_.Render(true));
  }
}

}  // namespace
}  // namespace zuntrad2
