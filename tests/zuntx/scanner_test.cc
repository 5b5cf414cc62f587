#include "zuntx/scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/text.h"
#include "utf8.h"

namespace zuntx {

using testing_host::Shown;

void PrintTo(const ScanResult& r, std::ostream* os) {
  *os << "{\"" << Shown(r.word) << "\", " << r.pi << ", " << r.pf << ", \"" << Shown(r.cf) << "\"}";
}

namespace {

using Scanner = ScanResult (*)(long, long, long, std::string_view);

// What the caller passes for the out-values; they come back where a scanner
// leaves them unset.
constexpr long kPi = -77;
constexpr long kPf = -88;
constexpr std::string_view kCf = "<cf>";

void Load(std::string_view text) { host::txDOC = text; }

ScanResult Call(Scanner scan, long pp) { return scan(pp, kPi, kPf, kCf); }

struct Case {
  std::string_view text;
  long pp;
  ScanResult want;
};

void ExpectScans(Scanner scan, std::span<const Case> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + Shown(c.text) + "\" pp " + std::to_string(c.pp));
    Load(c.text);
    EXPECT_EQ(c.want, Call(scan, c.pp));
  }
}

TEST(FiltroApoTest, KeepsOnlyAnApostropheBetweenLetters) {
  const struct {
    std::string_view c, text;
    long p;
    std::string_view want;
  } kCases[] = {
      {"'", "l'aigua", 2, "'"},
      {"'", "L'Àngel", 2, "'"},    // capitals count once lowered
      {"'", "dóna'm", 5, "'"},
      {"'", "pà'ú", 3, "'"},       // accented letters of the elision set
      {"'", "'casa", 1, "\""},     // first in the text
      {"'", "casa'", 5, "\""},     // last in the text
      {"'", "d' un", 2, "\""},     // before a blank
      {"'", "1'5", 2, "\""},       // digits are not letters
      {"'", "ï'a", 2, "\""},       // nor ï, ü, ç
      {"'", "a'ç", 2, "\""},
      {"'", "a''a", 2, "\""},      // neighbours are read unfiltered
      {"'", "ab", 9, "\""},        // a position outside the text
      {"x", "axb", 2, "x"},
      {"’", "l’aigua", 2, "’"},    // only the straight apostrophe is filtered
      {"", "ab", 3, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Shown(c.text) + " at " + std::to_string(c.p));
    EXPECT_EQ(c.want, FiltroApo(c.c, c.text, c.p));
  }
}

TEST(SeparatorSetsTest, PunctuationSetsDifferByOrdinalsAndBlank) {
  EXPECT_EQ(36u, SEP_BASE.size());
  EXPECT_EQ(38u, SEP_PUNT.size());
  EXPECT_EQ(37u, SEP_FIN.size());
  auto has = [](std::span<const unsigned char> set, unsigned char c) {
    return std::ranges::find(set, c) != set.end();
  };
  const struct {
    unsigned char c;
    bool base, punt, fin;
  } kCases[] = {
      {' ', false, false, true},  {'\t', true, true, true}, {'\r', false, false, false},
      {'\'', false, false, false}, {'-', false, false, false}, {'"', true, true, true},
      {133, true, true, true},    {146, true, true, true},  {160, true, true, true},
      {170, false, true, false},  {186, false, true, false}, {183, false, false, false},  // ·
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    EXPECT_EQ(c.base, has(SEP_BASE, c.c));
    EXPECT_EQ(c.punt, has(SEP_PUNT, c.c));
    EXPECT_EQ(c.fin, has(SEP_FIN, c.c));
  }
}

TEST(PalabraActTest, WordOrSeparatorAtPosition) {
  const Case kCases[] = {
      {"la casa  blanca.", 1, {"la", 1, 2, " "}},
      {"la casa  blanca.", 2, {"la", 1, 2, " "}},
      {"la casa  blanca.", 5, {"casa", 4, 7, " "}},
      {"la casa  blanca.", 8, {"casa", 4, 7, " "}},   // on blanks: the word to their left
      {"la casa  blanca.", 9, {"casa", 4, 7, " "}},
      {"la casa  blanca.", 15, {"blanca", 10, 15, "."}},
      {"la casa  blanca.", 16, {".", 16, 16, std::string(kCf)}},
      {"la casa  blanca.", 17, {"", 17, 17, "."}},    // past the end
      {"la casa  blanca.", 20, {"", 17, 17, "."}},
      {"la casa", 7, {"casa", 4, 7, "a"}},
      {"la casa", 8, {"casa", 4, 7, "a"}},
      {"la casa", 9, {"casa", 4, 7, "a"}},
      {"  la", 1, {"", 1, 1, " "}},
      {"  la", 2, {"", 2, 2, " "}},
      {"  la", 3, {"la", 3, 4, "a"}},
      {"casa, blanca", 5, {",", 5, 5, std::string(kCf)}},
      {"casa, blanca", 6, {",", 5, 5, std::string(kCf)}},
      {"l'aigua", 1, {"l'aigua", 1, 7, "a"}},
      {"l'aigua", 2, {"l'aigua", 1, 7, "a"}},
      {"l'aigua", 7, {"l'aigua", 1, 7, "a"}},
      {"'casa' gran", 3, {"casa", 2, 5, "\""}},
      {"'casa' gran", 1, {"'", 1, 1, std::string(kCf)}},
      {"'casa' gran", 7, {"'", 6, 6, std::string(kCf)}},
      {"d' un", 1, {"d", 1, 1, "\""}},
      {"d' un", 2, {"'", 2, 2, std::string(kCf)}},
      {"casa'", 2, {"casa", 1, 4, "\""}},
      {"el 2º pis", 4, {"2º", 4, 5, " "}},             // the ordinal ends no word going forwards
      {"el 2º pis", 5, {"º", 5, 5, std::string(kCf)}},
      {"casa\r\nblanca", 2, {"casa", 1, 5, "\n"}},     // the carriage return is trimmed away
      {"casa\r\nblanca", 6, {"", 6, 6, std::string(kCf)}},
      {"casa\r\nblanca", 7, {"blanca", 7, 12, "a"}},
      {"l’aigua", 1, {"l", 1, 1, "’"}},
      {"l’aigua", 2, {"’", 2, 2, std::string(kCf)}},
      {"l’aigua", 3, {"aigua", 3, 7, "a"}},
      {"a\tb", 2, {"", 2, 2, std::string(kCf)}},
      {"a\xA0" "b", 2, {"\xA0", 2, 2, std::string(kCf)}},  // the no-break space is not trimmed
      {"sí… i", 3, {"…", 3, 3, std::string(kCf)}},
      {"“sí”", 2, {"sí", 2, 3, "”"}},
      {"", 1, {"", 1, 1, ""}},
      {"", 5, {"", 1, 1, ""}},
  };
  ExpectScans(PalabraAct, kCases);
}

TEST(PalabraAntTest, WordBeforeTheWordAtPosition) {
  const Case kCases[] = {
      {"la casa blanca", 9, {"casa", 4, 7, " "}},
      {"la casa blanca", 4, {"la", 1, 2, "l"}},
      {"la casa blanca", 2, {"", 1, kPf, "l"}},
      {"la casa blanca", 1, {"", 1, kPf, "l"}},
      {"la casa blanca", 8, {"la", 1, 2, "l"}},    // the blank at pp goes with the word before it
      {"la casa blanca", 15, {"casa", 4, 7, " "}},  // past the end: the last word is the current one
      {"la casa ", 9, {"casa", 4, 7, " "}},         // the text ends in a blank
      {"la casa.", 9, {".", 8, 8, "."}},            // or in a separator
      {"casa,,blanca", 7, {",", 6, 6, ","}},
      {"casa,,blanca", 6, {",", 5, 5, ","}},
      {"casa,,blanca", 5, {"casa", 1, 4, "c"}},
      {"dels 'amics' bons", 13, {"'", 12, 12, "\""}},
      {"dels 'amics' bons", 14, {"'", 12, 12, "\""}},
      {"dels 'amics' bons", 7, {"'", 6, 6, "\""}},
      {"de l'aigua", 4, {"de", 1, 2, "d"}},
      {"de l'aigua", 10, {"de", 1, 2, "d"}},
      {"la 1ª vegada", 7, {"1ª", 4, 5, " "}},  // met later, the ordinal belongs to its number
      {"la 1ª vegada", 5, {"1", 4, 4, " "}},   // at pp it is a separator
      {"la casa’ gran", 10, {"’", 8, 8, "’"}},  // a single quotation mark met later is a separator
      {"la casa’ gran", 8, {"la", 1, 2, "l"}},  // at pp it closes the word before it
      {"casa\r\nblanca", 7, {"\n", 6, 6, "\n"}},
      {"casa\r\nblanca", 6, {"casa\r", 1, 5, "c"}},  // not trimmed
      {"a\tb", 3, {"\t", 2, 2, "\t"}},
      {"   ", 2, {"", 1, kPf, " "}},
      {"", 1, {"", 1, kPf, ""}},
  };
  ExpectScans(PalabraAnt, kCases);
}

TEST(PalabraSigTest, WordAfterTheWordAtPosition) {
  const Case kCases[] = {
      {"la casa blanca", 1, {"casa", 4, 7, " "}},
      {"la casa blanca", 3, {"casa", 4, 7, " "}},  // from a blank: the next word
      {"la casa blanca", 4, {"blanca", 9, 14, "a"}},
      {"la casa blanca", 9, {"", kPi, 15, "a"}},
      {"la casa blanca", 14, {"", kPi, 15, "a"}},
      {"la casa blanca", 15, {"", kPi, 15, ""}},
      {"la casa blanca", 30, {"", kPi, 30, ""}},
      {" la casa", 1, {"la", 2, 3, " "}},
      {"casa,,blanca", 1, {",", 5, 5, ","}},
      {"casa,,blanca", 5, {",", 6, 6, ","}},
      {"casa,,blanca", 6, {"blanca", 7, 12, "a"}},
      {"dels 'amics' bons", 1, {"'", 6, 6, "\""}},
      {"dels 'amics' bons", 6, {"amics", 7, 11, "\""}},
      {"dels 'amics' bons", 7, {"'", 12, 12, "\""}},
      {"de l'aigua", 1, {"l'aigua", 4, 10, "a"}},
      {"la 1ª vegada", 1, {"1", 4, 4, "ª"}},
      {"la 1ª vegada", 4, {"ª", 5, 5, "ª"}},
      {"la 1ª vegada", 5, {"vegada", 7, 12, "a"}},
      {"casa\r\nblanca", 1, {"\n", 6, 6, "\n"}},
      {"casa\r\nblanca", 6, {"blanca", 7, 12, "a"}},
      {"a\xA0" "b", 1, {"\xA0", 2, 2, "\xA0"}},
      {"casa'", 1, {"'", 5, 5, "\""}},  // the last character: a separator
      {"   ", 2, {"", kPi, 4, " "}},
      {"", 1, {"", kPi, 1, ""}},
  };
  ExpectScans(PalabraSig, kCases);
  // The bounds alone are those of the same scan, and tell whether it found
  // a word.
  for (const auto& c : kCases) {
    SCOPED_TRACE("text \"" + Shown(c.text) + "\" pp " + std::to_string(c.pp));
    Load(c.text);
    EXPECT_EQ((ScanBounds{c.want.pi, c.want.pf, !c.want.word.empty()}), PalabraSigBounds(c.pp, kPi));
  }
}

// Positions outside the text read as the empty text, below 1 as well as past
// the end, and a far position costs no more than a near one.
TEST(ScannerTest, PositionsOutsideTheText) {
  Load("la casa");
  EXPECT_EQ(Call(PalabraAct, 8), Call(PalabraAct, LONG_MAX));
  EXPECT_EQ(Call(PalabraAnt, 9), Call(PalabraAnt, LONG_MAX));
  EXPECT_EQ((ScanResult{"", kPi, LONG_MAX, ""}), Call(PalabraSig, LONG_MAX));

  const ScanResult act = Call(PalabraAct, LONG_MIN);
  EXPECT_EQ("", act.word);
  EXPECT_EQ(LONG_MIN, act.pi);
  EXPECT_EQ((ScanResult{"", LONG_MIN, kPf, ""}), Call(PalabraAnt, LONG_MIN));
  // Before the text lies an empty current word run into the first word.
  EXPECT_EQ((ScanResult{"casa", 4, 7, "a"}), Call(PalabraSig, 0));
  EXPECT_EQ(Call(PalabraSig, 0), Call(PalabraSig, LONG_MIN));
  EXPECT_EQ((ScanBounds{4, 7, true}), PalabraSigBounds(LONG_MIN, kPi));
  EXPECT_EQ((ScanBounds{kPi, LONG_MAX, false}), PalabraSigBounds(LONG_MAX, kPi));
}

// The text of one document, walked word by word in both directions.
const std::string kWalkText =
    "L'home va dir: «Dóna'm d'aigua fresca, si us plau...» "
    "Va arribar el 1r, la 2a i el 3º de la cua\r\n"
    "en la 1.ª fila; n.º 7… \"Bé\", va dir ella. "
    "“D'acord”, respongué l'al-\r\ncalde (de l'any 2024)! 'Sí'?";

const std::vector<std::string> kWalkWords = {
    "L'home", "va",  "dir", ":",     "«",    "Dóna'm", "d'aigua", "fresca", ",",  "si",
    "us",     "plau", ".",  ".",     ".",    "»",      "Va",      "arribar", "el", "1r",
    ",",      "la",  "2a",  "i",     "el",   "3",      "º",       "de",     "la", "cua\r",
    "\n",     "en",  "la",  "1",     ".",    "ª",      "fila",    ";",      "n",  ".",
    "º",      "7",   "…",   "\"",    "Bé",   "\"",     ",",       "va",     "dir", "ella",
    ".",      "“",   "D'acord", "”", ",",    "respongué", "l'al-\r", "\n",  "calde", "(",
    "de",     "l'any", "2024", ")",  "!",    "'",      "Sí",      "'",      "?",
};

TEST(ScannerWalkTest, ForwardAndBackwardVisitTheSameWords) {
  Load(kWalkText);
  std::vector<ScanResult> forward;
  for (ScanResult r = Call(PalabraAct, 1); !r.word.empty(); r = Call(PalabraSig, r.pi)) {
    ASSERT_LT(forward.size(), kWalkText.size()) << "the forward walk does not end";
    forward.push_back(r);
  }
  std::vector<std::string> words;
  for (const auto& r : forward) {
    EXPECT_EQ(r.word, kWalkText.substr(static_cast<std::size_t>(r.pi - 1), r.word.size()));
    words.push_back(r.word);
  }
  ASSERT_EQ(kWalkWords, words);

  std::vector<ScanResult> backward = {forward.back()};
  for (ScanResult r = Call(PalabraAnt, forward.back().pi); !r.word.empty(); r = Call(PalabraAnt, r.pi)) {
    ASSERT_LT(backward.size(), kWalkText.size()) << "the backward walk does not end";
    backward.push_back(r);
  }
  std::ranges::reverse(backward);
  ASSERT_EQ(forward.size(), backward.size());
  for (std::size_t i = 0; i < forward.size(); ++i) {
    SCOPED_TRACE("word " + std::to_string(i) + " \"" + Shown(forward[i].word) + "\"");
    EXPECT_EQ(forward[i].word, backward[i].word);
    EXPECT_EQ(forward[i].pi, backward[i].pi);
    EXPECT_EQ(forward[i].pf, backward[i].pf);
  }
}

// Random texts over the characters the scanners treat apart, plus any byte.
class ScannerFuzzTest : public ::testing::Test {
 protected:
  std::string RandomText(std::span<const unsigned char> alphabet, std::size_t max_len) {
    std::uniform_int_distribution<std::size_t> length(0, max_len);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::string text(length(rng_), ' ');
    for (char& c : text) c = static_cast<char>(any_byte(rng_) < 16 ? any_byte(rng_) : alphabet[pick(rng_)]);
    return text;
  }

  std::mt19937 rng_{20240611};
};

constexpr unsigned char kFuzzAlphabet[] = {
    'a', 'L', 'z', '1', 224, 233, 243, 239, 231, '\'', '\'', ' ', ' ', ' ', '"', '.', ',', '(',
    '-', '\r', '\n', '\t', 0,   255, 133, 145, 146, 147, 148, 160, 170, 186, 171, 187,
};

// For one text and position: every word found lies inside the text, at the
// place its positions say, on the side of pp the scanner looks at.
void CheckScansAt(const std::string& text, long pp) {
  const auto len = static_cast<long>(text.size());
  auto cut = [&](const ScanResult& r) {
    return text.substr(static_cast<std::size_t>(r.pi - 1), static_cast<std::size_t>(r.pf - r.pi + 1));
  };

  const ScanResult act = Call(PalabraAct, pp);
  ASSERT_TRUE(act.cf.size() <= 1 || act.cf == kCf);  // a separator word leaves cf as passed
  if (!act.word.empty()) {
    ASSERT_TRUE(1 <= act.pi && act.pi <= act.pf && act.pf <= len);
    ASSERT_LE(act.pi, std::max(pp, len + 1));
    ASSERT_EQ(host::Trim(cut(act)), act.word);
    ASSERT_EQ(std::string::npos, act.word.find(' '));
  }

  const ScanResult ant = Call(PalabraAnt, pp);
  ASSERT_LE(ant.cf.size(), 1u);
  if (ant.word.empty()) {
    ASSERT_EQ(pp >= 1 ? 1 : pp, ant.pi);
    ASSERT_EQ(kPf, ant.pf);
  } else {
    ASSERT_TRUE(1 <= ant.pi && ant.pi <= ant.pf && ant.pf < pp && ant.pf <= len);
    ASSERT_EQ(cut(ant), ant.word);
    ASSERT_EQ(std::string::npos, ant.word.find(' '));
  }

  const ScanResult sig = Call(PalabraSig, pp);
  ASSERT_LE(sig.cf.size(), 1u);
  if (sig.word.empty()) {
    ASSERT_EQ(kPi, sig.pi);
    ASSERT_EQ(std::max(pp, len + 1), sig.pf);
  } else {
    ASSERT_TRUE(pp < sig.pi && 1 <= sig.pi && sig.pi <= sig.pf && sig.pf <= len);
    ASSERT_EQ(cut(sig), sig.word);
    ASSERT_EQ(std::string::npos, sig.word.find(' '));
  }
}

// The walks of the host: each step moves strictly past the word before and
// the walk ends within as many steps as the text has characters.
void CheckWalks(const std::string& text) {
  const auto len = static_cast<long>(text.size());
  long steps = 0;
  for (ScanResult r = Call(PalabraSig, 1), last{"", 0, 1, ""}; !r.word.empty(); r = Call(PalabraSig, r.pi)) {
    ASSERT_GT(r.pi, last.pf);
    ASSERT_LE(++steps, len);
    last = r;
  }
  steps = 0;
  for (ScanResult r = Call(PalabraAnt, len + 1), last{"", len + 1, 0, ""}; !r.word.empty();
       r = Call(PalabraAnt, r.pi)) {
    ASSERT_LT(r.pf, last.pi);
    ASSERT_LE(++steps, len);
    last = r;
  }
}

TEST_F(ScannerFuzzTest, StaysInsideTheTextAndAlwaysAdvances) {
  for (int round = 0; round < 3000; ++round) {
    const std::string text = RandomText(kFuzzAlphabet, 40);
    SCOPED_TRACE("text \"" + Shown(text) + "\"");
    Load(text);
    const auto len = static_cast<long>(text.size());
    for (long pp = -2; pp <= len + 3; ++pp) {
      SCOPED_TRACE("pp " + std::to_string(pp));
      ASSERT_NO_FATAL_FAILURE(CheckScansAt(text, pp));
    }
    ASSERT_NO_FATAL_FAILURE(CheckWalks(text));
  }
}

// Without single quotation marks and the feminine ordinal, which the backward
// walk reads apart, both walks cut any text into the same words.  The blanks
// around the text keep its first and last words out of the current word.
TEST_F(ScannerFuzzTest, BothWalksAgreeWithoutSingleQuotesOrFeminineOrdinal) {
  constexpr unsigned char kAlphabet[] = {'a', 'z', '1', 233, 239, '\'', '\'', ' ', ' ', '"', '.', ',',
                                         '-', '\r', '\n', '\t', 0,   255, 133, 147, 160, 186, 187};
  for (int round = 0; round < 3000; ++round) {
    std::string text = RandomText(kAlphabet, 40);
    std::erase_if(text, [](char c) { return c == '\x91' || c == '\x92' || c == '\xAA'; });
    text = " " + text + " ";
    SCOPED_TRACE("text \"" + Shown(text) + "\"");
    Load(text);
    std::vector<ScanResult> forward, backward;
    for (ScanResult r = Call(PalabraSig, 1); !r.word.empty(); r = Call(PalabraSig, r.pi)) forward.push_back(r);
    for (ScanResult r = Call(PalabraAnt, static_cast<long>(text.size()) + 1); !r.word.empty();
         r = Call(PalabraAnt, r.pi))
      backward.push_back(r);
    std::ranges::reverse(backward);
    ASSERT_EQ(forward.size(), backward.size());
    for (std::size_t i = 0; i < forward.size(); ++i) {
      ASSERT_EQ(forward[i].pi, backward[i].pi);
      ASSERT_EQ(forward[i].pf, backward[i].pf);
      ASSERT_EQ(forward[i].word, backward[i].word);
    }
  }
}

}  // namespace
}  // namespace zuntx
