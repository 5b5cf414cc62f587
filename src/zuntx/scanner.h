// The word scanner over the document text host::txDOC: the word at, before
// or after a 1-based position.  A word is a run of word characters; blanks
// bound words and belong to none; a separator (punctuation, quotation marks,
// dashes, tabs, line feeds...) met by a scanner is a one-character word of
// its own.  An apostrophe between two letters belongs to its word (l'aigua).
//
// Every character is read after the apostrophe filter.  A position outside
// the text, below 1 as well as past the end, reads as the empty text, which
// counts as a word character.  The scanners keep no state between calls.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zuntx {

// States of the previous-word and next-word machines.
inline constexpr int EST_INI = 0;     // nothing seen yet
inline constexpr int EST_ESP = 1;     // the current word lies behind the scan
inline constexpr int EST_TXT = 2;     // still inside the current word
inline constexpr int EST_ESPTXT = 3;  // inside the wanted word

// Separators common to every scan, by code in code page 1252.
inline constexpr std::array<unsigned char, 36> SEP_BASE = {
    9,    // character tabulation
    10,   // line feed
    11,   // line tabulation
    12,   // form feed
    33,   // !
    34,   // "
    37,   // %
    40,   // (
    41,   // )
    42,   // *
    44,   // ,
    46,   // .
    47,   // /
    58,   // :
    59,   // ;
    60,   // <
    62,   // >
    63,   // ?
    91,   // [
    93,   // ]
    132,  // double low-9 quotation mark
    133,  // horizontal ellipsis
    145,  // left single quotation mark
    146,  // right single quotation mark, even where it stands for an apostrophe
    147,  // left double quotation mark
    148,  // right double quotation mark
    150,  // en dash
    151,  // em dash
    160,  // no-break space
    161,  // inverted exclamation mark
    171,  // left-pointing double angle quotation mark
    187,  // right-pointing double angle quotation mark
    188,  // vulgar fraction one quarter
    191,  // inverted question mark
    215,  // multiplication sign
    247,  // division sign
};
static_assert(std::ranges::is_sorted(SEP_BASE));

// The sorted union of two sets of codes.
template <std::size_t N, std::size_t M>
constexpr std::array<unsigned char, N + M> SepUnion(const std::array<unsigned char, N>& a,
                                                    const std::array<unsigned char, M>& b) {
  std::array<unsigned char, N + M> out{};
  std::ranges::copy(a, out.begin());
  std::ranges::copy(b, out.begin() + N);
  std::ranges::sort(out);
  return out;
}

// SEP_BASE with the feminine (170) and masculine (186) ordinal indicators.
inline constexpr auto SEP_PUNT = SepUnion(SEP_BASE, std::array<unsigned char, 2>{170, 186});
// SEP_BASE with the blank: where the word at a position ends.
inline constexpr auto SEP_FIN = SepUnion(SEP_BASE, std::array<unsigned char, 1>{32});

// A word found by a scanner: its text, the positions of its first and last
// characters (both included) and the stop character `cf`, the filtered
// character at which the scan ended ("" when it read past the end).
struct ScanResult {
  std::string word;
  long pi = 0;
  long pf = 0;
  std::string cf;
  friend bool operator==(const ScanResult&, const ScanResult&) = default;
};

// The character a scanner tests in place of `c`, the character at the
// 1-based position `p` of `tx`: an apostrophe that does not stand between
// two letters (a-z, à á è é í ò ó ú, either case) becomes the quotation mark
// "; any other character comes back unchanged.
std::string FiltroApo(std::string_view c, std::string_view tx, long p);

// The word or separator at `pp`, trimmed.  On a blank, the nearest word or
// separator to its left.  The values passed for `pi` and `pf` are not read;
// `cf` comes back as passed when the word is a separator.
ScanResult PalabraAct(long pp, long pi, long pf, std::string_view cf);

// The word before the word at `pp`, cut from the text as it stands.  With no
// word before it: "", `pi` 1 (or `pp` below 1), the caller's `pf`.
ScanResult PalabraAnt(long pp, long pi, long pf, std::string_view cf);

// The word after the word at `pp`, cut from the text as it stands.  With no
// word after it: "", the caller's `pi`, `pf` one past the end (or `pp` when
// that lies further).
ScanResult PalabraSig(long pp, long pi, long pf, std::string_view cf);

// The bounds PalabraSig(pp, pi, ...) gives and whether it finds a word (its
// word is not empty), for a caller that cuts the word from the text itself:
// the word and the end character are not made.
struct ScanBounds {
  long pi = 0;
  long pf = 0;
  bool word = false;
  friend bool operator==(const ScanBounds&, const ScanBounds&) = default;
};
ScanBounds PalabraSigBounds(long pp, long pi);

}  // namespace zuntx
