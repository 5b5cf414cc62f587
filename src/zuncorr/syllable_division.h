// The check of a word divided at a line end (the host marks it: sepsil SI,
// pal1 and pal2 the two halves without the line-end hyphen).
#pragma once

#include <string_view>

namespace zuncorr {

// Reports a division that falls where the word may not be divided, with the
// message "Separació sillàbica incorrecta" and the word divided where it may
// be, or not divided at all, as the alternative; SI when the division is
// right.  funcorract is CORR_SEP_SILABICA after every call.
// - A half that holds a hyphen (do-na-li divided after do) is reported
//   without an alternative.
// - A form of the syllable table (sepsil, by the IdMeta and Flexio of the
//   rmetaflex row that recognition left, when that row is the word itself)
//   is judged by the table alone: the division must fall at one of its
//   places (ca-sa-ment: after ca or casa); otherwise the nearest place is
//   proposed (the later one of two as near), or the word undivided when it
//   has none.
// - Any other word: a half of one letter gives the word undivided; then the
//   letters round the break, by their classes (TipoVocCons), may show it
//   wrong (cam-inar -> cami-nar); such a division is reported unless the
//   Catalan spelling allows it (guer-ra stands), and the alternative is a
//   division the spelling allows.
// Every alternative is the whole word with one break at most, given the
// current word's elided particle, suffix and letter case (MontarPalAlt).
bool CoSepSilabica();

// The class of a character for the division: a sum of the VC_ flags (a, e,
// o and the accented vowels VC_VOCFOR, i and y VC_VOCFEB, u VC_VOCFEB and
// VC_U, ü VC_VOCFOR and VC_U, the consonants VC_CONS, q and g with VC_QG, l
// and r VC_CONSLIQ with VC_L or VC_R, "-" VC_GUI, the middle dot
// VC_PUNTVOL), compared in lower case; NO (no flag) for anything else: k,
// ñ, digits, marks, "".
int TipoVocCons(std::string_view car);

// Whether the end of `pale` is found in `palc` after its first `n`
// characters: SI when `n` is at least twice `m`, when the last `m`
// characters of `pale` occur in that rest, or when for some split of them
// both pieces occur in it, each anywhere.
bool CoSaVerDcha(std::string_view palc, std::string_view pale, long n, long m);

}  // namespace zuncorr
