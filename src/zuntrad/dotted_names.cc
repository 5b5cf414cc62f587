#include "zuntrad/dotted_names.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::lspals;

long Count() { return static_cast<long>(lspals.colTx.size()); }
bool Exists(long k) { return k >= 0 && k < Count(); }
const std::string& Text(long k) { return lspals.colTx[static_cast<std::size_t>(k)].paltext; }

// The word at `k` is written against the next one, no blank between.
bool Joined(long k) {
  return Exists(k) && Exists(k + 1) && host::GapAfter(lspals.colTx[static_cast<std::size_t>(k)].nordori) == host::Gap::kNone;
}

// The longest extension of a file's name that a dotted word may end in and
// still be source words to translate (arxiu.tar: archivo.tar, NOM.po).
constexpr std::size_t kExtensionLength = 4;

// A piece of a dotted word that is no source word: a capital after a small
// letter (rewriteMode), or two letters or more that the source forms hold
// no form of (diff, partialclone).  A piece in capitals as long as an
// extension or shorter does not tell (a word of the reader's, NOM), nor, as
// the last piece, a short extension; a longer one in capitals does
// (CACHEDIR.TAG, whose TAG is a source word too).
bool IsForeignPiece(std::string_view piece, bool last) {
  // An elided article or preposition is written against the source word
  // (l'arxiu.tar).
  if (const std::size_t apostrophe = piece.rfind('\''); apostrophe != std::string_view::npos)
    piece.remove_prefix(apostrophe + 1);
  if (piece.size() < 2) return false;
  const int pattern = host::CasePattern(piece);
  if (pattern == host::TL_MAYUSMINUS) return true;
  if ((pattern == host::TL_TODOMAYUS || last) && piece.size() <= kExtensionLength) return false;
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

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A manual's section: a figure, and at most a few letters after it (3p,
// 1ssl).
bool IsSection(std::string_view text) {
  constexpr std::size_t kLongestSection = 5;
  return !text.empty() && text.size() <= kLongestSection && IsAsciiDigit(text.front()) &&
         std::ranges::all_of(text, [](char c) { return IsAsciiDigit(c) || host::IsLetter(c); });
}

}  // namespace

bool NamesAFunction() {
  const long k = lspals.ipa;
  if (!IsWordAt(k) || !Joined(k) || Text(k + 1) != "(") return false;
  const std::string source = zungen::PalabraOri(0);
  if (std::ranges::any_of(source.empty() ? Text(k) : source,
                          [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return false;
  if (Exists(k + 2) && Text(k + 2) == ")") return Joined(k + 1);
  return Joined(k + 1) && Exists(k + 2) && IsSection(Text(k + 2)) && Joined(k + 2) && Exists(k + 3) &&
         Text(k + 3) == ")";
}

bool InDottedName() {
  long first = lspals.ipa;
  while (PointBetween(first - 2)) first -= 2;
  long last = lspals.ipa;
  while (PointBetween(last)) last += 2;
  if (first == last) return false;
  // The words before the current one are translated already: their source
  // words tell.  A piece with an accented letter is a word of the prose
  // written against a name or an abbreviation, a blank missing (la
  // sección.eh_frame_hdr, Val.Símbolo): keys and names of files and hosts
  // are written in plain letters.
  bool foreign = false;
  for (long k = first; k <= last; k += 2) {
    const std::string source = zungen::PalabraOri(k - lspals.ipa);
    const std::string_view piece = source.empty() ? Text(k) : source;
    if (std::ranges::any_of(piece, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return false;
    foreign = foreign || IsForeignPiece(piece, k == last);
  }
  return foreign;
}

}  // namespace zuntrad
