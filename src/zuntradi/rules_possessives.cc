// Catalan puts the definite article before the possessive (el meu llibre);
// Spanish writes the short possessive alone (mi libro).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zunloc/matching.h"
#include "zuntrad/doubtful_words.h"
#include "zuntrad/lookups_class.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rules_homographs.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// A possessive, the articles (already Spanish) it follows, as a list
// ":el:le:lo:", and the Spanish possessive that replaces both.  The
// masculine plural follows los and les (els: los, les by the pronoun
// reading), the feminine forms only la and las; a plural of both genders
// (nostres) has a row for each.
struct Possessive {
  std::string_view word, articles, spanish;
};
constexpr Possessive kPossessives[] = {
    {"meu", ":el:le:lo:", "mi"},   {"meua", ":la:", "mi"},    {"meues", ":las:", "mis"},
    {"meus", ":los:les:", "mis"},  {"meva", ":la:", "mi"},    {"meves", ":las:", "mis"},
    {"nostra", ":la:", "nuestra"}, {"nostre", ":el:le:lo:", "nuestro"},
    {"nostres", ":los:les:", "nuestros"}, {"nostres", ":las:", "nuestras"},
    {"seu", ":el:le:lo:", "su"},   {"seua", ":la:", "su"},    {"seues", ":las:", "sus"},
    {"seus", ":los:les:", "sus"},  {"seva", ":la:", "su"},    {"seves", ":las:", "sus"},
    {"teu", ":el:le:lo:", "tu"},   {"teua", ":la:", "tu"},    {"teues", ":las:", "tus"},
    {"teus", ":los:les:", "tus"},  {"teva", ":la:", "tu"},    {"teves", ":las:", "tus"},
    {"vostra", ":la:", "vuestra"}, {"vostre", ":el:le:lo:", "vuestro"},
    {"vostres", ":los:les:", "vuestros"}, {"vostres", ":las:", "vuestras"},
};
static_assert(std::ranges::is_sorted(kPossessives, {}, &Possessive::word));

// Marks after which the possessive stands alone (és el meu.: es el mío).
constexpr std::string_view kStops[] = {"!", "(", ")", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kStops));

// A next word of a class before which the possessive is no determiner (el
// seu també: el suyo también), compared as stored, and no noun or adjective
// as well: a noun read first as an adverb is the possessive's noun (el seu
// entorn: su entorno), an adjective its noun's (el seu primer fitxer: su
// primer fichero).  So is a verb form that the dictionary holds as no word of
// another class (el seu és millor: el suyo es mejor).
// A numeral spelt as a verb form that counts the noun after it is none
// (els meus deu fills: mis diez hijos), nor a noun spelt as one, or a
// doubtful word that may be one, before a finite verb, "no" between or not,
// which is the noun phrase's (el nostre vol surt a les deu: nuestro vuelo
// sale; el vostre pot no és blau: vuestro tarro no es; but el meu pot ser
// millor: el mío puede).
bool NounBeforeFiniteVerb(const std::string& word) {
  if (host::LineEndAfter(1) || !(NounInflection(word).has_value() || zuntrad::IsDoubtfulWord(word))) return false;
  const bool no = host::EqualIgnoringCase(zungl.paldic(2), "no");
  if (no && host::LineEndAfter(2)) return false;
  const VerbReading next = CatalanVerb(no ? host::LCase(zungen::PalabraEnLista(3)) : zungl.paldic(2));
  return next.verb && !host::IsNonFinitePerson(next.persona);
}

// The prepositions that open where a thing named goes or comes from, before
// a place name (el meu vol a Palma: mi vuelo a Palma; el teu vol de Roma).
constexpr std::string_view kPrepositionsOfAPlace[] = {"a", "cap", "de"};
static_assert(std::ranges::is_sorted(kPrepositionsOfAPlace));

// So is such a noun or doubtful word that ends its clause or line, or whose
// preposition and place name follow: no verb stands there with its object
// or infinitive, and the word is read as the noun (el teu vol.: tu vuelo,
// not el tuyo vuelo; el meu vol a Palma surt tard: mi vuelo a Palma).
bool NounBeforeItsPlaceOrTheEnd(const std::string& word) {
  if (!(NounInflection(word).has_value() || zuntrad::IsDoubtfulWord(word))) return false;
  if (host::LineEndAfter(1) || zungl.paltext(2).empty() || std::ranges::binary_search(kStops, zungl.paltext(2)))
    return true;
  if (host::LineEndAfter(2) || !std::ranges::binary_search(kPrepositionsOfAPlace, host::LCase(zungl.paltext(2))))
    return false;
  const std::string place(zungen::PalabraEnLista(3));
  return zuncorr::VerMayuscula(place) == host::TL_PRIMERAMAYUS && !CapitalisedFirstName(place);
}

// The adverbs of degree that may stand between a noun and its adjective
// (el meu pot més gran).
constexpr std::string_view kDegreesOfAnAdjective[] = {"bastant", "força", "massa", "menys", "molt", "més", "poc",
                                                      "tan"};
static_assert(std::ranges::is_sorted(kDegreesOfAnAdjective));

// So is such a noun or doubtful word before an adjective, an adverb of
// degree between or not: the adjective is the noun's, no verb's complement
// (el meu pot gran: mi tarro grande; el meu pot més gran: mi tarro más
// grande; but el meu pot ser millor: el mío puede ser mejor).
bool NounBeforeItsAdjective(const std::string& word) {
  if (host::LineEndAfter(1) || !(NounInflection(word).has_value() || zuntrad::IsDoubtfulWord(word))) return false;
  long k = 2;
  if (host::InListLowered(zungl.paltext(2), kDegreesOfAnAdjective)) {
    if (host::LineEndAfter(2)) return false;
    k = 3;
  }
  const std::string adjective = host::LCase(zungen::PalabraEnLista(k));
  return HasAdjectiveReading(adjective) && !CatalanVerb(adjective).verb;
}

// So is a noun that has no reading in the gender of a singular possessive
// and reads as a finite verb: the possessive stands alone for its subject
// (el nostre costa més: el nuestro cuesta más; costa, the coast, is
// feminine).
bool VerbDisagreeingWithThePossessive(const std::string& word) {
  const int flexio = zuntrad::TrPart(zungl.paldic(0), 0).flexio;
  if (flexio != host::FLX_MSIN && flexio != host::FLX_FSIN) return false;
  if (!NounInflection(word).has_value() || HasNounReadingIn(word, flexio)) return false;
  const VerbReading verb = CatalanVerb(word);
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

// So is one that agrees with the possessive and reads as a finite verb of
// the third person, an adverb of degree after it grading that verb (el
// nostre val més: el nuestro vale más; but el meu pot més gran: mi tarro).
bool VerbBeforeItsDegree(const std::string& word) {
  if (!zunloc::DegreeOfTheVerbBefore(2)) return false;
  // The command of tu spells the third person of the present (val).
  const VerbReading verb = CatalanVerb(word);
  return verb.verb && (verb.persona.ends_with('3') || verb.persona == "IMP2") && !host::IsNonFinitePerson(verb.persona);
}

bool EndsTheNounPhrase(const std::string& word) {
  if (HomographNumeralCounts(1)) return false;
  if (VerbDisagreeingWithThePossessive(word) || VerbBeforeItsDegree(word)) return true;
  const int part = zuntrad::TrPart(word, 0).part;
  if (part == 0 && CatalanVerb(word).verb)
    return !NounBeforeFiniteVerb(word) && !NounBeforeItsPlaceOrTheEnd(word) && !NounBeforeItsAdjective(word);
  return (part == host::PART_ADV || part == host::PART_CONJ || part == host::PART_PREP) && !HasNounReading(word) &&
         !HasAdjectiveReading(word);
}

bool InList(std::string_view list, std::string_view word) {
  return !word.empty() && list.find(":" + std::string(word) + ":") != std::string_view::npos;
}

// The Spanish contractions of a preposition with the masculine article,
// which keep the preposition before the possessive (al vostre gran compte:
// a vuestro gran..., del seu primer fitxer: de su primer fichero).
struct Contraction {
  std::string_view contraction, preposition;
};
constexpr Contraction kContractions[] = {{"al", "a"}, {"del", "de"}};
static_assert(std::ranges::is_sorted(kContractions, {}, &Contraction::contraction));
constexpr std::string_view kMasculineArticle = "el";

}  // namespace

bool TriReElSeuEtc() {
  if (std::ranges::binary_search(kStops, zungl.paltext(1))) return NO;
  if (EndsTheNounPhrase(zungl.paldic(1))) return NO;
  const auto rows = std::ranges::equal_range(kPossessives, zungl.paldic(0), {}, &Possessive::word);
  const auto contraction = std::ranges::lower_bound(kContractions, std::string_view(zungl.paldic(-1)), {},
                                                    &Contraction::contraction);
  const bool contracted = contraction != std::end(kContractions) && contraction->contraction == zungl.paldic(-1);
  const std::string_view article = contracted ? kMasculineArticle : std::string_view(zungl.paldic(-1));
  const auto it = std::ranges::find_if(rows, [&](const Possessive& p) { return InList(p.articles, article); });
  if (it == rows.end()) return NO;
  if (contracted) {
    // The preposition stays, in the contraction's letter case.
    zungen::DamePalabra(-1);
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(contraction->preposition, zuncorr::VerMayuscula(zungl.paltext(0))),
                         host::MODO_MODIFICAR);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(it->spanish, zungl.infcomplact.tipoletra), host::MODO_MODIFICAR);
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    return SI;
  }
  // The article that began a sentence gives its capital to the possessive
  // that now begins it (El meu llibre: Mi libro).
  const int possessive_case = zungl.infcomplact.tipoletra;
  zungen::DamePalabra(-1);
  const bool capital_article = zuncorr::VerMayuscula(zungl.paltext(0)) == host::TL_PRIMERAMAYUS;
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  int tipoletra = zungl.infcomplact.tipoletra;
  if (capital_article && possessive_case == host::TL_TODOMINUS) tipoletra = host::TL_PRIMERAMAYUS;
  zuncorr::ModiPalabra(zuncorr::PonMayuscula(it->spanish, tipoletra), host::MODO_MODIFICAR);
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return SI;
}

}  // namespace zuntradi
