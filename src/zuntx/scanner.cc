#include "zuntx/scanner.h"

#include <algorithm>
#include <array>
#include <span>

#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"

namespace zuntx {

namespace {

// A character as a scan reads it: its code 0-255, or kEmpty for the empty
// text read outside the text.
constexpr int kEmpty = -1;
constexpr int kBlank = ' ';

// Membership of a separator set, indexed by character code.
using SepTable = std::array<bool, 256>;

constexpr SepTable MakeTable(std::span<const unsigned char> codes,
                             std::span<const unsigned char> omitted = {}) {
  SepTable table{};
  for (const unsigned char c : codes) table[c] = true;
  for (const unsigned char c : omitted) table[c] = false;
  return table;
}

// A single quotation mark at the start of the backward walk is read as part of
// the word it closes; an ordinal indicator later in that walk belongs to the
// number before it (1ª).
constexpr std::array<unsigned char, 2> kAntStartOmits = {145, 146};
constexpr std::array<unsigned char, 1> kAntWalkOmits = {170};

constexpr SepTable kPunt = MakeTable(SEP_PUNT);
constexpr SepTable kFin = MakeTable(SEP_FIN);
constexpr SepTable kAntStart = MakeTable(SEP_PUNT, kAntStartOmits);
constexpr SepTable kAntWalk = MakeTable(SEP_PUNT, kAntWalkOmits);
static_assert(kPunt[170] && kPunt[186] && !kPunt[32] && kFin[32] && !kFin[170] && !kFin[186]);
static_assert(!kAntStart[145] && !kAntStart[146] && kAntStart[170] && !kAntWalk[170] && kAntWalk[186]);

bool In(const SepTable& set, int c) { return c != kEmpty && set[static_cast<unsigned char>(c)]; }

// The letters between which an apostrophe marks an elision, in lower case.
constexpr std::array<unsigned char, 8> kElisionAccented = {224, 225, 232, 233, 237, 242, 243, 250};

bool IsElisionLetter(char c) {
  const auto lower = static_cast<unsigned char>(host::LCaseChar(c));
  if (lower >= 'a' && lower <= 'z') return true;
  return std::ranges::find(kElisionAccented, lower) != kElisionAccented.end();
}

// An apostrophe at the 1-based position p of tx that stands between two
// letters (so neither first nor last in the text).
bool KeepsApostrophe(std::string_view tx, long p) {
  const auto len = static_cast<long>(tx.size());
  if (p <= 1 || p >= len) return false;
  return IsElisionLetter(tx[static_cast<std::size_t>(p - 2)]) &&
         IsElisionLetter(tx[static_cast<std::size_t>(p)]);
}

// The filtered character at the 1-based position p of tx.
int Read(std::string_view tx, long p) {
  if (p < 1 || p > static_cast<long>(tx.size())) return kEmpty;
  const auto c = static_cast<unsigned char>(tx[static_cast<std::size_t>(p - 1)]);
  if (c == '\'' && !KeepsApostrophe(tx, p)) return '"';
  return c;
}

std::string AsText(int c) { return c == kEmpty ? std::string() : std::string(1, static_cast<char>(c)); }

// The previous-word and next-word machines: one step per character read.
enum Class { kClassBlank, kClassSeparator, kClassWord };
enum class Bound {
  kKeep,   // nothing to record
  kMark,   // the wanted word's far bound is here
  kUndo,   // the character just read is not the word's: the bound moves back
};
struct Step {
  int next;
  Bound bound;
  bool stop;
};

Class ClassOf(const SepTable& set, int c) {
  if (c == kBlank) return kClassBlank;
  return In(set, c) ? kClassSeparator : kClassWord;
}

// ClassOf(kPunt, c) for each character code: the next-word scan's classes.
constexpr std::array<Class, 256> MakeSigClasses() {
  std::array<Class, 256> classes{};
  for (int c = 0; c < 256; ++c) classes[c] = c == kBlank ? kClassBlank : kPunt[c] ? kClassSeparator : kClassWord;
  return classes;
}
constexpr std::array<Class, 256> kSigClasses = MakeSigClasses();

constexpr Step Keep(int next) { return {next, Bound::kKeep, false}; }
constexpr Step kMarkGo = {EST_ESPTXT, Bound::kMark, false};    // the wanted word begins here
constexpr Step kMarkStop = {EST_ESPTXT, Bound::kMark, true};   // a separator is the wanted word
constexpr Step kUndoStop = {EST_ESPTXT, Bound::kUndo, true};   // the wanted word has ended

// Rows by state, columns blank, separator, word character.
constexpr Step kAntSteps[4][3] = {
    /* EST_INI    */ {Keep(EST_ESP), kMarkStop, Keep(EST_TXT)},
    /* EST_ESP    */ {Keep(EST_ESP), kMarkStop, kMarkGo},
    /* EST_TXT    */ {Keep(EST_ESP), kMarkStop, Keep(EST_TXT)},
    /* EST_ESPTXT */ {kUndoStop, kUndoStop, Keep(EST_ESPTXT)},
};
// Forwards, a separator seen first is the current word at pp: it is passed.
constexpr Step kSigSteps[4][3] = {
    /* EST_INI    */ {Keep(EST_ESP), Keep(EST_ESP), Keep(EST_TXT)},
    /* EST_ESP    */ {Keep(EST_ESP), kMarkStop, kMarkGo},
    /* EST_TXT    */ {Keep(EST_ESP), kMarkStop, Keep(EST_TXT)},
    /* EST_ESPTXT */ {kUndoStop, kUndoStop, Keep(EST_ESPTXT)},
};
// PalabraSig passes a run of word characters in one go in these two states.
constexpr bool KeepsOnWord(int state) {
  const Step& s = kSigSteps[state][kClassWord];
  return s.next == state && s.bound == Bound::kKeep && !s.stop;
}
static_assert(KeepsOnWord(EST_TXT) && KeepsOnWord(EST_ESPTXT));

}  // namespace

std::string FiltroApo(std::string_view c, std::string_view tx, long p) {
  if (c != "'") return std::string(c);
  return KeepsApostrophe(tx, p) ? std::string(c) : std::string("\"");
}

ScanResult PalabraAct(long pp, long pi, long pf, std::string_view cf) {
  const std::string_view tx = host::txDOC;
  const auto len = static_cast<long>(tx.size());
  int current = kEmpty;

  // Backwards to the start of the word.  Every position past the end reads
  // as a word character, so the scan starts at the first of them.
  long p = std::min(pp, len + 1);
  pi = pp;
  bool letter_seen = false;
  while (p > 0) {
    current = Read(tx, p);
    if (current == kBlank) {
      if (letter_seen) break;
      --p;
    } else if (In(kPunt, current)) {
      if (letter_seen) break;
      return {host::Trim(tx.substr(static_cast<std::size_t>(p - 1), 1)), p, p, std::string(cf)};
    } else {
      pi = p;
      letter_seen = true;
      --p;
    }
  }

  // Forwards to its end.  Positions below 1 read as word characters.
  pf = pi;
  p = pi;
  if (p < 1) {
    current = kEmpty;
    pf = 0;
    p = 1;
  }
  while (p <= len) {
    current = Read(tx, p);
    if (In(kFin, current)) break;
    pf = p;
    ++p;
  }

  std::string word = pi > 0 ? host::Trim(host::Mid(tx, pi, pf - pi + 1)) : std::string();
  return {std::move(word), pi, pf, AsText(current)};
}

ScanResult PalabraAnt(long pp, long pi, long pf, std::string_view cf) {
  const std::string_view tx = host::txDOC;
  const auto len = static_cast<long>(tx.size());
  int state = EST_INI;
  int current;
  if (pp > len + 1) {
    // The empty text read at pp and below down to len + 1 is the current word.
    state = EST_TXT;
    pi = len + 1;
    current = kEmpty;
  } else {
    pi = pp;
    current = Read(tx, pi);
    if (In(kAntStart, current)) state = EST_ESP;  // the separator at pp is the current word
  }

  while (pi > 1) {
    --pi;
    current = Read(tx, pi);
    const Step& step = kAntSteps[state][ClassOf(kAntWalk, current)];
    state = step.next;
    if (step.bound == Bound::kMark) pf = pi;
    if (step.bound == Bound::kUndo) ++pi;
    if (step.stop) break;
  }

  std::string word = state == EST_ESPTXT ? host::Mid(tx, pi, pf - pi + 1) : std::string();
  return {std::move(word), pi, pf, AsText(current)};
}

namespace {

// The walk of PalabraSig from `pp`: the state it ends in, the bounds it
// marks and the last character it read.
struct SigWalk {
  int state;
  long pi, pf;
  int current;
};

SigWalk WalkSig(long pp, long pi) {
  const std::string_view tx = host::txDOC;
  const auto len = static_cast<long>(tx.size());
  int state = EST_INI;
  int current = kEmpty;
  long pf = pp;
  if (pp < 1) {
    // The empty text read from pp up to 0 is the current word.
    state = EST_TXT;
    pf = 1;
  }

  bool stopped = false;
  while (pf <= len) {
    current = Read(tx, pf);  // a character of the text: never kEmpty
    const Step& step = kSigSteps[state][kSigClasses[static_cast<unsigned char>(current)]];
    state = step.next;
    if (step.bound == Bound::kMark) pi = pf;
    if (step.bound == Bound::kUndo) --pf;
    if (step.stop) {
      stopped = true;
      break;
    }
    // Inside a word each further character of a word keeps the state and
    // records nothing: the run of them is passed in one go, up to a blank,
    // a separator or an apostrophe (which Read filters).
    if (state == EST_TXT || state == EST_ESPTXT) {
      for (; pf < len; ++pf) {
        const auto c = static_cast<unsigned char>(tx[static_cast<std::size_t>(pf)]);  // at pf + 1
        if (c == '\'' || kSigClasses[c] != kClassWord) break;
        current = c;
      }
    }
    ++pf;
  }
  if (!stopped && state == EST_ESPTXT) pf = len;  // the word runs to the end of the text
  return {state, pi, pf, current};
}

}  // namespace

ScanResult PalabraSig(long pp, long pi, long /*pf*/, std::string_view /*cf*/) {
  const SigWalk w = WalkSig(pp, pi);
  std::string word = w.state == EST_ESPTXT ? host::Mid(host::txDOC, w.pi, w.pf - w.pi + 1) : std::string();
  return {std::move(word), w.pi, w.pf, AsText(w.current)};
}

ScanBounds PalabraSigBounds(long pp, long pi) {
  const SigWalk w = WalkSig(pp, pi);
  // PalabraSig's word is not empty: a text of some length from a place
  // inside the text (Mid).
  const bool word = w.state == EST_ESPTXT && w.pf - w.pi + 1 > 0 &&
                    static_cast<std::size_t>(std::max(w.pi, 1L)) <= host::txDOC.size();
  return {w.pi, w.pf, word};
}

}  // namespace zuntx
