// The words of technical text that are pieces of code or notations
// (zuncorr/code_words.h), on word lists given the gaps of a document.
#include "zuncorr/code_words.h"

#include <gtest/gtest.h>

#include <string_view>

#include "host/wordlist.h"
#include "test_host.h"

namespace zuncorr {
namespace {

TEST(CodeWordsTest, CodeAndNotationsAmongTheWordsOfProse) {
  const struct {
    std::string_view text;  // the words as the list holds them, the one judged in [ ]
    std::string_view gaps;  // after each word: '_' none, ' ' a blank, 'w' a column, 'n' a line end
    bool code;
  } kCases[] = {
      // Written together with a sign of code.
      {"% [lu] octets", "_  ", true},
      {"% [s-] % s", "____", true},
      {"un 50 % [dels] usuaris", " _  ", false},  // a blank after the sign
      {"% [lu] octets", "   ", false},             // written apart
      {"/ [usr] / bin", "____", true},
      {"[ y / [n] ]", "____", true},
      {"< [fitxer] >", "___", true},
      {"-- [ [no-] ] strict", "____", true},
      {"[popd] ( 1 )", "___ ", true},
      {"la [casa] ( gran )", "  __ ", false},
      {"la [casa] , / etc", " ___", false},  // a comma ends what is written together
      // No vowel.
      {"el [dpkg] ara", "   ", true},
      {"[l'fd] ara", "  ", true},
      {"la [y] grega", "   ", false},  // a letter alone
      {"el [tty] ara", "   ", false},  // the y of a foreign word
      {"la [cdddf] ara", "   ", true},
      // A citation of code on one line.
      {"« git [add] -N »", "    ", true},
      {"\" git [config] advice . % s false \"", "   ___  ", true},
      {"« git [help] gc »", "    ", true},
      {"« git [stash] pop »", "    ", false},  // no sign of code: three words of prose
      {"« una frase de [més] de sis paraules -v »", "          ", false},
      {"« git [add] -N »", "  n ", false},  // across a line end
      {"« git [add] < x > »", "      ", true},
      {"» git [add] < x > «", "      ", false},  // between the marks that close and open
      // A command before an option, on its line.
      {"git [merge-base] [ -a", "  _ ", true},
      {"[tar] -cf fitxer", "   ", true},
      {"[ó] --debug", "  ", false},  // a letter alone
      {"premeu [hageu] < ESC >", "  ___", false},  // a placeholder is no option
      {"línies [selecionades] per FITXER -T", "   n ", false},
      {"línies [selecionades] per FITXER -T", "   w ", false},
      // A key of a list of choices.
      {"tros [y] - aplica", "n   ", true},
      {"[y] Continua", "w ", true},
      {"tros [y] Continua", "nw ", true},
      {"tros i [y] - aplica", "    ", false},  // within the line
      {"tros [y] aplica", "n  ", false},
      // A command typed after a colon, and its arguments on its line.
      {": [help] < ENTRAR >", "_ __ ", true},
      {"escriviu : [nohlsearch] ara", " _  ", true},
      {"\" : [help] user-manual \" .", "__ __ ", true},
      {": help [user-manual]", "_  ", true},
      {": set hls [is]", "_   ", true},
      {": edit ~ / . vimrc [per] Unix", "_ ___w  ", false},  // past the column's gap
      {": help w . [Aquesta] ordre", "_ _   ", false},           // past the sentence's end
      {": help a b c [d]", "_     ", false},                   // past three words
      {"Nota : [text] breu", "__  ", false},                   // the colon after a word
      {"Nota : [text] breu", "    ", false},
      {"hora : [help]", "   ", false},  // the colon written apart
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.code, EsCodigo());
  }
  // Without a document's gaps no words are written together.
  host.Load("% [lu] octets");
  EXPECT_FALSE(EsCodigo());
  EXPECT_FALSE(EsCodigoEn(-1));
  EXPECT_FALSE(EsCodigoEn(3));
}

}  // namespace
}  // namespace zuncorr
