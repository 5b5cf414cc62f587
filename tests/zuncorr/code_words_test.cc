// The words of technical text that are pieces of code or notations
// (zuncorr/code_words.h), on word lists given the gaps of a document.
#include "zuncorr/code_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/document.h"
#include "host/wordlist.h"
#include "zuncorr/driver.h"
#include "zungen/cursor.h"
#include "zungen/direction.h"
#include "fixture_tables.h"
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
      // Spelled as no word of the language nor of Spanish is.
      {"la informació de [stat] ara", "     ", true},
      {"el [diff] ara", "   ", false},  // a doubled letter is as often a slip: perr, vva
      {"de [workflow] ara", "   ", true},
      {"no s'ha pogut iniciar [ls-files] ara", "      ", true},
      {"[color-moved-ws] ara", "  ", true},
      {"un [enumerador] de", "   ", false},
      {"una [vva] ara", "   ", false},
      {"el [bloc] ara", "   ", false},
      {"el [chico] ara", "   ", false},  // ch begins Spanish words
      // A citation of code on one line.
      {"« git [add] -N »", "    ", true},
      {"\" git [config] advice . % s false \"", "   ___  ", true},
      {"« git [help] gc »", "    ", true},
      {"« git [commit] ara »", "    ", false},  // no sign of code: three words of prose
      {"« una frase de [més] de sis paraules -v »", "          ", false},
      {"« git [add] -N »", "  n ", false},  // across a line end
      {"« git [add] < x > »", "      ", true},
      {"usa « git [stash] pop » ara", "      ", true},  // a word spelled as no word of the language
      {"usa « la [branca] nova » ara", "      ", false},
      {"» git [add] < x > «", "      ", false},  // between the marks that close and open
      {"« [parenb] istrip opost cs7 »", "      ", true},  // a name with figures
      {"« [parenb] istrip opost »", "     ", false},
      // A command before an option, on its line.
      {"git [merge-base] [ -a", "  _ ", true},
      {"[tar] -cf fitxer", "   ", true},
      {"[ó] --debug", "  ", false},  // a letter alone
      {"premeu [hageu] < ESC >", "  ___", false},  // a placeholder is no option
      // A line of usage that opens its line, before a placeholder.
      {"git [remote] remove < nom >", "   __ ", true},
      {"[git] cat-file < tipus >", "  __ ", true},
      {"fitxers n git [remote] remove < nom >", " n   __ ", true},
      {"la [opcio] nova de < nom >", "    __ ", false},  // past three words
      {"git remote [remove] < nom >", "   __ ", true},     // the third word of the line
      {"fitxers n git remote [remove] < nom >", " n   __ ", true},
      {"la nova git [remote] < nom >", "    __ ", false},  // the fourth
      {"Cal la [opcio] < nom >", "   __ ", false},        // a line of prose
      {"genera [diffs] amb < n > línies", "   __  ", false},  // prose after the placeholder
      {"git [remote] add < nom > < url > % s", "   __ __ _ ", true},
      {"git [remote] < ESC >", "  __ ", false},           // the name of a key
      {"línies [selecionades] per FITXER -T", "   n ", false},
      {"línies [selecionades] per FITXER -T", "   w ", false},
      {"test-helper simple-ipc [is-active] [ < nom > ]", "  w____ ", true},  // an optional one past a column
      {"test-helper simple-ipc [is-active] < nom >", "  w__ ", true},
      {"Mostra [la] ajuda [ < nom > ]", "  w____ ", false},  // prose opens the line
      {"test-helper simple-ipc [is-active] nou", "  w ", false},  // no placeholder past the column
      // A program's command after its name, set apart from the prose.
      {"també : git [help] everyday ) .", "_   _  ", true},
      {"també : git help [everyday] ) .", "_   _  ", true},
      {"git [archive] : Remot", " _  ", true},
      {"git [archive] : Remot", "    ", false},           // the colon written apart
      {"ja que git [no] és", "    ", false},              // prose goes on
      {"l'arxiu tar de [debian]", "   n", false},         // within a line of prose
      {"també : git help a [b] ) .", "_     _  ", false},  // past two words
      {"també : git [Help] ) .", "_   _  ", false},        // a capital
      {"tar n [help] )", "n _ ", false},                  // on the next line
      {"git [add] % s", "  _ ", true},                     // its arguments after it
      {"git [push] % s HEAD : % s", "  _ ___ ", true},     // and a name in capitals
      {"git [add] els fitxers", "    ", false},           // prose after it
      {"git [add] % s i ara", "  _   ", false},
      // The argument of an option in a line of usage.
      {"-d [delim] Usa DELIM com", " w   ", true},            // before a column's gap
      {"-n [núm] torna després de NÚM caràcters", "       ", true},  // named again in capitals
      {"-n [fitxers] nous", "   ", false},
      {"-n [delim] Usa DELIM", "nw  ", false},                 // the option ends the line before
      {"-n [Delim] Usa", " w ", false},                        // a capital
      // A key of a list of choices.
      {"tros [y] - aplica", "n   ", true},
      {"[y] Continua", "w ", true},
      {"tros [y] Continua", "nw ", true},
      {"tros i [y] - aplica", "    ", false},  // within the line
      {"tros [y] aplica", "n  ", false},
      {"( C ) [omentari] o", "___  ", true},
      {"( C ) [omentari] o", "__   ", false},  // a word after the brackets
      {"( ús ) [omentari] o", "___  ", false},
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
      // The name of an option its line writes as the option too.
      {"cap ordre [exec] a través de « -exec »", "      __ ", true},
      {"l'opció [grep] de --grep", "    ", true},
      {"cap ordre [exec] ara", "   ", false},            // no option on the line
      {"cap ordre [exec] a través de « -exec »", "     n__ ", false},  // on the next line
      {"cap ordre [Exec] a través de « -Exec »", "      __ ", false},  // a capital
      {"l'opció -exec filtra amb [exec]", "    ", true},  // the option before the word
      {"-exec cap ordre [exec]", "n   ", false},         // on the line before
      {"l'opció ---exec de [exec]", "    ", false},       // three hyphens
      {"l'opció -execs de [exec]", "    ", false},        // another word
      {"l'opció - exec de [exec]", "     ", false},       // a hyphen apart
      // A command after a shell's prompt.
      {"$ [echo] 1K", "   ", true},
      {"» $ [echo] 1K", "    ", true},
      {"costa 10 $ [cada] un", "     ", false},  // a price
      {"$ [echo] 1K", "_  ", false},            // written against the sign
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.code, EsCodigo());
  }
  // What the line writes is worked out once for its words and kept once the
  // list is seen unchanged over a few questions: an edit of the list in
  // between is seen at the next question.  Each judgement asks again and
  // again, and the answers must agree.
  const auto judged = [] {
    const bool first = EsCodigo();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(first, EsCodigo());
    return first;
  };
  host.Load("l'opci\xF3 -exec filtra amb [exec] ara");
  host.Gaps("      ");
  EXPECT_TRUE(judged());
  host::lspals.colTx[1].paltext = "tot";
  EXPECT_FALSE(judged());
  host::lspals.colTx[0].paltext = "-exec";
  EXPECT_TRUE(judged());
  host.Gaps("n     ");  // the option on the line before
  EXPECT_FALSE(judged());
  host::lspals.colTx.insert(host::lspals.colTx.begin() + 2, host::lspals.MakeRecord("-exec"));
  ++host::lspals.ipa;
  EXPECT_TRUE(judged());
  // Without a document's gaps no words are written together.
  host.Load("% [lu] octets");
  EXPECT_FALSE(EsCodigo());
  EXPECT_FALSE(EsCodigoEn(-1));
  EXPECT_FALSE(EsCodigoEn(3));
}

// What is kept of a line's options follows the list through the edits
// made between two questions (translation rewrites, inserts and erases
// words as it asks, and an edit may end a line or join two): every answer
// is the one a list just made with the same words gives.
TEST(CodeWordsTest, WhatIsKeptOfALineFollowsItsEdits) {
  // The words an edit writes: the options seldom.
  constexpr std::string_view kWords[] = {",", "--grep", "-exec", "de", "de", "exec", "exec", "grep", "grep", "tot", "tot"};
  testing_host::TestHost host;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // A short line with the option --grep, a long one with -exec and a
    // table's row with none.
    host.Load("--grep tot exec l'opci\xF3 de grep amb exec i exec de tot grep ara -exec tot exec de exec , grep tot");
    host.Gaps("  n              n_ w ");
    auto& lista = host::lspals.colTx;
    const auto at = [&rng](std::size_t size) { return static_cast<std::size_t>(rng() % size); };
    const auto palabra = [&] { return std::string(kWords[at(std::size(kWords))]); };
    // The source words with each gap after them: an edited word may come to
    // end its line, or go on over a line end.
    std::vector<std::int32_t> origenes[3];
    for (std::size_t i = 0; i < host::txGapAfter.size(); ++i) {
      const host::Gap g = host::txGapAfter[i];
      origenes[g == host::Gap::kLine ? 0 : g == host::Gap::kWide ? 1 : 2].push_back(static_cast<std::int32_t>(i + 1));
    }
    const auto origen = [&] {
      const auto& de = origenes[at(3)];
      return de[at(de.size())];
    };
    // Near a word, as a rule edits near the word it is at.
    const auto cerca = [&](long k, long hasta) {
      const long i = k + static_cast<long>(rng() % static_cast<unsigned>(2 * hasta + 1)) - hasta;
      return static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(lista.size()) - 1));
    };
    for (int step = 0; step < 20; ++step) {
      const auto k = static_cast<long>(at(lista.size()));
      EsCodigoEn(k);  // keeps the options of its line
      for (unsigned edits = rng() % 3 + 1; edits > 0; --edits) {
        const std::size_t i = cerca(k, 2);
        switch (rng() % 4) {
          case 0: lista[i].paltext = palabra(); break;
          case 1: lista[i].nordori = origen(); break;
          case 2: {
            zunfr::infopal r = host::lspals.MakeRecord(palabra());
            r.nordori = origen();
            lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(i), std::move(r));
            break;
          }
          default:
            if (lista.size() > 4) lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
      }
      const auto asked = static_cast<long>(cerca(k, 3));
      const bool codigo = EsCodigoEn(asked), columna = PrimeraColumna(asked);
      lista = static_cast<std::vector<zunfr::infopal>>(std::as_const(lista));  // nothing kept holds for it
      SCOPED_TRACE(host.Render(false));
      EXPECT_EQ(EsCodigoEn(asked), codigo) << asked;
      EXPECT_EQ(PrimeraColumna(asked), columna) << asked;
    }
  }
}

// A word that is neither a term set apart nor code is judged by the other
// tests alone, as the whole judgement judges it; code is a name's or code's.
// Some of those tests look words up (a technical loan in the rules table):
// in empty tables of the test's own, whatever tables an earlier test opened
// and closed.
TEST(CodeWordsTest, NamesAndCodeWithoutTheCodeTestsAgreeOnProse) {
  const struct {
    std::string_view text, gaps;
    bool code;
  } kCases[] = {
      {"un [enumerador] de", "   ", false},
      {"la [casa] ( gran )", "  __ ", false},
      {"un 50 % [dels] usuaris", " _  ", false},
      {"la [Casa] gran", "   ", false},
      {"la [cAsa] gran", "   ", false},  // a capital inside
      {"el [fitxer2] ara", "   ", false},  // a figure
      {"el [dpkg] ara", "   ", true},
      {"« git [add] -N »", "    ", true},
      {"% [lu] octets", "_  ", true},
  };
  const testing_host::FixtureTables tables;
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    zungen::DamePalabra(0);  // the window on the word
    ASSERT_EQ(c.code, EsCodigo());
    if (c.code)
      EXPECT_TRUE(ComoNombreOCodigo());
    else
      EXPECT_EQ(ComoNombreOCodigo(), ComoNombreOCodigoNiCitaNiCodigo());
  }
}

TEST(CodeWordsTest, SpellingsOfNoWordOfTheLanguage) {
  const struct {
    std::string_view word;
    bool begins_foreign;  // InicioAjeno
    bool foreign;         // GrafiaAjena
  } kCases[] = {
      {"stdin", true, true},        {"html", true, true},         {"HTML", true, true},
      {"gzip", true, true},         {"diff", false, false},       {"vva", false, false},
      {"backend", false, true},     {"hardware", false, true},    {"pack-objects", false, true},
      {"l'xml", false, true},       {"fd", true, true},           {"blau", false, false},
      {"clau", false, false},       {"pneumònia", false, false},  {"psicologia", false, false},
      {"txec", false, false},       {"llibre", false, false},     {"nyap", false, false},
      {"chico", false, false},      {"ull", false, false},        {"porta-retalls", false, false},
      {"a", false, false},          {"", false, false},           {"s", false, false},
      {"escriptura", false, false}, {"estat", false, false},      {"git", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.begins_foreign, InicioAjeno(c.word));
    EXPECT_EQ(c.foreign, GrafiaAjena(c.word));
  }
}

TEST(CodeWordsTest, TheNamesOfPrograms) {
  const struct {
    std::string_view word;
    bool program;
  } kCases[] = {
      {"git", true}, {"tar", true},    {"diff", true},  {"Git", true},
      {"l'apt", true}, {"d'apport", true}, {"sed", false}, {"gitt", false},
      {"arxiu", false}, {"", false},   {"vim", true},   {"vimtutor", true},
      // The shell's commands and keywords.
      {"kill", true},  {"let", true},   {"for", true},   {"until", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(c.program, NombreDePrograma(c.word));
  }
}

// Each direction's rules table marks its own loans of computing: a word
// asked under one is answered by the other's table once the direction
// changes, whichever was asked first, and back.
TEST(CodeWordsTest, TheLoansOfComputingOfTheDirectionsRulesTable) {
  const testing_host::FixtureTables tables({{"d_regles_PaClauRegla", "{'PaClau': 'rebase', 'Regla': 'tec'}"},
                                            {"i_regles_PaClauRegla", "{'PaClau': 'soname', 'Regla': 'tec'}"}});
  const struct {
    std::string_view word;
    bool spanish_to_catalan, catalan_to_spanish;
  } kCases[] = {
      {"rebase", true, false}, {"Rebase", true, false}, {"el'rebase", true, false},
      {"soname", false, true}, {"rebases", false, false}, {"diff", false, false},
  };
  for (const std::string_view dtr : {host::zungl.dtrcasval, host::zungl.dtrvalcas, host::zungl.dtrcasval}) {
    zungen::BdClone(dtr);
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(dtr) + " " + std::string(c.word));
      EXPECT_EQ(dtr == host::zungl.dtrcasval ? c.spanish_to_catalan : c.catalan_to_spanish, PrestamoTecnico(c.word));
    }
  }
}

TEST(CodeWordsTest, AWordAloneInTheFirstColumnOfATable) {
  const struct {
    std::string_view text;  // the one judged in [ ]
    std::string_view gaps;  // as above
    bool first_column;
  } kCases[] = {
      {"[allexport] igual que", "w  ", true},
      {"taula n [help] Mostra", "nnw ", true},
      {"taula n [help] Mostra", "nn  ", false},  // no column's gap after it
      {"taula [help] Mostra", " w ", false},     // within its line
      {"taula n [Help] Mostra", "nnw ", false},  // a capital
      {"taula n [y] Mostra", "nnw ", false},     // a letter alone: a key
      // After a bullet, before the placeholders of its arguments, or among
      // the names of one choice set apart by commas.
      {"* [discard] CAR Mostra", "  w ", true},
      {"[ospeed] N Estableix", " w ", true},
      {"simple , [never] Fa", "_ w ", true},
      {"[nil] , existing Fa", "_ w ", true},
      {"lt [le] eq Mostra", "  w ", false},     // words without commas: prose
      {"Nom , [never] Fa", "_ w ", false},      // a capital opens it
      {"[columns] N", " n", false},             // no column's gap on its line
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.first_column, PrimeraColumna(host::lspals.ipa));
  }
}

TEST(CodeWordsTest, AnItemOfALineOfNamesSetApartBySemicolons) {
  const struct {
    std::string_view text;  // the one judged in [ ]
    std::string_view gaps;  // as above
    bool named;
  } kCases[] = {
      {"zaza ; [dimilki] ; kirmanjki ; zazaki", "_ _ _  ", true},
      {"pedi ; sepedi ; sotho [septentrional]", "_ _   ", true},  // an item of two words
      {"una frase de [dolentt] i més paraules ; altra", "      _  ", false},  // prose before
      {"[zaza] dimilki", "  ", false},                                       // no semicolon
      {"Zaza ; [Dimilki]", "_  ", false},                                   // names with capitals
      {"zaza ; [dimilki] ( 1 )", "_   _ ", false},                          // a sign in the line
      {"zaza ; [dimilki] ;", "_ _ ", true},                                 // a semicolon ends it
      {"pedi ; sepedi [sotho] septentrional ; altra", "_   _ ", true},      // the word amid its item
      {"pedi ; sepedi sotho [septentrional] nord ; altra", "_    _ ", false},  // an item of four words
      {"pedi ; sepedi [sotho] septentrional nord ; altra", "_    _ ", false},
      {"zaza ; [dimilki] ; kirmanjki , zazaki", "_ _ _  ", false},         // a comma after it
      {"; zaza ; [dimilki]", "_ _ ", false},                               // no item before the first
      {"una frase de prosa zaza ; [dimilki] ; kirmanjki", "   n_ _ _ ", true},  // prose on the line before
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.named, EnListaDeNombres(host::lspals.ipa));
  }
}

TEST(CodeWordsTest, AnItemOfAListOfValuesWithCode) {
  const struct {
    std::string_view text;  // the one judged in [ ]
    std::string_view gaps;  // as above
    bool listed;
  } kCases[] = {
      {"Tipus : gzip , xz , zstd , [none] .", "_ _ _ _ _ ", true},  // words without a vowel
      {"exemple , [lib] , bin , python3 )", "_ _ _ _ ", true},       // with figures
      {"vendor , system , [user] , env .", "_ _ _ _ ", false},     // no code among them
      {"zstd , [none] .", "_ _ ", false},                         // two items only
      {"gzip , xz , zstd , [none] .", "_ _ _n_ _ ", false},          // a line end cuts the list
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.listed, EnListaDeCodigo(host::lspals.ipa));
  }
}

TEST(CodeWordsTest, TheWordsOfAProgramsCommandCited) {
  const struct {
    std::string_view text;  // the one judged in [ ]
    std::string_view gaps;  // as above
    bool cited;
  } kCases[] = {
      {"a « git [help] config »", "     ", true},
      {"a « git help [config] »", "     ", true},
      {"« git bisect [terms] » .", "     ", true},
      {"a « [git] help »", "    ", false},           // the name itself is a name
      {"a « la [branca] de git »", "      ", false},  // no program opens it
      {"a « git [help] config »", "   n ", false},   // across a line end
      {"a « git [help] config", "    ", false},      // no mark closes it
      {"a » git [help] config «", "     ", false},   // between the marks that close and open
      {"a git [help] config", "    ", false},
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.cited, EnCitaDePrograma(host::lspals.ipa));
  }
}

TEST(CodeWordsTest, TheNameThatOpensAMessage) {
  const struct {
    std::string_view text;  // the one judged in [ ]
    std::string_view gaps;  // as above
    bool name;
  } kCases[] = {
      {"[strftime] : s'ha rebut", "_   ", true},
      {"[send-pack] : no es pot", "_    ", true},
      {"error [strftime] : buida", "n_  ", true},  // at the start of the next line
      {"vegeu [strftime] : buida", " _  ", false},     // within the line
      {"[Strftime] : buida", "_  ", false},            // a capital: a name, whichever it is
      {"[strftime] : buida", "   ", false},            // the colon written apart
      {"[attr] : buida", "__ ", false},                // written against what follows
      {"[strftime] buida", "  ", false},
  };
  testing_host::TestHost host;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host.Load(c.text);
    host.Gaps(c.gaps);
    EXPECT_EQ(c.name, NombreDeMensaje(host::lspals.ipa));
  }
}

}  // namespace
}  // namespace zuncorr
