// The preposition a and the ordinal endings after a number.
#include <gtest/gtest.h>

#include <string_view>

#include "catalan_fixture.h"
#include "host/document.h"
#include "host/wordlist.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

class PrepositionATest : public testing::CatalanTest {};

TEST_F(PrepositionATest, AnEndingAfterANumberIsTheOrdinalIndicator) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"1 [r]", "1 [\xBA]"},  // the masculine ordinal indicator, not the degree sign (0xB0)
      {"2 [n]", "2 [\xBA]"},
      {"4 [t]", "4 [\xBA]"},
      {"5 [è]", "5 [\xBA]"},
      {"5 [é]", "5 [\xBA]"},
      {"1 [a]", "1 [\xAA]"},
      {"1 [a] casa", "1 [\xAA] casa"},
      {"1.000 [r]", "1.000 [\xBA]"},  // points and commas anywhere in the number
      {"2,5 [n]", "2,5 [\xBA]"},
      {"3. [r]", "3. [\xBA]"},
      {"1 [R]", "1 [\xBA]"},  // the ending by its dictionary form
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReAbrNum, c.text);
    EXPECT_TRUE(handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(PrepositionATest, WithoutANumberBeforeItTheEndingIsLeftAlone) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"[r]", "no word before it"},
      {"-3 [r]", "a sign before the digits"},
      {"3er [r]", "letters after the digits"},
      {"IV [t]", "a roman numeral"},
      {"casa [n]", "a word"},
      {"2 [rs]", "a plural ending is no ending of the rule"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReAbrNum, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

// The document's words with the blanks between them, as the program reads
// a text (a fixture's words carry none).
void WithBlanks() { host::txBlankAfter.assign(host::lspals.colTx.size(), true); }

TEST_F(PrepositionATest, AApartFromTheNumberIsThePreposition) {
  for (const std::string_view text : {"de 2 [a] 5", "de 0 [a] la velocitat", "canta 2 [a] Girona"}) {
    SCOPED_TRACE(text);
    Load(text);
    WithBlanks();
    EXPECT_FALSE(TriReAbrNum());
    EXPECT_FALSE(TriReA());
    EXPECT_EQ(text, host_.Render(true));
  }
  // The masculine endings are read apart from the number as well.
  Load("5 [r]");
  WithBlanks();
  EXPECT_TRUE(TriReAbrNum());
  EXPECT_EQ("5 [\xBA]", host_.Render(true));
}

TEST_F(PrepositionATest, ABecomesEnOrAl) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"1 [a]", "1 [\xAA]"},
      // after a verb marked a1, also with an adverb between
      {"tarda [a] cantar", "tarda [en] cantar"},
      {"tarda ayer [a] cantar", "tarda ayer [en] cantar"},
      {"tarda lentamente [a] cantar", "tarda lentamente [en] cantar"},  // an adverb the dictionary does not hold
      {"tardado [a] cantar", "tardado [en] cantar"},  // the participle of a compound tense
      // before a verb, after a word marked a2
      {"rápido [a] cantar", "rápido [en] cantar"},
      // a noun of place or a place name after a verb of no going somewhere
      {"canta [a] escola", "canta [en] escola"},
      {"canta [a] la escola", "canta [en] la escola"},
      {"canta [a] Girona", "canta [en] Girona"},
      {"canta ayer [a] Girona", "canta ayer [en] Girona"},
      {"canta [a] Estima", "canta [en] Estima"},  // a place name that spells a common noun in small letters
      // ... or at the start of the text or of a clause
      {"[a] Girona", "[en] Girona"},
      {"[A] Girona", "[En] Girona"},
      {"casa , [A] Girona", "casa , [En] Girona"},
      {"casa ; [a] la escola", "casa ; [en] la escola"},
      {"casa . [A] Japó", "casa . [En] Japó"},
      {"canta [A] ESCOLA", "canta [EN] ESCOLA"},  // a capital A in a text in capitals
      // a el + a masculine singular word
      {"canta [a] el home", "canta [al] home"},
      {"[A] el home", "[Al] home"},  // in the letter case of a
      {"llega [a] el mercat", "llega [al] mercat"},
      // at the head of a sentence, before an article and a noun
      {"[A] la casa , canta", "[En] la casa , canta"},
      {"casa . [a] la àvia :", "casa . [en] la àvia :"},
      // or before its verb, one of no going, giving or saying
      {"[A] la casa canta", "[En] la casa canta"},
      // the seat of sentarse, past its determiners, also after the
      // imperative of vosotros with its pronoun
      {"senta [a] la cadira", "senta [en] la cadira"},
      {"senta [a] cadira", "senta [en] cadira"},
      {"sentaos [a] la cadira", "sentaos [en] la cadira"},
      {"senta [a] el home", "senta [en] el home"},  // no al before a seat
      {"senta ayer [a] la cadira", "senta ayer [en] la cadira"},  // an adverb between
      {"senta [a] terra", "senta en el [suelo]"},  // the floor
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto [handled, out] = Apply(TriReA, c.text);
    EXPECT_EQ(c.text != c.want, handled);
    EXPECT_EQ(c.want, out);
  }
}

TEST_F(PrepositionATest, OtherwiseAStaysA) {
  const struct {
    std::string_view text, why;
  } kCases[] = {
      {"llega [a] Girona", "after a verb of going somewhere"},
      {"llega [a] la escola", "the same, before a noun of place"},
      {"casa [a] Girona", "after a noun"},
      {"tarda casa [a] cantar", "a word other than an adverb between the verb and a"},
      {"tardada [a] cantar", "a participle that agrees with a noun is its adjective"},
      {"rápido [a] casa", "a word marked a2 before a word that is no verb"},
      {"canta [a] casa", "a noun that is no noun of place"},
      {"canta [a] el casa", "a el before a feminine word"},
      {"canta [a] el homes", "a el before a plural word"},
      {"canta [a] el xyz", "a el before a word the dictionary does not know"},
      {"canta [a]", "the last word"},
      {"fue [a] Girona", "a form of ser spelt as one of ir, a verb of going somewhere"},
      {"fue [a] la escola", "the same"},
      {"llega [a] la carpeta", "a verb of going somewhere before a place that keeps data"},
      {"acceso [a] la carpeta", "a noun of going somewhere or pointing"},
      {"casa , casa [a] la carpeta", "after a comma the verb of an earlier clause may govern it"},
      {"[A] la casa li canta ,", "opening a sentence with the dative li, which the phrase doubles"},
      {"[A] la final , canta", "a noun of a set phrase of time or place"},
      {"[A] la ràpida , canta", "an adjective after the article"},
      {"[A] la casa torna", "no comma or colon closes the phrase before a verb of going: where it goes"},
      {"casa [a] la casa", "not at the head of a sentence"},
      {"canta escola [a] escola", "a noun repeated on both sides: one after another"},
      {"senta [a] taula", "the table of a meal after sentarse"},
      {"senta [a] la ombra", "the shade after sentarse"},
      {"senta [a] la final", "a noun of a set phrase of place after sentarse"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReA, c.text);
    EXPECT_FALSE(handled);
    EXPECT_EQ(c.text, out);
  }
}

// After y or o, "a" repeats the preposition the first member of the phrase
// took in Spanish, where the rules alone would read a place in the second.
TEST_F(PrepositionATest, ASecondMemberTakesTheFirstOnesPreposition) {
  const struct {
    std::string_view text, want, why;
  } kCases[] = {
      {"canta al home y [a] la escola", "canta al home y [a] la escola", "the first member took a"},
      {"canta a la casa o [a] Girona", "canta a la casa o [a] Girona", "after o as after y"},
      {"canta al home de la casa y [a] la escola", "canta al home de la casa y [a] la escola",
       "over a complement with de of the first member's noun"},
      {"canta al home y [a] el home", "canta al home y [al] home", "a el still joins"},
      {"llega en la casa y [a] la casa", "llega en la casa y [en] la casa", "the first member took en"},
      {"llega a la casa y [A] LA CASA", "llega a la casa y [A] LA CASA", "in capitals"},
      {"llega en la casa y [a] la final", "llega en la casa y [a] la final",
       "the noun of a set phrase that keeps its a"},
      {"canta de la casa y [a] la escola", "canta de la casa y [en] la escola",
       "no first member with a or en: the rules read the place"},
      {"llega en la casa , y [a] la casa", "llega en la casa , y [a] la casa",
       "a comma closes the first member's clause"},
      {"canta al home casa [a] la escola", "canta al home casa [en] la escola", "no conjunction before a"},
      {"llega a Japó , [a] Girona i a Japó", "llega a Japó , [a] Girona i a Japó",
       "after a comma, a list of places that goes on with a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    const auto [handled, out] = Apply(TriReA, c.text);
    EXPECT_EQ(c.text != c.want, handled);
    EXPECT_EQ(c.want, out);
  }
}

// The Spanish ve before the cursor, from the Catalan written before it: the
// imperative of anar, a verb of going somewhere, or the present of veure.
TEST_F(PrepositionATest, VeReadsAsTheCatalanItCameFrom) {
  const struct {
    std::string_view source, text, want;
  } kCases[] = {
      {"vés", "ve [a] la escola", "ve [a] la escola"},
      {"Vés", "Ve [a] Girona", "Ve [a] Girona"},
      {"veu", "ve [a] la escola", "ve [en] la escola"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.source);
    Load(c.text);
    host::lspals.colTx[0].palori = std::string(c.source);
    EXPECT_EQ(c.text != c.want, TriReA());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(PrepositionATest, TheTranslationTakesTheRule) {
  const struct {
    std::string_view text, want;
  } kCases[] = {
      {"canta a l'escola", "canta en la escuela"},
      {"arriba a l'escola", "llega a la escuela"},
      {"tarda a cantar", "tarda en cantar"},
      {"el 1 a", "el 1 \xAA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
