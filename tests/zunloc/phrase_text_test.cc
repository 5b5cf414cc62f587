#include "zunloc/phrase_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/constants.h"
#include "loc_fixture.h"
#include "zunloc/entries.h"

namespace zunloc {
namespace {

using host::TL_MAYUSMINUS;
using host::TL_PRIMERAMAYUS;
using host::TL_TODOMAYUS;
using host::TL_TODOMINUS;

class PhraseTextTest : public testing::LocTest {};

TEST_F(PhraseTextTest, WordsAreCountedAndJoinedBySingleBlanks) {
  const struct {
    std::string_view txt;
    long count;
    std::string_view words;
  } kCases[] = {
      {"", 0, ""},
      {" \t  \t ", 0, ""},
      {"  un  dos   tres quatre  ", 4, "un dos tres quatre"},
      {"\t peu \n", 1, "peu"},
      {"a\tb c", 2, "a\tb c"},    // only the blank separates: the tab stays in its word
      {"a\t b", 2, "a\t b"},      // a tab before a blank ends its word
      {"a \tb", 2, "a b"},        // white space after a blank is dropped with it
      {"a\nb", 1, "a\nb"},
      {"x", 1, "x"},
      {" \tx\t ", 1, "x"},
      {"un \t\n dos", 2, "un dos"},   // the whole run after the blank goes
      {"a b\t", 2, "a b"},            // the end is trimmed before the words are taken
      {"un dos tres", 3, "un dos tres"},   // one blank between words: the text as it is
      {"a b  c", 3, "a b c"},             // single blanks first, then a double one
      {"a b \tc", 3, "a b c"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.txt);
    const auto [count, words] = TrLocAnaFrase(c.txt);
    EXPECT_EQ(c.count, count);
    EXPECT_EQ(c.words, words);
  }
}

TEST_F(PhraseTextTest, LastWordSplitOff) {
  const struct {
    std::string_view txt, last, rest;
  } kCases[] = {
      {"  a  b  ", "b", "a"},
      {"", "", ""},
      {"abc", "abc", ""},
      {"a peu de pàgina", "pàgina", "a peu de"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.txt);
    const auto [last, rest] = TrLocUltimaPal(c.txt);
    EXPECT_EQ(c.last, last);
    EXPECT_EQ(c.rest, rest);
  }
}

TEST_F(PhraseTextTest, LetterCaseClassOfAPhrase) {
  const struct {
    std::string_view fr;
    int want;
  } kCases[] = {
      {"la casa", TL_TODOMINUS},
      {"La casa", TL_PRIMERAMAYUS},
      {"La Casa", TL_MAYUSMINUS},
      {"LA Casa", TL_MAYUSMINUS},
      {"LA CASA", TL_TODOMAYUS},
      {"LA CASA 20", TL_TODOMINUS},     // a later word of figures has no capital
      {"A PIE DE PÁGINA", TL_TODOMAYUS},
      {"Casa y a", TL_PRIMERAMAYUS},    // one-letter words never refine
      {"  Peu  ", TL_PRIMERAMAYUS},     // one word: its own class, trimmed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fr);
    EXPECT_EQ(c.want, TrLocVerMayuscula(c.fr));
  }
}

TEST_F(PhraseTextTest, PhraseWrittenInAClass) {
  const struct {
    std::string_view fr;
    int tl;
    std::string_view want;
  } kCases[] = {
      {"la casa de pedro", TL_MAYUSMINUS, " La Casa de Pedro"},
      {"l'hospital del mar", TL_MAYUSMINUS, " l'Hospital del Mar"},  // de and its contractions kept
      {"virgen de los desamparados", TL_MAYUSMINUS, " Virgen de los Desamparados"},
      {"a", TL_MAYUSMINUS, " A"},                                   // the first word always
      {"a y DE e", TL_MAYUSMINUS, " A y DE e"},                     // later short words and de as written
      {" a peu ", TL_TODOMAYUS, " A PEU "},                         // untrimmed
      {"a peu", TL_PRIMERAMAYUS, "A peu"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fr);
    EXPECT_EQ(c.want, TrLocPonMayuscula(c.fr, c.tl));
  }
}

TEST_F(PhraseTextTest, CaseCopiedWordByWord) {
  const struct {
    std::string_view text;  // the document: the word before the cursor matters
    std::string_view from, to, want;
  } kCases[] = {
      {"vaig a [el] hospital", "El Hospital", "l'hospital", "l'Hospital"},
      {". [El] hospital", "El Hospital", "l'hospital", "L'hospital"},  // after a full stop
      {"[El] hospital", "El Hospital", "l'hospital", "L'hospital"},    // at the start
      {"[CASA] GRAN", "CASA GRAN", "casa gran de", "CASA GRAN de"},   // more target words
      {"[A] PIE", "A PIE de página", "a peu", "A PEU"},                // fewer target words
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    EXPECT_EQ(c.want, TrLocPonMayusculaIgual(c.from, c.to));
  }
}

TEST_F(PhraseTextTest, DocumentPhraseComparedWithAStoredOne) {
  const struct {
    std::string_view doc, stored;
    bool want;
  } kCases[] = {
      {"", "", false},
      {"La Casa", "la casa", true},      // a stored phrase in lower case: any case
      {"la casa", "La Casa", false},     // one with capitals: exactly
      {"En Navidad", "en Navidad", true},   // but for a sentence's capital on a first letter stored small
      {"En navidad", "en Navidad", false},
      {"La Casa", " La Casa ", true},
      {"la casa ", "la casa", false},    // the document phrase is not trimmed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.doc);
    EXPECT_EQ(c.want, TrLocCompara(c.doc, c.stored));
  }
}

TEST_F(PhraseTextTest, WordClassCodesAsWrittenInAPattern) {
  const struct {
    std::string_view code;
    int want;
  } kCases[] = {
      {host::PART_VERB_L, host::PART_VERB},
      {host::PART_ART_L, host::PART_ART},
      {host::PART_SADJPERS_L, host::PART_SADJPERS},
      {host::PART_SUBSADJ_L, host::PART_SUBSADJ},  // a code with a blank inside
      {" v", 0},                                    // compared exactly
      {"V", 0},
      {"", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.want, CatGramaTxtAInt(c.code));
  }
}

}  // namespace
}  // namespace zunloc
