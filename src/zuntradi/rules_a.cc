// The preposition a and the ordinal endings after a number.  Spanish writes
// "en" where Catalan "a" marks where something is (viu a Girona: vive en
// Girona; el primer a arribar: el primero en llegar), "al" for "a el", and
// the ordinal indicators for the Catalan endings (1r: 1º, 1a: 1ª).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/wordlist.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The ordinal endings, masculine and feminine, and the Spanish indicator of
// each: the masculine ordinal indicator, not the degree sign.
struct OrdinalEnding {
  std::string_view ending, indicator;
};
constexpr OrdinalEnding kOrdinalEndings[] = {
    {"a", "\xAA"}, {"n", "\xBA"}, {"r", "\xBA"}, {"t", "\xBA"}, {"è", "\xBA"}, {"é", "\xBA"},
};
static_assert(std::ranges::is_sorted(kOrdinalEndings, {}, &OrdinalEnding::ending));

constexpr std::string_view kFeminineEnding = "a";
constexpr std::string_view kNumberMarks = ".,";

// Digits, with "." and "," anywhere among them (1.000, 2,5, 3.).
bool IsNumber(std::string_view written) {
  std::string digits;
  for (const char c : written)
    if (kNumberMarks.find(c) == std::string_view::npos) digits += c;
  return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

// "a" apart from the number before it is the preposition (de 2 a 5, de 0 a
// la velocitat), not the feminine ending, which is written against it.
bool ApartFromTheNumber() {
  if (zungl.paldic(0) != kFeminineEnding) return false;
  const zunfr::infopal& number = host::lspals.colTx[static_cast<std::size_t>(host::lspals.ipa - 1)];
  return host::BlankAfter(number.nordori);
}

// The next word is a noun of the class `part`, or a determiner and then one.
bool PlaceAhead(bool (*of_class)(int)) {
  const int next = CatalanWord(1).part;
  return of_class(next) || (of_class(CatalanWord(2).part) && IsDeterminer(next));
}
bool IsPlaceName(int part) { return (part & host::PART_TOP) == host::PART_TOP; }

// The next word is a place where programs keep and show data (rule class
// "a4"), or a determiner and then one: al fitxer, a la línia, a aquest disc.
bool ContainerAhead() {
  return KeepsData(zungl.paldic(1)) || (IsDeterminer(CatalanWord(1).part) && KeepsData(zungl.paldic(2)));
}

// The letter case that "a" hands on: a capital A before a word in capitals
// is part of a text in capitals (VIU A GIRONA: VIVE EN GIRONA).
int CaseOfA() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  if (tipoletra == host::TL_PRIMERAMAYUS && zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_TODOMAYUS)
    return host::TL_TODOMAYUS;
  return tipoletra;
}

// The participle forms that agree with a noun, feminine or plural: there
// the word is the noun or its adjective (cap entrada a processar: ninguna
// entrada a procesar, not the entrar of entrar en).
constexpr std::string_view kAgreeingParticiples[] = {"PART2", "PART3", "PART4"};
static_assert(std::ranges::is_sorted(kAgreeingParticiples));

// `verb` is a form of a verb that takes "en" (rule class "a1"), not a
// participle that agrees with a noun.
bool TakesEn(const VerbReading& verb) {
  return Marked(verb, "a1") && !std::ranges::binary_search(kAgreeingParticiples, verb.persona);
}

}  // namespace

bool TriReAbrNum() {
  if (!IsNumber(zungl.paltext(-1))) return NO;
  const auto row = std::ranges::lower_bound(kOrdinalEndings, std::string_view(zungl.paldic(0)), {},
                                            &OrdinalEnding::ending);
  if (row == std::end(kOrdinalEndings) || row->ending != zungl.paldic(0)) return NO;
  if (ApartFromTheNumber()) return NO;
  zuncorr::ModiPalabra(row->indicator, host::MODO_MODIFICAR);
  return SI;
}

bool TriReA() {
  if (TriReAbrNum() == SI) return SI;
  const int tipoletra = CaseOfA();
  const VerbReading before = SpanishVerb(zungl.paldic(-1));
  const VerbReading two_before = SpanishVerb(zungl.paldic(-2));
  // After a verb that takes "en" (tardó en venir, vive en la ciudad), also
  // with an adverb between.
  if (TakesEn(before) || (TakesEn(two_before) && AdverbBefore())) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // Before a verb, after a word that takes "en" (el primero en llegar).
  if (CatalanVerb(zungl.paldic(1)).verb && zungen::VerReglaPalId(zungl.paldic(-1), "a2")) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // Where something is: a noun of place or a place name (treballa a la
  // fàbrica: trabaja en la fábrica; A Girona: En Girona).
  const bool container = ContainerAhead();
  if ((container || PlaceAhead(IsNounOfPlace) || PlaceAhead(IsPlaceName)) && WhereSomethingIs(container)) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  // a el + a masculine singular word: al.
  if (zungl.paldic(1) == "el" && zuntrad::TrPart(zungl.paldic(2), 0).flexio == host::FLX_MSIN) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::ModificaPalabra(zuncorr::PonMayuscula("al", tipoletra), host::MODO_MODIFICAR);
    return SI;
  }
  // At the head of a sentence, before an article and a noun (A la
  // directiva número 3, ...: En la directiva).
  if ((CatalanWord(1).part & 255) == host::PART_ART && OpensTheSentenceWhere(2)) {
    WriteInCase("en", tipoletra);
    return SI;
  }
  return NO;
}

}  // namespace zuntradi
