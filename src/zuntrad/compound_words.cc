#include "zuntrad/compound_words.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuntrad/prompt.h"
#include "zuntrad/tradmec.h"

namespace zuntrad {

namespace {

using host::NO;
using host::zungl;
using zuncorr::PonMayuscula;
using zuncorr::VerMayuscula;

// Prefixes written before a hyphen that Catalan writes joined to the word
// after them, as they are.
constexpr std::string_view kJoinedPrefixes[] = {
    "anglo", "anti",  "auto",  "contra", "des",   "euro",   "ex",    "extra", "filo",  "hiper",
    "infra", "inter", "intra", "macro",  "micro", "omni",   "para",  "pre",   "pro",   "pseudo",
    "re",    "sobre", "socio", "sub",    "super", "supra",  "trans", "ultra", "vice"};
static_assert(std::ranges::is_sorted(kJoinedPrefixes));

// Prefixes joined in their Catalan form.
struct ReplacedPrefix {
  std::string_view part, catalan;
};
constexpr ReplacedPrefix kReplacedPrefixes[] = {
    {"archi", "arxi"}, {"chino", "sino"}, {"galo", "gal·lo"}, {"pos", "post"}};
static_assert(std::ranges::is_sorted(kReplacedPrefixes, {}, &ReplacedPrefix::part));

// The prefix a part stands for, joined to the next part; "" when it is none.
std::string_view JoinedPrefix(std::string_view part) {
  if (host::InList(part, kJoinedPrefixes)) return part;
  const auto it = std::ranges::lower_bound(kReplacedPrefixes, part, {}, &ReplacedPrefix::part);
  return it != std::end(kReplacedPrefixes) && it->part == part ? it->catalan : std::string_view();
}

// A part of one character between hyphens or points is a letter or a figure
// (the axes x-y, the point x.y), never the one-letter word it also spells
// (y: i, e: i, u: o): it stays as written.
bool IsLetterPart(std::string_view part) { return part.size() == 1; }

// The translation of `text` looked up as the current word's dictionary form;
// "" when nothing knows it.
std::string LookUp(std::string_view text) {
  zungl.paldic(0) = std::string(text);
  return TradMecTrad(NO).text;
}

void Write(std::string_view text) { zuncorr::ModiPalabra(text, host::MODO_MODIFICAR); }

// Asks the user for the word, proposing `proposal`, and writes the answer as
// it comes back; an empty answer keeps the word as written.
void AskAndWrite(std::string_view proposal) {
  const std::string answer = TrPidePal(proposal, "");
  if (!answer.empty()) Write(answer);
}

// Writes `result` in the word's letter case `tl`, asking first when it is
// empty.
void WriteResult(std::string result, std::string_view written, int tl) {
  if (result.empty()) {
    result = TrPidePal(written, "");
    if (result.empty()) return;
  }
  Write(PonMayuscula(result, tl));
}

}  // namespace

bool IsProgramOption(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const char c = word[1];
  if (host::LCaseChar(c) == host::UCaseChar(c)) return false;  // no letter: -5, --debug
  if (word.size() == 2 || c == host::UCaseChar(c)) return true;
  // Two or three plain letters are option letters run together or a short
  // option's name (-le, -nt, -pie, -uno), not the Spanish word they spell.
  return word.size() <= 4 && std::ranges::all_of(word.substr(1), [](char l) { return l >= 'a' && l <= 'z'; });
}

void TrGuion() {
  const std::string written = zungl.paltext(0);
  // A program's option (-e, -K, -Tdvi) is no word: it stays as written,
  // not as the conjunction e (-i) or the letter k in small letters.
  if (IsProgramOption(written)) return;
  const int tl = zungl.infcomplact.tipoletra;
  const std::string w = host::LCase(written);
  const std::size_t p = w.find('-');

  // 1. Without the first hyphen.
  std::string joined = w;
  if (p != std::string::npos) joined.erase(p, 1);
  if (std::string t = LookUp(joined); !t.empty()) {
    if (p == 0) {
      t = "-" + t;
    } else if (p + 1 == w.size()) {
      t += "-";
    }
    Write(PonMayuscula(t, tl));
    return;
  }
  // 2. Whole.
  if (const std::string t = LookUp(w); !t.empty()) {
    Write(PonMayuscula(t, tl));
    return;
  }
  // 3. and 4. Part by part, the last part always looked up.
  std::string rest = written;
  std::string result;
  bool untranslated = false;
  for (std::size_t h = rest.find('-'); h != std::string::npos; h = rest.find('-')) {
    const std::string part = rest.substr(0, h);
    rest.erase(0, h + 1);
    if (IsLetterPart(part)) {
      result += part + "-";
      continue;
    }
    std::string piece(JoinedPrefix(part));
    if (piece.empty()) {
      piece = LookUp(host::LCase(part));
      if (piece.empty()) untranslated = true;
      piece += "-";
    }
    result += PonMayuscula(piece, VerMayuscula(part));
  }
  if (IsLetterPart(rest)) {
    result += rest;
  } else {
    const std::string last = LookUp(host::LCase(rest));
    if (last.empty()) untranslated = true;
    result += PonMayuscula(last, VerMayuscula(rest));
  }

  // 5. Writing.
  if (untranslated) {
    AskAndWrite(written);
    return;
  }
  WriteResult(std::move(result), written, tl);
}

void TrPunto() {
  const std::string written = zungl.paltext(0);
  const int tl = zungl.infcomplact.tipoletra;

  // 1. Whole.
  if (const std::string t = LookUp(host::LCase(written)); !t.empty()) {
    Write(PonMayuscula(t, tl));
    return;
  }
  // 2. and 3. Piece by piece.
  bool untranslated = false;
  auto translated = [&](std::string_view piece) {
    if (IsLetterPart(piece)) return std::string(piece);
    const std::string lower = host::LCase(piece);
    std::string t = LookUp(lower);
    if (t == written) {
      // A proper noun the dictionary keeps as written answers with the whole
      // word: the piece stays as it is.
      t = std::string(piece);
    } else if (t.empty()) {
      untranslated = true;
      t = lower;
    }
    return PonMayuscula(t, VerMayuscula(piece));
  };
  std::string rest = written;
  std::string result;
  for (std::size_t dot = rest.find('.'); dot != std::string::npos && dot > 0; dot = rest.find('.')) {
    const std::string piece = rest.substr(0, dot);
    const std::size_t after_run = rest.find_first_not_of('.', dot);
    const std::string run = rest.substr(dot, after_run == std::string::npos ? std::string::npos : after_run - dot);
    rest.erase(0, dot + run.size());
    result += translated(piece) + run;
  }
  // An abbreviation's final points leave no last piece to look up.
  if (!rest.empty()) result += translated(rest);

  // 4. Writing.
  if (untranslated) {
    AskAndWrite(result);
    return;
  }
  WriteResult(std::move(result), written, tl);
}

}  // namespace zuntrad
