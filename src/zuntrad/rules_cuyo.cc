// The Spanish relative cuyo, cuya, cuyos, cuyas.  Catalan has no possessive
// relative: the possessed noun phrase takes the definite article the
// relative agrees with and is followed by "de", the antecedent's article and
// "qual" or "quals" (la casa cuyo tejado es rojo: la casa el teulat de la
// qual és vermell).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_relatives.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan determiners that mark the antecedent, by the article they
// give; a feminine one right after "de" belongs to a complement of the
// antecedent (el llibre de la dona) and is passed over.
struct AntecedentMark {
  std::string_view word;
  std::string_view article;
  bool feminine;
};
constexpr AntecedentMark kAntecedentMarks[] = {
    {"aqueix", "el", false},    {"aqueixa", "la", true},    {"aqueixes", "les", true},
    {"aqueixos", "els", false}, {"aquell", "el", false},    {"aquella", "la", true},
    {"aquelles", "les", true},  {"aquells", "els", false},  {"aquest", "el", false},
    {"aquesta", "la", true},    {"aquestes", "les", true},  {"aquests", "els", false},
    {"el", "el", false},        {"els", "els", false},      {"la", "la", true},
    {"les", "les", true},       {"un", "el", false},        {"una", "la", true},
    {"unes", "les", true},      {"uns", "els", false},
};
static_assert(std::ranges::is_sorted(kAntecedentMarks, {}, &AntecedentMark::word));

// The article of an antecedent that no determiner marks (ignorar canvis
// cuyas líneas: dels quals), by the gender and number of the noun right
// before the relative; "el" when that word is no noun.
std::string ArticleOfNounBefore() {
  const PartFlexio noun = TrPartVal(host::LCase(zungen::PalabraEnLista(-1)), 0);
  if ((noun.part & 255) != host::PART_SUBS) return "el";
  switch (noun.flexio) {
    case host::FLX_FSIN:
      return "la";
    case host::FLX_MPLU:
    case host::FLX_MPLUALT:
      return "els";
    case host::FLX_FPLU:
    case host::FLX_FPLUALT:
      return "les";
    default:
      return "el";
  }
}

// The article of the antecedent, walking back from the word before the
// relative; when none is found before the start of the line (in a list of
// messages the line before is another message) or an empty word, that of
// the noun right before the relative.
std::string AntecedentArticle() {
  for (long k = -1;; --k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::LineEndAfter(k)) return ArticleOfNounBefore();
    // An elided article says nothing of the gender: the noun it goes with
    // does (l'empresa: la, l'autor: el).
    if (word.size() > 2 && word.starts_with("l'")) {
      const int flexio = TrPartVal(word.substr(2), 0).flexio;
      return flexio != 0 && flexio % 2 == 0 ? "la" : "el";
    }
    const auto it = std::ranges::lower_bound(kAntecedentMarks, word, {}, &AntecedentMark::word);
    if (it == std::end(kAntecedentMarks) || it->word != word) continue;
    if (it->feminine && host::EqualIgnoringCase(zungen::PalabraEnLista(k - 1), "de")) continue;
    return std::string(it->article);
  }
}

bool IsVerbClass(int part) { return (part & 255) == host::PART_VERB || part == 0; }

// A Spanish verb form; a participle only when `participles` (a participle
// goes with the possessed phrase, cuyo libro publicado).
bool IsVerbForm(std::string_view pal, bool participles) {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (!TrEsVb(pal, reading)) return false;
  return participles || !host::UCase(reading.r()[0].TextOr()).starts_with(host::UCase(host::VB_PRT));
}

// A weak pronoun or an adverb: what may stand between the possessed phrase
// and its verb (cuyo autor no lo sabe).
bool IsPronounOrAdverb(std::string_view pal, int part) {
  return part == host::PART_PRFEBLE || part == host::PART_ADV ||
         ((part & host::PART_PRON) == host::PART_PRON && std::ranges::binary_search(kSpanishWeakPronouns, pal));
}

// Whether the Spanish word at the cursor ends the possessed phrase before
// itself; `noun_seen` is set at the phrase's first noun-like word.
bool EndsPhrase(bool& noun_seen) {
  const std::string pal = zungl.paldic(0);
  const int part = TrPart(pal, 0).part;
  if (IsVerbClass(part) && IsVerbForm(pal, false)) return true;
  if (IsPronounOrAdverb(pal, part)) {
    // A weak pronoun or an adverb before the verb that ends the phrase
    // (cuyo autor no lo sabe): up to two of them.
    const std::string& next = zungl.paldic(1);
    const std::string& verb = IsPronounOrAdverb(next, TrPart(next, 0).part) ? zungl.paldic(2) : next;
    if (IsVerbClass(TrPart(verb, 0).part) && IsVerbForm(verb, true)) return true;
  } else {
    if (part == host::PART_PREP && pal != "de") return true;
    const bool noun_like = (part & 255) == host::PART_SUBS || part == host::PART_NOMPR || part == host::PART_TOP ||
                           part == 0;
    if (noun_like) {
      if (noun_seen && zungl.paldic(-1) != "de" && zungl.paldic(-1) != "i") return true;
      noun_seen = true;
    }
  }
  return zungen::InStr(":el:la:los:las:", ":" + pal + ":") > 0;
}

// The words a later agreement or elision may still change go to the third
// pass: the phrase's first word, and a word beginning with a vowel or h
// after "el" or "de".
bool Queued(bool first_word) {
  if (first_word) return true;
  const std::string& before = zungl.paldic(-1);
  const std::string& pal = zungl.paldic(0);
  return (before == "el" || before == "de") && !pal.empty() &&
         zungen::InStr("a\xE0\xE1" "e\xE8\xE9i\xEDo\xF2\xF3u\xFA" "h", pal.substr(0, 1)) > 0;
}

// The Spanish dirección, direcciones possessed by cuyo, and the Catalan
// noun of the address in their number.
struct AddressNoun {
  std::string_view spanish, address;
};
constexpr AddressNoun kAddressNouns[] = {{"direcciones", "adreces"}, {"dirección", "adreça"}};
static_assert(std::ranges::is_sorted(kAddressNouns, {}, &AddressNoun::spanish));
// The Spanish verbs that say where an address is shown or what it is (cuya
// dirección aparecerá en un cartel, cuya dirección es la calle Mayor).
constexpr std::string_view kVerbsOfAnAddress[] = {"aparecer", "constar", "estar", "figurar", "indicar",
                                                  "mostrar",  "ser"};
static_assert(std::ranges::is_sorted(kVerbsOfAnAddress));
// How many words after the noun its verb may stand (cuya dirección exacta
// no aparece).
constexpr long kAddressVerbReach = 4;

// The Catalan noun before the relative, a comma between or not, names a
// place or a person (la farmàcia, cuya; el client, cuya): one with an
// address.
bool PlaceOrPersonBefore() {
  const long at = zungen::PalabraEnLista(-1) == "," ? -2 : -1;
  const int part = TrPartVal(host::LCase(zungen::PalabraEnLista(at)), 0).part;
  return part == host::PART_SUBSPREPA || part == host::PART_SADJPREPA || part == host::PART_SUBSPERS ||
         part == host::PART_SADJPERS;
}

// The Spanish nouns of a street or a square an address names.
constexpr std::string_view kStreets[] = {"avenida", "calle", "camino", "carretera", "paseo", "plaza"};
static_assert(std::ranges::is_sorted(kStreets));

// The Spanish word after the verb `k` places from the cursor, on its line,
// names a street or is a figure (es calle Mayor 5, es el número 12).
bool StreetAfter(long k) {
  if (host::LineEndAfter(k)) return false;
  const std::string word = host::LCase(zungen::PalabraEnLista(k + 1));
  return host::InList(word, kStreets) || (!word.empty() && word.front() >= '0' && word.front() <= '9');
}

// The relative at the cursor possesses dirección, the address of a place or
// a person, where a verb that shows it or says what it is follows (visite la
// farmacia, cuya dirección aparecerá en un cartel: l'adreça de la qual
// apareixerà; la dirección del proyecto is its management): the Catalan
// noun of the address; "" otherwise.
std::string_view PossessedAddress() {
  const AddressNoun* noun = FindSorted(kAddressNouns, zungl.paldic(1), &AddressNoun::spanish);
  if (noun == nullptr || host::LineEndAfter(0)) return "";
  for (long k = 2; k <= 1 + kAddressVerbReach && !host::LineEndAfter(k - 1); ++k) {
    zungen::ByRef reading;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || TrEsVb(word, reading.a({"", 0, 0, 0, ""})) != SI) continue;
    if (!host::InList(reading.Unpack<5>()[4].TextOr(), kVerbsOfAnAddress)) return "";
    // Whatever owns it, an address is what names a street or a number
    // (la empresa, cuya dirección es calle Mayor 5: l'adreça de la qual és).
    return PlaceOrPersonBefore() || StreetAfter(k) ? noun->address : "";
  }
  return "";
}

}  // namespace

bool TrReCuyo() {
  const std::string antecedent = AntecedentArticle();
  const std::string_view address = PossessedAddress();
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(TrDameArt(zungl.paldic(0)), zungl.infcomplact.tipoletra),
                       host::MODO_MODIFICAR);

  bool first_word = true, noun_seen = false, ended_on_word = false;
  while (zungen::DamePalabra(1)) {
    zuncorr::CoInfCompl();
    if (EndsPhrase(noun_seen)) {
      ended_on_word = true;
      break;
    }
    const bool queue = Queued(first_word);
    late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
    if (first_word && !address.empty())
      zuncorr::ModiPalabra(zuncorr::PonMayuscula(std::string(address), zuncorr::VerMayuscula(zungen::Palabra(0))),
                           host::MODO_MODIFICAR);
    if (queue) {
      zungen::DamePalabra(0);
      zuncorr::CoInfCompl();
      late.Tr3ALista(zungl.paldic(0));
    }
    first_word = false;
  }

  if (ended_on_word) zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  const int tl = zungl.infcomplact.tipoletra;
  const bool foreign = TrPartVal(zungl.paldic(0), 0).part == host::PART_MOTESTR;
  for (const std::string& word : {std::string("de"), antecedent, TrDameQual(antecedent)}) {
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(word, tl), host::MODO_INSERTAR);
    zungen::DamePalabra(1);
    host::WordList& list = host::lspals;
    if (foreign && list.colTx[static_cast<std::size_t>(list.ipa)].italica == 1) list.Modif_italica(list.ipa, 0);
  }
  return SI;
}

}  // namespace zuntrad
