// Catalan may put "no" before the verb after a negative word that comes
// first in its clause (cap dels alumnes no ho ha entès, ni ell no ho sap);
// Spanish does not: the negative word before the verb is the negation
// (ninguno de los alumnos lo ha entendido, ni él lo sabe).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

// The Spanish negative words that deny the verb they stand before.
constexpr std::string_view kNegatives[] = {"jamás",    "nada",    "nadie",  "ninguna", "ningunas",
                                           "ninguno",  "ningunos", "ningún", "nunca",   "tampoco"};
static_assert(std::ranges::is_sorted(kNegatives));
// Those of them that are determiners, whose noun may spell a finite verb
// too (cap dubte no ha quedat: ninguna duda ha quedado, though duda is of
// dudar).
constexpr std::string_view kNegativeDeterminers[] = {"ninguna", "ningunas", "ninguno", "ningunos", "ningún"};
static_assert(std::ranges::is_sorted(kNegativeDeterminers));
// The Spanish articles, after which a word that spells a finite verb too is
// the noun of the negative word's phrase (cap dels dubtes no: ninguno de
// las dudas, not dudas of dudar).
constexpr std::string_view kArticles[] = {"el", "la", "las", "los", "un", "una", "unas", "unos"};
static_assert(std::ranges::is_sorted(kArticles));
constexpr std::string_view kNo = "no";
// The conjunctions that join another clause, whose negative words deny
// their own verb (sin ninguna ayuda y no se arrepiente).
constexpr std::string_view kJoiningConjunctions[] = {"e", "o", "pero", "sino", "u", "y"};
static_assert(std::ranges::is_sorted(kJoiningConjunctions));
// sin before the negative word makes its phrase the negative one, which
// denies nothing of the verb (sin ningún motivo no lo hizo).
constexpr std::string_view kSin = "sin";
// ni denies the verb where it opens the clause (ni él lo sabe); elsewhere
// it joins what the verb's "no" denies (no tengo hambre ni sed).
constexpr std::string_view kNi = "ni";
// How many weak pronouns may stand between "no" and the verb, and how far
// back from "no" the negative word is sought, over the rest of its noun
// phrase (ninguno de los alumnos no).
constexpr long kPronounsBeforeVerb = 3;
constexpr long kNegativeReach = 6;

bool HasLetters(std::string_view w) {
  return std::ranges::any_of(w, [](unsigned char c) { return std::isalpha(c) || c >= 0xC0; });
}

bool FiniteVerb(std::string_view w) {
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(w);
  return verb.verb && !host::IsNonFinitePerson(verb.persona);
}

// The word `k` places from the cursor opens its clause.
bool OpensClause(long k) { return !HasLetters(zungen::Palabra(k - 1)); }

}  // namespace

void Tr2iNoTrasNegativo() {
  long no = -1;
  while (no > -1 - kPronounsBeforeVerb &&
         host::InListLowered(zungen::PalabraEnLista(no), zuntrad::kSpanishWeakPronouns))
    --no;
  if (host::LCase(zungen::PalabraEnLista(no)) != kNo) return;
  bool negated = false;
  for (long k = no - 1; k >= no - kNegativeReach && !negated; --k) {
    // The line before is another message.
    if (host::LineEndAfter(k)) return;
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    // A mark or a "que" ends the clause; a finite verb has its own negation.
    if (w.empty() || !HasLetters(w) || w == "que" || std::ranges::binary_search(kJoiningConjunctions, w)) return;
    const std::string before = host::LineEndAfter(k - 1) ? "" : host::LCase(zungen::PalabraEnLista(k - 1));
    if (before == kSin && std::ranges::binary_search(kNegatives, std::string_view(w))) return;
    if (std::ranges::binary_search(kNegativeDeterminers, before)) {
      negated = host::LineEndAfter(k - 2) || host::LCase(zungen::PalabraEnLista(k - 2)) != kSin;
      break;
    }
    if (FiniteVerb(w) && !std::ranges::binary_search(kArticles, before)) return;
    negated = std::ranges::binary_search(kNegatives, std::string_view(w)) || (w == kNi && OpensClause(k));
  }
  if (!negated) return;
  zungen::DamePalabra(no);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // the word after it is current
  zungen::DamePalabra(-no - 1);
  zuncorr::CoInfCompl();
}

}  // namespace zuntrad2i
