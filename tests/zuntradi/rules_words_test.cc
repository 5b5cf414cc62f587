// Years after del, al and el; the opening question and exclamation marks
// (the mark written against the word before it opens a whole sentence too);
// a noun moved after següent; tot before a gerund; això beside açò.
#include "zuntradi/rules_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalan_fixture.h"
#include "host/constants.h"

namespace zuntradi {
namespace {

struct WordCase {
  std::string_view text, want;  // the word list with the cursor, before and after
};

class WordRulesTest : public testing::CatalanTest {};

TEST_F(WordRulesTest, YearsOfTheTwoThousands) {
  const WordCase kCases[] = {
      {"del [2005]", "de [2005]"},
      {"Del [2005]", "De [2005]"},
      {"DEL [2005]", "DE [2005]"},
      {"casa al [2010] .", "casa a [2010] ."},
      {"en el [2008]", "en [2008]"},  // the article goes
      {"de el [2008]", "de [2008]"},
      {"a el [2999]", "a [2999]"},
      {"por el [2008]", "por el [2008]"},  // after any other word it stays
      {"el [2008]", "el [2008]"},
      {"del [1999]", "del [1999]"},  // not a year of the 2000s
      {"del [205]", "del [205]"},
      {"del [20000]", "del [20000]"},
      {"la [2005]", "la [2005]"},
      {"[2005]", "[2005]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    TriRe2000();
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WordRulesTest, OpeningMarks) {
  const WordCase kCases[] = {
      {"Cómo estás [?]", "¿Cómo estás [?]"},
      {"casa ( cómo estás [?]", "casa ( ¿cómo estás [?]"},  // inside brackets
      {"Casa ( casa [?]", "Casa ( casa [?]"},  // the bracket ends the search
      {"casa . qué casa [!]", "casa . ¡qué casa [!]"},
      {"casa , DÓNDE [?]", "casa , ¿DÓNDE [?]"},  // capitals match
      // an interrogative the dictionary left plain takes its accent
      {"Como estás [?]", "¿Cómo estás [?]"},
      {"casa . donde vas [?]", "casa . ¿dónde vas [?]"},
      {"CUANDO [?]", "¿CUÁNDO [?]"},
      {"Sabes donde está [?]", "Sabes donde está [?]"},  // inside the clause: left alone
      // after the preposition that opens the question: the mark before it
      {"De donde eres [?]", "¿De dónde eres [?]"},
      {"casa , por donde pasa [?]", "casa , ¿por dónde pasa [?]"},
      {"Nada , por qué [?]", "Nada , ¿por qué [?]"},  // the accent written already
      {"Sabes de donde es [?]", "Sabes de donde es [?]"},  // inside the clause: left alone
      {"De no [?]", "De no [?]"},  // a tag word takes no preposition
      {"Vienes , verdad [?]", "Vienes , ¿verdad [?]"},  // a tag after a comma
      {"bien ? no [?]", "bien ? ¿no [?]"},
      {"Sabes dónde está [?]", "Sabes dónde está [?]"},  // inside the clause: none
      {"casa : cómo [?]", "casa : cómo [?]"},  // ; and : open no question
      {"quién ; casa [?]", "quién ; casa [?]"},  // the stop mark ends the search
      {"quién , casa [?]", "quién , casa [?]"},
      {"Vienes [?]", "Vienes [?]"},  // no question word: no mark
      {"¿Cómo estás [?]", "¿Cómo estás [?]"},  // already marked: not a question word
      {"[?]", "[?]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(host::SI, TriReSignoInt()) << "a closing mark is never translated";
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WordRulesTest, AQuestionThatIsTheWholeSentenceOpensOnItsFirstWord) {
  const struct {
    std::string_view text, gaps, want;  // gaps: after each word, _ none, blank, L a line end
  } kCases[] = {
      {"Vienes [?]", "_ ", "¿Vienes [?]"},
      {"Hecho [!]", "_ ", "¡Hecho [!]"},
      {"Sabes dónde está [?]", "  _ ", "¿Sabes dónde está [?]"},  // a question word inside the clause
      {"casa . Vienes [?]", "_ _ ", "casa . ¿Vienes [?]"},
      {"casa ? vienes [?]", "_ _ ", "casa ? ¿vienes [?]"},
      {"Borras los . deb [?]", "  __ ", "¿Borras los . deb [?]"},  // a point inside a name
      {"Error - existe [?]", "  _ ", "Error - ¿existe [?]"},       // a dash between blanks
      {"Usar X ( si hay ) [?]", "  _ __ ", "¿Usar X ( si hay ) [?]"},  // an aside in brackets
      {"a ) Vienes [?]", "_ _ ", "a ) ¿Vienes [?]"},                   // a label
      {"casa ( vienes [?]", " __ ", "casa ( ¿vienes [?]"},
      {"¡La opción ! [?]", " __ ", "¿¡La opción ! [?]"},  // two closing marks together
      {"casa Vienes [?]", "L_ ", "casa ¿Vienes [?]"},     // a line of its own
      {"AVISO : Esta clave [!]", "_  _ ", "AVISO : ¡Esta clave [!]"},  // a label
      {"casa . AVISO : esta clave [!]", "_ _  _ ", "casa . AVISO : ¡esta clave [!]"},
      {"Casa « Vienes [?]", "L__ ", "Casa « ¿Vienes [?]"},
      // a colon inside a code (a:vienes) is passed over
      {"casa a : vienes [?]", " ___ ", "¿casa a : vienes [?]"},
      {"casa : dir a : b [?]", "_  ___ ", "casa : ¿dir a : b [?]"},
      // a line in small letters after one that ends its sentence
      {"casa . vienes [?]", "_L_ ", "casa . ¿vienes [?]"},
      {"casa : vienes [?]", "_L_ ", "casa : ¿vienes [?]"},
      // a quotation that opens the sentence and closes before the mark is
      // inside the question
      {"« Fichero » existe [?]", "__ _ ", "¿« Fichero » existe [?]"},
      {"« % s » [?]", "____ ", "¿ « % s » [?]"},
      // After a colon or a semicolon it opens on the next word; after a
      // comma where a finite verb follows it, else the comma is inside it.
      {"casa : vienes [?]", "_ _ ", "casa : ¿vienes [?]"},
      // an interrogative the dictionary left plain takes its accent there
      {"Error : como se hace [?]", "_   _ ", "Error : ¿cómo se hace [?]"},
      {"Error : Donde [?]", "_ _ ", "Error : ¿Dónde [?]"},
      {"casa AVISO : vienes [?]", " _ _ ", "casa AVISO : ¿vienes [?]"},
      {"casa ; vienes [?]", "_ _ ", "casa ; ¿vienes [?]"},
      {"casa , canta casa [?]", "_  _ ", "casa , ¿canta casa [?]"},
      {"Canta , de casa [?]", "_  _ ", "¿Canta , de casa [?]"},
      {"Canta , cantar [?]", "_ _ ", "¿Canta , cantar [?]"},  // no finite verb after the comma
      {"casa . Cantado , casa [?]", "_ _ _ ", "casa . ¿Cantado , casa [?]"},
      // No mark where the question may begin inside its sentence.
      {"casa vienes [?]", "L_ ", "casa vienes [?]"},  // the line may go on from the one before
      {"Pulsa [?] casa", "   ", "Pulsa [?] casa"},   // set apart: the key to press
      {"Abrid x . php [?] id", " ____ ", "Abrid x . php [?] id"},  // inside an address
      {"Err [?] = nada", "__  ", "Err [?] = nada"},        // a code
      {"Vienes [?] »", "__ ", "¿Vienes [?] »"},
      {"Vienes [?] ) casa", "__  ", "¿Vienes [?] ) casa"},
      // A placeholder that opens the sentence stays whole, the mark before it.
      {"% s se ha ido [!]", "_   _ ", "¡ % s se ha ido [!]"},
      {"casa : % s está [?]", "_ _ _ _ ", "casa : ¿ % s está [?]"},
      {"casa : p está [?]", "_  _ ", "casa : ¿p está [?]"},
      {"casa % s [!]", "  _ ", "¡casa % s [!]"},  // one inside the sentence
      {"¿Vienes [?]", "_ ", "¿Vienes [?]"},           // open already
      {"[?]", " ", "[?]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    host_.Gaps(c.gaps);
    EXPECT_EQ(host::SI, TriReSignoInt());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WordRulesTest, Seguent) {
  const WordCase kCases[] = {
      {"la casa [següent] :", "la [següent] casa :"},
      {"las casas [següents] : casa", "las [següents] casas : casa"},
      {"la casa [següent] .", "la casa [següent] ."},  // no colon after it
      {"la casa [següent]", "la casa [següent]"},
      {"bonito [següent] :", "bonito [següent] :"},  // no noun before it
      {"[següent] :", "[següent] :"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(host::NO, TriReSeguent()) << "següent is translated next";
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WordRulesTest, TotBeforeAGerund) {
  const struct {
    std::string_view text;
    bool answer;
    std::string_view want;
  } kCases[] = {
      {"[tot] cantant casa", true, "[cantando] casa"},
      {"[Tot] cantant", true, "[Cantando]"},  // the capital of tot goes to the gerund
      {"casa . [TOT] cantant", true, "casa . [CANTANDO]"},
      {"casa ? [Tot] cantant", true, "casa ? [Cantando]"},
      {"casa [tot] Cantant", true, "casa [Cantando]"},  // the gerund keeps its own capitals
      {"casa [TOT] Cantant", true, "casa [Cantando]"},
      {"[tot] cantar", false, "[tot] cantar"},  // not a gerund: tot is translated
      {"[tot]", false, "[tot]"},
      // tot i opening a clause concedes: aun before the gerund, a pesar de
      // before the infinitive, each then translated as it comes
      {"[Tot] i cantant casa", true, "[Aun] cantant casa"},
      {"casa , [tot] i cantar", true, "casa , a pesar [de] cantar"},
      {"[tot] i sent", true, "[aun] sent"},  // sent, the gerund of ser
      {"casa [tot] i cantant", false, "casa [tot] i cantant"},  // inside a clause
      {"[tot] i casa", false, "[tot] i casa"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TriReTot());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

// això is eso on a line that writes açò for esto; elsewhere the
// dictionary's esto.
TEST_F(WordRulesTest, AixoOnALineThatWritesAco) {
  const struct {
    std::string_view text;
    bool answer;
    std::string_view want, gaps = {};
  } kCases[] = {
      {"[això] és teu i açò meu", true, "[eso] és teu i açò meu"},
      {"açò y [això]", true, "açò y [eso]"},
      {"[Això] , açò", true, "[Eso] , açò"},
      {"[AIXÒ] i AÇÒ", true, "[ESO] i AÇÒ"},
      {"[això] de d'açò", true, "[eso] de d'açò"},  // açò elided
      {"[això] i allò", false, "[això] i allò"},
      {"[això] i açòs", false, "[això] i açòs"},  // no other word
      {"[això]", false, "[això]"},
      // açò on another line, another message of a list
      {"[això] i açò", false, "[això] i açò", " n "},
      {"açò . [això]", false, "açò . [això]", " n "},
      {"açò . [això]", true, "açò . [eso]", "   "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " / '" + std::string(c.gaps) + "'");
    Load(c.text);
    if (!c.gaps.empty()) host_.Gaps(c.gaps);
    EXPECT_EQ(c.answer, TriReAixo());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WordRulesTest, NosaltresOfWomen) {
  const struct {
    std::string_view text;
    bool answer;
    std::string_view want;
  } kCases[] = {
      {"[nosaltres] dues", true, "[nosotras] dues"},
      {"[Vosaltres] soles", true, "[Vosotras] soles"},
      {"casa [nosaltres] totes", true, "casa [nosotras] totes"},
      {"[NOSALTRES] MATEIXES", true, "[NOSOTRAS] MATEIXES"},
      {"[nosaltres] dos", false, "[nosaltres] dos"},  // men or a mixed group: the dictionary's masculine
      {"[vosaltres] casa", false, "[vosaltres] casa"},
      {"[nosaltres]", false, "[nosaltres]"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.answer, TriReNosaltres());
    EXPECT_EQ(c.want, host_.Render(true));
  }
}

TEST_F(WordRulesTest, InATranslation) {
  const WordCase kCases[] = {
      {"tot cantant", "cantando"},
      {"Tot cantant", "Cantando"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.want, Run(c.text));
  }
}

}  // namespace
}  // namespace zuntradi
