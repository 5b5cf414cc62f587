#include "zuntradi/written_as_is.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"

namespace zuntradi {
namespace {

using host::lspals;

// The signs that open a command of an editor or a shell written against
// them (:wq, :!ls, !!).
constexpr std::string_view kCommandSigns = ":!";

long Count() { return static_cast<long>(lspals.colTx.size()); }
bool Exists(long k) { return k >= 0 && k < Count(); }
const std::string& Text(long k) { return lspals.colTx[static_cast<std::size_t>(k)].paltext; }

// What separates the word at `k` from the next one; the start and the end
// of the text count as line ends.
host::Gap GapAfter(long k) {
  if (!Exists(k) || !Exists(k + 1)) return host::Gap::kLine;
  return host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori);
}
// The word at `k` is written against the next one, no blank between.
bool Joined(long k) { return GapAfter(k) == host::Gap::kNone; }

bool IsCommandSign(std::string_view w) { return w.size() == 1 && kCommandSigns.find(w[0]) != std::string_view::npos; }

}  // namespace

bool IsCommandAt(long i) {
  long k = lspals.ipa + i - 1;
  if (!Exists(k) || !IsCommandSign(Text(k)) || !Joined(k)) return false;
  while (Exists(k - 1) && Joined(k - 1) && IsCommandSign(Text(k - 1))) --k;
  return !Joined(k - 1);
}

namespace {

bool Wide(host::Gap gap) { return gap == host::Gap::kWide; }
bool WideOrLine(host::Gap gap) { return gap == host::Gap::kWide || gap == host::Gap::kLine; }

// A letter set apart by two blanks or more on one side, and on the other
// too or by the line's end: a key that a manual tells the reader to press
// (premeu  u  per a desfer,  U  per a restaurar), not the numeral u nor the
// conjunction i.
bool IsKeySetApart() {
  const std::string& w = host::zungl.paltext(0);
  if (w.size() != 1 || host::LCaseChar(w[0]) == host::UCaseChar(w[0])) return false;
  const host::Gap before = GapAfter(lspals.ipa - 1), after = GapAfter(lspals.ipa);
  return (Wide(before) && WideOrLine(after)) || (WideOrLine(before) && Wide(after));
}

// The words that name a variable of the environment before its name; the
// words before the current one are Spanish already (la variable d'entorn
// HOME: la variable de entorno HOME).
constexpr std::string_view kVariableWords[] = {"entorno", "variable", "variables"};
static_assert(std::ranges::is_sorted(kVariableWords));

// A word of two letters or more all in capitals after a word that names a
// variable: the variable's name, which is written so whether or not it is
// also a Catalan word (la variable HOME no és definida: la variable HOME no
// está definida), not a Catalan word to translate.
bool IsVariableName() {
  const std::string& w = host::zungl.paltext(0);
  if (w.size() < 2 || host::CasePattern(w) != host::TL_TODOMAYUS || !Exists(lspals.ipa - 1)) return false;
  return std::ranges::binary_search(kVariableWords, std::string_view(host::LCase(Text(lspals.ipa - 1))));
}

// A word written against a percent sign before it: the conversion of a
// format (%u bytes, valor %i: not the numeral u nor the conjunction i).
bool IsFormatConversion() {
  const long k = lspals.ipa - 1;
  return Exists(k) && Text(k) == "%" && Joined(k);
}

// The longest extension of a file's name that a dotted word may end in and
// still be Catalan words to translate (arxiu.tar: archivo.tar, NOM.po).
constexpr std::size_t kExtensionLength = 4;

// A piece of a dotted word that is no Catalan word: a capital after a small
// letter (rewriteMode), or two letters or more, not all capitals (a word of
// the reader's, NOM, FITXER), that the dictionary holds no form of (diff,
// partialclone); as the last piece, a short extension does not tell.
bool IsForeignPiece(std::string_view piece, bool last) {
  // An elided article or preposition is written against the source word
  // (l'arxiu.tar).
  if (const std::size_t apostrophe = piece.rfind('\''); apostrophe != std::string_view::npos)
    piece.remove_prefix(apostrophe + 1);
  if (piece.size() < 2) return false;
  const int pattern = host::CasePattern(piece);
  if (pattern == host::TL_MAYUSMINUS) return true;
  if (pattern == host::TL_TODOMAYUS || (last && piece.size() <= kExtensionLength)) return false;
  const std::string lower = host::LCase(piece);
  zungen::RSet forms(host::zungl.bd_oriflex_VeuOri);
  forms.Seek({lower});
  return forms.noesta || host::LCase(host::Trim(forms("VeuOri").TextOr())) != lower;
}

bool IsPoint(long k) { return Exists(k) && Text(k) == "."; }
bool IsWordAt(long k) { return Exists(k) && !Text(k).empty() && host::IsLetter(Text(k).front()); }

// The word at `k` and the word two places after it are joined by a point
// written against both.
bool PointBetween(long k) { return IsWordAt(k) && IsPoint(k + 1) && Joined(k) && Joined(k + 1) && IsWordAt(k + 2); }

// A run of words joined by points, the current word among them, one of
// which is no Catalan word: a key of a configuration, a file or a host
// (diff.submodule, notes.rewriteMode, ref.pot, org.example.viewer), which Spanish
// writes so too, not Catalan words to translate one by one.
bool IsDottedName() {
  long first = lspals.ipa;
  while (PointBetween(first - 2)) first -= 2;
  long last = lspals.ipa;
  while (PointBetween(last)) last += 2;
  if (first == last) return false;
  // The words before the current one are Spanish already: their source
  // words tell.
  for (long k = first; k <= last; k += 2) {
    const std::string source = zungen::PalabraOri(k - lspals.ipa);
    if (IsForeignPiece(source.empty() ? Text(k) : source, k == last)) return true;
  }
  return false;
}

}  // namespace

bool StaysAsWritten() {
  return IsCommandAt(0) || IsKeySetApart() || IsVariableName() || IsFormatConversion() || IsDottedName();
}

}  // namespace zuntradi
