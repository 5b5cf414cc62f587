#include "cli/document.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/wordlist.h"
#include "utf8.h"
#include "zungen/cursor.h"

namespace cli {
namespace {

using testing_host::Shown;
using testing_host::U8;
using host::lspals;

std::string RoundTrip(Document& doc, std::string_view utf8) {
  doc.Load(host::ToCp1252(utf8));
  const host::Text8 back = doc.Render();
  return host::ToUtf8(back.text, back.kept);
}

std::vector<std::string> Texts() {
  std::vector<std::string> out;
  for (const auto& r : lspals.colTx) out.push_back(r.paltext);
  return out;
}

TEST(DocumentTest, TextComesBackAsItWasWritten) {
  const std::u8string_view kCases[] = {
      u8"Hola, món!",
      u8"Primera línia.\r\nSegona línia.\r\n\r\nAltre paràgraf.\r\n",
      u8"  sagnat   i  espais\t\ttabulats  \n",
      u8"\n\n\nblanc al començament\n\n\n",
      u8"«Cometes», “dobles” i ‘simples’; (parèntesis) [claus]... ¿Sí? ¡No!",
      u8"L’home i l'aigua: d’acord, s’obre.",
      u8"preu:\u00A010\u00A0€ — 3–4 %",
      u8"emoji 😀, 日本語 i Ελλάδα, cafe\u0301 enganxats😀a",
      u8"d’haver\u2010la, no\u2011res, a-b\u2010c i \u2010 sol\u2010\nment",
      u8"Esta\u0301 aqui\u0301, l’aigu\u0308a, ESPAN\u0303A, c\u0327a, cafe\u0301-\nteria, x\u0301 e\u0301\u0301",
      u8"El coŀlegi, COĿLEGI, ŀ i Ŀ soles",
      u8"línia sense final",
      u8"\r\rtext amb CR sols\rfinal\r",
      u8"   ",
      u8"",
  };
  Document doc;
  for (const auto c : kCases) {
    SCOPED_TRACE(Shown(U8(c)));
    EXPECT_EQ(U8(c), RoundTrip(doc, U8(c)));
  }
}

TEST(DocumentTest, WordsAreCutAsTheScannerCutsThem) {
  const struct {
    std::u8string_view text;
    std::vector<std::string> words;  // 8-bit
  } kCases[] = {
      {u8"Hola, món!", {"Hola", ",", "món", "!"}},
      {u8"casa\r\nblanca", {"casa", "blanca"}},                  // the CR is no part of the word
      {u8"a\tb\u00A0c\fd", {"a", "b", "c", "d"}},                // gap characters separate
      {u8"L’home de l'aigua", {"L'home", "de", "l'aigua"}},      // one word, either apostrophe
      {u8"‘hola’ «adéu»", {"‘", "hola", "’", "«", "adéu", "»"}},  // quotation marks
      {u8"cafè😀 i 😀", {"cafè", "\x01", "i", "\x01"}},           // a kept run is a word of its own
      // The hyphens of Unicode are read as -: the word is one.
      {u8"d’haver\u2010la, no\u2011res", {"d'haver-la", ",", "no-res"}},
      {u8"a \u2010 b", {"a", "-", "b"}},
      // A letter and a combining mark that compose into a letter of the code
      // page are that letter; a mark that composes with nothing stays a kept
      // run, as does a run of two marks.
      {u8"Esta\u0301 aqui\u0301", {"Está", "aquí"}},
      {u8"caracteri\u0301stica", {"característica"}},
      {u8"cafe\u0300 n\u0303 C\u0327 i\u0308 E\u0302 A\u030A y\u0308 s\u030C", {"cafè", "ñ", "Ç", "ï", "Ê", "Å", "ÿ", "š"}},
      {u8"l’e\u0300 d'aigu\u0308es fe\u0301'", {"l'è", "d'aigües", "fé", "'"}},
      {u8"x\u0301 e\u0301\u0301 \u0301a", {"x", "\x01", "e", "\x01", "\x01", "a"}},
      // The l with a middle dot is the l and the dot of l·l.
      {u8"coŀlegi, COĿLEGI", {"col·legi", ",", "COL·LEGI"}},
      {u8"1ª vegada, 3,5 %", {"1", "ª", "vegada", ",", "3", ",", "5", "%"}},
      // In a line of dialogue a hyphen that opens or closes a turn or the
      // narrator's words is a word of its own, read as the en dash; the next
      // line not opened so keeps its hyphens in their words (ls -le) and
      // alone (a - b).
      {u8"-Vale -le dijo él-. Ven.", {"\x96", "Vale", "\x96", "le", "dijo", "él", "\x96", ".", "Ven", "."}},
      {u8"-¿Qué? -dijo.", {"\x96", "¿", "Qué", "?", "\x96", "dijo", "."}},
      {u8"- Sí - dijo.\nUsa ls -le - o -v.",
       {"\x96", "Sí", "\x96", "dijo", ".", "Usa", "ls", "-le", "-", "o", "-v", "."}},
      {u8"  \n ", {}},
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(U8(c.text)));
    doc.Load(host::ToCp1252(U8(c.text)));
    EXPECT_EQ(c.words, Texts());
    EXPECT_EQ(static_cast<long>(c.words.size()), doc.WordCount());
    EXPECT_EQ(0, lspals.ipa);
  }
}

TEST(DocumentTest, RecordsCarryTheirSourceWord) {
  Document doc;
  doc.Load(host::ToCp1252(U8(u8"L’home diu: «Sí».")));
  const auto& r = lspals.colTx;
  const struct {
    std::string_view text, carfinpal, paldic;
  } kWant[] = {
      {"L'home", " ", "home"}, {"diu", ":", "diu"}, {":", ":", ":"}, {"«", "«", "«"},
      {"Sí", "»", "sí"},       {"»", "»", "»"},     {".", ".", "."},
  };
  ASSERT_EQ(std::size(kWant), r.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kWant[i].text, r[i].palori);
    EXPECT_EQ(static_cast<std::int32_t>(i + 1), r[i].nordori);
    EXPECT_EQ(kWant[i].carfinpal, r[i].carfinpal);
    EXPECT_EQ(kWant[i].paldic, r[i].paldic);
  }
  EXPECT_EQ("L", r[0].pre);  // completed by the word list: the elided article
  EXPECT_EQ(host::SI, r[2].signopunt);
}

TEST(DocumentTest, PlacesCountCharactersAndLines) {
  Document doc;
  doc.Load(host::ToCp1252(U8(u8"Bon 😀dia\r\n\tés\u00A0ara\rfi dóna\u2010li 😀")));
  const struct {
    std::u8string_view word;
    Place place;
  } kWant[] = {
      {u8"Bon", {0, 1, 0, 3}}, {u8"😀", {0, 5, 4, 1}},  {u8"dia", {0, 6, 5, 3}},
      {u8"és", {1, 2, 11, 2}}, {u8"ara", {1, 5, 14, 3}}, {u8"fi", {2, 1, 18, 2}},
      {u8"dóna\u2010li", {2, 4, 21, 7}}, {u8"😀", {2, 12, 29, 1}},
  };
  ASSERT_EQ(static_cast<long>(std::size(kWant)), doc.WordCount());
  for (long k = 1; k <= doc.WordCount(); ++k) {
    const auto& want = kWant[k - 1];
    SCOPED_TRACE(Shown(U8(want.word)));
    EXPECT_EQ(U8(want.word), doc.SourceWord(k));
    EXPECT_EQ(want.place, doc.PlaceOf(k));
  }
}

// A letter written with a combining mark is one letter of its word, and
// counts as the characters it was written with, as the report counts them.
TEST(DocumentTest, PlacesCountTheMarksOfLettersAsWritten) {
  Document doc;
  doc.Load(host::ToCp1252(U8(u8"Esta\u0301 aqui\u0301\nfe\u0301 x\u0301 y")));
  const struct {
    std::u8string_view word;
    Place place;
  } kWant[] = {
      {u8"Esta\u0301", {0, 1, 0, 5}}, {u8"aqui\u0301", {0, 7, 6, 5}}, {u8"fe\u0301", {1, 1, 12, 3}},
      {u8"x", {1, 5, 16, 1}},          {u8"\u0301", {1, 6, 17, 1}},   {u8"y", {1, 8, 19, 1}},
  };
  ASSERT_EQ(static_cast<long>(std::size(kWant)), doc.WordCount());
  for (long k = 1; k <= doc.WordCount(); ++k) {
    const auto& want = kWant[k - 1];
    SCOPED_TRACE(Shown(U8(want.word)));
    EXPECT_EQ(U8(want.word), doc.SourceWord(k));
    EXPECT_EQ(want.place, doc.PlaceOf(k));
  }
}

// An edit a rule makes through the word cursor, at the word `index`.
struct Edit {
  enum Op { kRewrite, kDelete, kInsertAfter, kEmpty } op;
  long index;
  std::string_view text = {};  // 8-bit; a rewrite with blanks becomes several words
};

void Apply(const Edit& e) {
  lspals.ipa = e.index;
  switch (e.op) {
    case Edit::kRewrite:
      zungen::ModificaPalabra(e.text, host::MODO_MODIFICAR);
      break;
    case Edit::kDelete:
      zungen::ModificaPalabra("", host::MODO_BORRAR);
      break;
    case Edit::kInsertAfter:
      zungen::ModificaPalabra(e.text, host::MODO_INSERTAR);
      break;
    case Edit::kEmpty:  // a record whose text was emptied outside the cursor
      lspals.colTx[static_cast<std::size_t>(e.index)].paltext.clear();
      break;
  }
}

TEST(DocumentTest, LayoutSurvivesTheRunsEdits) {
  using enum Edit::Op;
  const struct {
    std::u8string_view text;
    std::vector<Edit> edits;  // applied in order
    std::u8string_view want;
    std::string_view why;
  } kCases[] = {
      {u8"El gat  negre.\n", {{kRewrite, 1, "gos"}}, u8"El gos  negre.\n", "a rewrite keeps the gaps"},
      {u8"a\t\tb   c\r\n", {{kRewrite, 1, "B"}}, u8"a\t\tB   c\r\n", "tabs, blanks and CR LF"},
      {u8"Va del poble.", {{kRewrite, 1, "de el"}}, u8"Va de el poble.", "a split takes a blank"},
      {u8"(casa)", {{kRewrite, 1, "la casa"}}, u8"(la casa)", "none after an opening mark"},
      {u8"Hola món.", {{kInsertAfter, 0, "bon"}}, u8"Hola bon món.", "an insertion takes a blank"},
      {u8"Hola, món", {{kInsertAfter, 0, "X"}}, u8"Hola X, món", "none before a closing mark"},
      {u8"Hola món", {{kInsertAfter, 0, ","}}, u8"Hola, món", "an inserted comma"},
      // A straight quote opens or closes as its gap in the source says.
      {u8"\"Fue bo\"", {{kRewrite, 1, "Va ser"}}, u8"\"Va ser bo\"", "an opening quote keeps its word"},
      {u8"'Fue bo'", {{kRewrite, 1, "Va ser"}}, u8"'Va ser bo'", "a single one too"},
      {u8"\"Se di\", va", {{kRewrite, 2, "vaig"}, {kInsertAfter, 2, "donar"}}, u8"\"Se vaig donar\", va",
       "a closing quote keeps to the word put in before it"},
      {u8"\"A pesar de todo\" va", {{kRewrite, 1, "Malgrat tot"}, {kDelete, 3}, {kDelete, 3}, {kDelete, 3}},
       u8"\"Malgrat tot\" va", "and to a word left before deleted ones"},
      {u8"va \"a\" b", {{kInsertAfter, 0, "X"}}, u8"va X \"a\" b", "a quote after a blank keeps it"},
      {u8"\"Hi havia\"", {{kDelete, 1}}, u8"\"havia\"", "an opening quote glues the word after a deleted one"},
      {u8"'Hi havia'", {{kDelete, 1}}, u8"'havia'", "a single one too"},
      {u8"va \"hi havia\"", {{kDelete, 2}}, u8"va \"havia\"", "after a blank"},
      {u8"\"a\" hi b", {{kDelete, 3}}, u8"\"a\" b", "a closing one keeps its blank"},
      {u8"—Sí —dijo al fin—. Va", {{kInsertAfter, 5, "fi"}}, u8"—Sí —dijo al fin fi—. Va",
       "a dash glued to the word before it closes an aside"},
      {u8"Sí —dijo a la vez—. Va", {{kRewrite, 3, "alhora"}, {kDelete, 4}, {kDelete, 4}}, u8"Sí —dijo alhora—. Va",
       "and keeps to a word left before deleted ones"},
      {u8"El gat negre dorm.", {{kDelete, 2}}, u8"El gat dorm.", "a deletion takes one gap"},
      {u8"Casa roja, blanca.", {{kDelete, 1}}, u8"Casa, blanca.", "the gap against the next word"},
      {u8"2-1. ¡Qué alegría!", {{kDelete, 2}}, u8"2-1. Qué alegría!", "the blank before an opening mark"},
      {u8"sortir     la opció", {{kDelete, 1}, {kRewrite, 1, "l'opció"}}, u8"sortir     l'opció",
       "the wider gap of a column"},
      {u8"2\tla opció", {{kDelete, 1}, {kRewrite, 1, "l'opció"}}, u8"2\tl'opció", "a tab"},
      {u8"a  b\t c", {{kDelete, 1}}, u8"a\t c", "the widest of them"},
      {u8"(el home)", {{kDelete, 1}, {kRewrite, 1, "l'home"}}, u8"(l'home)", "glued to an opening mark"},
      {u8"el/la amiga", {{kDelete, 2}, {kRewrite, 2, "l'amiga"}}, u8"el/l'amiga", "and to a slash"},
      {u8"( el home)", {{kDelete, 1}}, u8"( home)", "a blank after the mark stays"},
      {u8"a, b c", {{kDelete, 2}}, u8"a, c", "a closing mark glues nothing"},
      {u8"foo bar\nbaz", {{kDelete, 1}}, u8"foo\nbaz", "the line break stays"},
      {u8"foo\nbar baz", {{kDelete, 1}}, u8"foo\nbaz", "the line break stays"},
      {u8"foo\n    bar baz", {{kDelete, 1}}, u8"foo\n    baz", "and the indent with it"},
      {u8"Vam a\nel\nmercat", {{kDelete, 2}}, u8"Vam a\n\nmercat", "a line emptied keeps its break"},
      {u8"u\n  ¡\n  dos\n", {{kDelete, 1}}, u8"u\n\n  dos\n", "without the indent it had"},
      {u8"¡\r\nHola\r\n¡\r\n", {{kDelete, 0}, {kDelete, 1}}, u8"\r\nHola\r\n\r\n", "first and last lines"},
      {u8"a\nb\n\nc\nd", {{kDelete, 1}, {kDelete, 1}}, u8"a\n\n\n\nd", "each one"},
      {u8"  Gat negre", {{kDelete, 0}}, u8"  negre", "the indent of the first word"},
      {u8"foo bar.\n", {{kDelete, 2}}, u8"foo bar\n", "the last word"},
      {u8"a b c d", {{kDelete, 1}, {kDelete, 1}}, u8"a d", "two in a row"},
      {u8"a b c", {{kEmpty, 1}}, u8"a c", "an emptied word counts as deleted"},
      {u8"Hola 😀 món", {{kRewrite, 2, "mundo"}}, u8"Hola 😀 mundo", "a kept run stays in place"},
      {u8"Hola 😀 món 👍", {{kDelete, 1}}, u8"Hola món 👍", "and goes with its word"},
      {u8"L’home i l’aigua", {{kRewrite, 0, "L'hom"}}, u8"L’hom i l’aigua", "the apostrophe style"},
      {u8"L’home i l'aigua", {{kRewrite, 2, "l'ona"}, {kRewrite, 0, "L'hom"}}, u8"L’hom i l'ona",
       "per word when mixed"},
      {u8"d'afr’ontar d’afr'ontar", {}, u8"d'afr’ontar d’afr'ontar", "each apostrophe in its form"},
      {u8"d’afr'ontar", {{kRewrite, 0, "de afr'ontar"}}, u8"de afr'ontar", "matched from the end"},
      {u8"l’home", {{kRewrite, 0, "l'home'l"}}, u8"l’home’l", "one more takes the first's"},
      {u8"L’home i la ona", {{kDelete, 2}, {kRewrite, 2, "l'ona"}}, u8"L’home i l’ona", "the style of its line"},
      {u8"L’home\nla ona", {{kDelete, 1}, {kRewrite, 1, "l'ona"}}, u8"L’home\nl'ona",
       "a line of a list says nothing of the next one's"},
      {u8"la ona\nL’home", {{kDelete, 0}, {kRewrite, 0, "l'ona"}}, u8"l'ona\nL’home", "nor of the one before"},
      {u8"L’home i l'aigua i la ona", {{kDelete, 4}, {kRewrite, 4, "l'ona"}}, u8"L’home i l'aigua i l'ona",
       "a line that mixes them, the straight one"},
      {u8"donar\u2010se i anar\u2011hi", {{kRewrite, 0, "donar-li"}}, u8"donar\u2010li i anar\u2011hi",
       "the hyphens a word wrote"},
      {u8"anar\u2010hi", {{kInsertAfter, 0, "donar-se"}}, u8"anar\u2010hi donar\u2010se",
       "the one hyphen of the piece"},
      {u8"anar\u2010hi i a-b", {{kInsertAfter, 0, "donar-se"}}, u8"anar\u2010hi donar-se i a-b",
       "none when the piece mixes them"},
      {u8"anar\u2010hi", {{kInsertAfter, 0, "\x01"}}, u8"anar\u2010hi \uFFFD", "a hyphen is no run for a new word"},
      {u8"Esta\u0301 aqui\u0301", {{kRewrite, 0, "Está"}}, u8"Esta\u0301 aqui\u0301", "a word as read keeps its marks"},
      {u8"Esta\u0301 aqui\u0301", {{kRewrite, 0, "Està"}}, u8"Està aqui\u0301", "a rewritten word is precomposed"},
      {u8"aigu\u0308e\u0301s", {{kRewrite, 0, "Aigüés"}}, u8"Aigüés", "each of its letters"},
      {u8"cafe\u0301", {{kInsertAfter, 0, "café"}}, u8"cafe\u0301 café", "an inserted word too"},
      {u8"cafe\u0301", {{kInsertAfter, 0, "\x01"}}, u8"cafe\u0301 \uFFFD", "a mark is no run for a new word"},
      {u8"d’ai\u0308llo", {{kRewrite, 0, "de aïllo"}}, u8"de aïllo", "split"},
      {u8"Primera línia\r\n\r\nSegona", {{kRewrite, 0, "Una"}, {kInsertAfter, 2, "bona"}},
       u8"Una línia\r\n\r\nSegona bona", "blank lines"},
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    doc.Load(host::ToCp1252(U8(c.text)));
    for (const Edit& e : c.edits) Apply(e);
    const host::Text8 back = doc.Render();
    EXPECT_EQ(U8(c.want), host::ToUtf8(back.text, back.kept));
  }
}

// A word divided at a line end is one word of the list, looked up whole,
// and comes back divided where its text is divided.
// Where a blank, a line end or the end of the text follows each source
// word: a web address ends there.
TEST(DocumentTest, EachWordKnowsWhetherABlankFollowsIt) {
  const struct {
    std::string_view text;
    std::vector<bool> blank_after;  // by source word
  } kCases[] = {
      {"www.a.com. Con", {false, false, false, false, false, true, true}},
      {"a@b.es,\tcon\nella", {false, false, false, true, true, true}},
      {"http://a.cat/x.\r\nAmb", {false, false, false, false, false, false, false, false, false, true, true}},
      {"el casa-\nment.", {true, false, false, true}},  // the divided word ends with its second half
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(std::string(c.text)));
    doc.Load(host::ToCp1252(std::string(c.text)));
    EXPECT_EQ(c.blank_after, host::txBlankAfter);
    for (std::size_t k = 0; k < c.blank_after.size(); ++k)
      EXPECT_EQ(c.blank_after[k], host::BlankAfter(static_cast<long>(k + 1))) << k;
  }
  EXPECT_FALSE(host::BlankAfter(0));
  EXPECT_FALSE(host::BlankAfter(static_cast<long>(host::txBlankAfter.size() + 1)));
}

TEST(DocumentTest, EachWordKnowsTheKindOfGapAfterIt) {
  using host::Gap;
  const struct {
    std::string_view text;
    std::vector<Gap> gaps;  // by source word
  } kCases[] = {
      {"%s a", {Gap::kNone, Gap::kBlank, Gap::kLine}},
      {"a  b\tc \n d", {Gap::kWide, Gap::kWide, Gap::kLine, Gap::kLine}},
      {"el casa-\nment.", {Gap::kBlank, Gap::kNone, Gap::kNone, Gap::kLine}},  // the divided word ends with its second half
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(std::string(c.text)));
    doc.Load(host::ToCp1252(std::string(c.text)));
    EXPECT_EQ(c.gaps, host::txGapAfter);
    for (std::size_t k = 0; k < c.gaps.size(); ++k) EXPECT_EQ(c.gaps[k], host::GapAfter(static_cast<long>(k + 1))) << k;
  }
  EXPECT_EQ(Gap::kBlank, host::GapAfter(0));  // no word of the document
}

// Whether a line end stands after a word of the list: after the last source
// word a word replaced (a set phrase, a menudo: sovint), not after its first.
TEST(DocumentTest, ALineEndStandsAfterTheLastWordAWordReplaced) {
  using enum Edit::Op;
  const struct {
    std::string_view text;
    std::vector<Edit> edits;
    std::vector<bool> line_end_after;  // by record of the list, after the edits
    std::string_view why;
  } kCases[] = {
      {"a b\nc", {}, {false, true, false}, "as written"},
      {"a menudo\nComi", {{kDelete, 1}, {kRewrite, 0, "sovint"}}, {true, false}, "a phrase at the line end"},
      {"a menudo comi\nb", {{kDelete, 1}}, {false, true, false}, "a phrase inside the line"},
      {"a\nb", {{kInsertAfter, 0, "x"}}, {false, true, false}, "an inserted word before the line end"},
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    doc.Load(host::ToCp1252(std::string(c.text)));
    for (const Edit& e : c.edits) Apply(e);
    ASSERT_EQ(c.line_end_after.size(), lspals.colTx.size());
    for (std::size_t k = 0; k < c.line_end_after.size(); ++k) {
      lspals.ipa = static_cast<long>(k);
      EXPECT_EQ(c.line_end_after[k], host::LineEndAfter(0)) << k;
    }
  }
}

// Whether the words of a range from the cursor stand on two lines: a line
// end after any of them but the last.
TEST(DocumentTest, ALineEndStandsBetweenTwoWordsOnTwoLines) {
  const struct {
    long cursor, from, to;
    bool between;
  } kCases[] = {
      {0, 0, 1, false}, {0, 0, 2, true},  {0, 1, 2, true},   {0, 2, 3, false},
      {3, -2, 0, true}, {3, -1, 0, false}, {0, 1, 1, false}, {0, 2, 1, false},  // an empty range
      {3, 0, 2, false},                                                          // past the list's end
  };
  Document doc;
  doc.Load(host::ToCp1252("a b\nc d"));
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.cursor << ": " << c.from << ".." << c.to);
    lspals.ipa = c.cursor;
    EXPECT_EQ(c.between, host::LineEndBetween(c.from, c.to));
  }
}

TEST(DocumentTest, AWordDividedAtALineEndIsOneWord) {
  const struct {
    std::u8string_view text;
    std::vector<std::string> words;  // 8-bit
    std::string_view paldic;         // of the divided word
    bool sepsil;
  } kCases[] = {
      {u8"el casa-\nment va", {"el", "casa-ment", "va"}, "casament", true},
      {u8"el casa-\r\n  ment", {"el", "casa-ment"}, "casament", true},
      {u8"la col-\nlecció", {"la", "col-lecció"}, "col\xB7lecció", true},  // the dot of l·l back
      {u8"l'ami-\nga", {"l'ami-ga"}, "amiga", true},
      {u8"el casa\u2010\nment", {"el", "casa-ment"}, "casament", true},  // the Unicode hyphen too
      {u8"la cafe\u0301-\nteri\u0301a", {"la", "café-tería"}, "cafétería", true},  // letters with marks
      {u8"dona-\nli", {"dona-li"}, "dona", false},   // the verb's own hyphen
      {u8"casa-\nMent", {"casa-", "Ment"}, "", false},  // a capital starts a word
      {u8"casa- ment", {"casa-", "ment"}, "", false},    // no line break
      {u8"casa -\nment", {"casa", "-", "ment"}, "", false},
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(U8(c.text)));
    doc.Load(host::ToCp1252(U8(c.text)));
    EXPECT_EQ(c.words, Texts());
    EXPECT_EQ(U8(c.text), RoundTrip(doc, U8(c.text)));
    if (c.paldic.empty()) continue;
    const zunfr::infopal& r = lspals.colTx[c.words.size() == 1 ? 0 : 1];
    EXPECT_EQ(c.paldic, r.paldic);
    EXPECT_EQ(c.sepsil ? host::SI : host::NO, r.sepsil);
  }
  // Where it stands: from its first half to the end of the second.
  doc.Load(host::ToCp1252("el casa-\nment"));
  EXPECT_EQ((Place{0, 4, 3, 10}), doc.PlaceOf(2));
  EXPECT_EQ("casa", lspals.colTx[1].pal1);
  EXPECT_EQ("ment", lspals.colTx[1].pal2);
}

TEST(DocumentTest, ADividedWordKeepsItsLineBreak) {
  const struct {
    std::string_view text, rewrite, want;  // 8-bit
  } kCases[] = {
      {"el cas-\nament va", "casa-ment", "el casa-\nment va"},  // divided elsewhere
      {"el cas-\nament va", "casament", "el casament\nva"},     // not divided: the break after it
      {"el ami-\nc va", "amic", "el amic\nva"},
  };
  Document doc;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    doc.Load(host::Text8{std::string(c.text), {}});
    Apply({Edit::kRewrite, 1, c.rewrite});
    EXPECT_EQ(c.want, doc.Render().text);
    EXPECT_EQ(c.rewrite.find('-') != std::string_view::npos ? host::SI : host::NO, lspals.colTx[1].sepsil);
  }
}

TEST(DocumentTest, LoadingReplacesTheDocument) {
  Document doc;
  doc.Load(host::ToCp1252("uno dos tres"));
  doc.Load(host::ToCp1252("cuatro"));
  EXPECT_EQ(std::vector<std::string>{"cuatro"}, Texts());
  EXPECT_EQ("cuatro", host::txDOC);
  EXPECT_EQ(1, doc.WordCount());
  EXPECT_EQ("cuatro", host::ToUtf8(doc.Render().text));
}

}  // namespace
}  // namespace cli
