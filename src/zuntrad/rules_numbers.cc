// Figures and the words written next to them.  Spanish marks an ordinal with
// a raised sign after the figure (1.º, 2ª) and abbreviates "número" as n.º;
// Catalan writes the last letters of the ordinal word (1r, 2n, 3r, 4t, 5è,
// 2a) and "núm.".  Valencian contracts the article before a year of the
// 2000s (de maig del 2005), and a measure or a count after a figure takes
// its own Catalan word.
#include "zuntrad/rules_numbers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

constexpr std::string_view kMasculineSign = "º";
constexpr std::string_view kFeminineSign = "ª";
constexpr std::string_view kFeminineEnding = "a";

// The ordinals whose ending no option changes: primer, segon, tercer, quart.
struct OrdinalEnding {
  std::string_view number, ending;
};
constexpr OrdinalEnding kFixedOrdinals[] = {{"1", "r"}, {"2", "n"}, {"3", "r"}, {"4", "t"}};
static_assert(std::ranges::is_sorted(kFixedOrdinals, {}, &OrdinalEnding::number));
// The Valencian quint, sext, sèptim, octau; any other figure takes "é".
constexpr OrdinalEnding kValencianOrdinals[] = {{"5", "t"}, {"6", "t"}, {"7", "m"}, {"8", "u"}};
static_assert(std::ranges::is_sorted(kValencianOrdinals, {}, &OrdinalEnding::number));

template <std::size_t N>
const OrdinalEnding* FindOrdinal(const OrdinalEnding (&table)[N], std::string_view number) {
  return FindSorted(table, number, &OrdinalEnding::number);
}

// The form a volume code of the gazette gives a figure: 1r 2n 3r 4t 5t 6t
// 7m 8u, 9é and on for the masculine code, the figure and "a" for the
// feminine one.
constexpr OrdinalEnding kVolumeOrdinals[] = {{"1", "r"}, {"2", "n"}, {"3", "r"}, {"4", "t"},
                                             {"5", "t"}, {"6", "t"}, {"7", "m"}, {"8", "u"}};
static_assert(std::ranges::is_sorted(kVolumeOrdinals, {}, &OrdinalEnding::number));

std::string VolumeForm(std::string_view code, std::string_view number) {
  if (code == "VAL") return std::string(number) + "a";
  if (code != "VOL") return "";
  const OrdinalEnding* row = FindOrdinal(kVolumeOrdinals, number);
  return std::string(number) + std::string(row != nullptr ? row->ending : "é");
}

// The number of a volume code: three words before it, then ".", "[" and
// after it "]".
bool StandsAsVolumeCode() {
  return host::IsNumeric(zungen::Palabra(-3)) && zungl.paltext(-2) == "." && zungl.paltext(-1) == "[" &&
         zungl.paltext(1) == "]";
}

// Replaces the run of `words` words that ends at the cursor by `text`; the
// cursor then goes on to the word after it (or stays on it at the end).
void ReplaceEndingAtCursor(int words, std::string_view text) {
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = words;
  zungl.sustfrcorr = std::string(text);
  ReplaceRun(zungl.sustfrcorr, false);
  zungen::DamePalabra(1);
}

// `text` in the letter case of the written word `like`.
std::string CasedLike(std::string_view text, std::string_view like) {
  return zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(like));
}

// Rewrites the word one place back, the cursor moved onto it, with the
// contracted article in that word's own letter case.
void ContractBehind(std::string_view article) {
  zungen::DamePalabra(-1);
  zuncorr::ModiPalabra(CasedLike(article, zungl.paltext(0)), host::MODO_MODIFICAR);
}

// A year of the 2000s, or any four figures.
bool IsYear2000s(std::string_view word) { return host::Like(word, "2###"); }
bool IsFourFigures(std::string_view word) { return host::Like(word, "####"); }

// How far back from a year the first year of a range is looked for (de 1999
// a 2005, de 1999 , 2005).
constexpr int kRangeReach = 4;

// A Spanish adjective or past participle that qualifies a count between
// "número" and "de" (máximo, total, especificado).
bool CountQualifier(std::string_view pal) {
  const int part = TrPart(pal, 0).part & 255;
  return part == host::PART_ADJ || part == host::PART_SUBSADJ ||
         TrVerTipoVbCas(pal, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL) == SI;
}

}  // namespace

bool IsNumberText(std::string_view text) {
  bool digits = false;
  for (const char c : text) {
    if (c == '.' || c == ',') continue;
    if (c < '0' || c > '9') return NO;
    digits = true;
  }
  return digits;
}

std::string MasculineOrdinalEnding(std::string_view number) {
  if (const OrdinalEnding* row = FindOrdinal(kFixedOrdinals, number)) return std::string(row->ending);
  if (zungl.optacc || zungl.modalitat == "c") return "è";
  if (zungl.optquinto != 0) return "é";
  if (const OrdinalEnding* row = FindOrdinal(kValencianOrdinals, number)) return std::string(row->ending);
  return "é";
}

bool TrReAbrNum() {
  // 1 . º: the point between the figure and the sign goes.
  if (zungl.paltext(-1) == "." && IsNumberText(zungl.paldic(-2))) {
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
  }
  const std::string sign = zungl.paldic(0);
  std::string ending;
  if (sign == kMasculineSign) {
    const std::string before = zungl.paltext(-1);
    if (IsNumberText(before)) {
      ending = MasculineOrdinalEnding(before);
    } else if (host::EqualIgnoringCase(zungl.paltext(-2), "n") && before == ".") {
      ReplaceEndingAtCursor(3, CasedLike("núm.", zungl.paltext(-2)));  // n . º
      return SI;
    } else if (host::EqualIgnoringCase(before, "n")) {
      ReplaceEndingAtCursor(2, CasedLike("núm.", before));  // n º
      return SI;
    }
  } else if (sign == kFeminineSign) {
    ending = kFeminineEnding;
  }
  // The ending keeps no letter case: 1R would read as another abbreviation.
  // Without an ordinal (x º) the sign stays as written.
  if (!ending.empty()) zuncorr::ModiPalabra(ending, host::MODO_MODIFICAR);
  return SI;
}

void TrReAbrNum2() {
  const std::string pal = zungl.paldic(0);
  if (pal.size() < 2) return;
  std::string base, ending;
  if (pal.ends_with(kMasculineSign)) {
    base = pal.substr(0, pal.size() - kMasculineSign.size());
    if (IsNumberText(base)) {
      ending = MasculineOrdinalEnding(base);
    } else if (host::EqualIgnoringCase(base, "n")) {
      ending = "úm.";
    }
  } else if (pal.ends_with(kFeminineSign)) {
    base = pal.substr(0, pal.size() - kFeminineSign.size());
    ending = kFeminineEnding;
  } else {
    return;
  }
  zuncorr::ModiPalabra(base + ending, host::MODO_MODIFICAR);
}

bool TrReBOECod() {
  if (!StandsAsVolumeCode()) return NO;
  const std::string number = zungen::Palabra(-3);
  std::string form = VolumeForm(zungl.paltext(0), number);
  if (form.empty()) return NO;  // the codes are written in capitals
  // The code that closes a list of volumes ends its sentence.
  if (zungen::Palabra(3) == "002") form += ".";
  zungen::DamePalabra(-3);
  for (int word = 0; word < 4; ++word) zungen::ModificaPalabra("", host::MODO_BORRAR);  // 3 . [ VOL
  zungen::DamePalabra(0);
  zungen::ModificaPalabra(form, host::MODO_MODIFICAR);  // over the "]"
  return SI;
}

void TrRe2000() {
  if (zungl.modalitat == "c") return;  // the central forms keep "de 2005", "a 2010"
  if (!IsYear2000s(zungl.paltext(0))) return;
  std::string article;
  if (zungl.paldic(-1) == "de" && TrEsMes(zungl.paldic(-2))) {
    article = "del";  // maig de 2005
  } else if (zungl.paldic(-1) == "a") {
    article = "al";  // a 2010
  }
  long back = 0;
  if (!article.empty()) {
    back = 1;
    ContractBehind(article);
  }
  // de 1999 a 2005: the first year of the range takes "del" as well.
  for (int step = 0; step < kRangeReach; ++step) {
    ++back;
    if (!zungen::DamePalabra(-1)) {
      --back;
      break;
    }
    if (!IsFourFigures(zungl.paltext(0))) continue;
    if (host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "de")) {
      ++back;
      ContractBehind("del");
    }
    break;
  }
  zungen::DamePalabra(back);
}

bool TrReMetros() {
  if (!host::IsNumeric(zungl.paltext(-1))) return NO;
  WriteCurrent("metres");
  return SI;
}

// The Spanish plural nouns after "número de" that name the service a
// number is dialled for, no count (el número de emergencias: el número
// d'emergències).
constexpr std::string_view kServicesDialled[] = {"emergencias", "urgencias"};
static_assert(std::ranges::is_sorted(kServicesDialled));

bool TrReNumero() {
  const int flexio = TrPart(zungl.paldic(2), 0).flexio;
  std::string choice;
  if (zungl.paldic(1) == "de" && host::InList(zungl.paldic(2), kServicesDialled)) {
    choice = "número";
  } else if (zungl.paldic(1) == "de" && flexio >= host::FLX_MPLU) {
    choice = "nombre";  // el nombre de casos
  } else if (CountQualifier(zungl.paldic(1)) && zungl.paldic(2) == "de" &&
             TrPart(host::LCase(zungen::PalabraEnLista(3)), 0).flexio >= host::FLX_MPLU) {
    choice = "nombre";  // el nombre màxim de connexions, el nombre especificat de línies
  } else if (const std::string& next = zungl.paltext(1); !next.empty() && next[0] >= '0' && next[0] <= '9') {
    choice = "número";  // el número 5
  }
  if (choice.empty()) return NO;
  WriteCurrent(choice);
  return SI;
}

}  // namespace zuntrad
