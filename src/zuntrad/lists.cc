#include "zuntrad/lists.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "zungen/cursor.h"
#include "zuntrad/doubtful_steps.h"
#include "zuntrad/lookups_class.h"

namespace zuntrad {
namespace {

struct WordMap {
  std::string_view word;
  std::string_view answer;
};

// Spanish article or relative "cuyo" -> Catalan article.
constexpr WordMap kArticles[] = {
    {"cuya", "la"}, {"cuyas", "les"}, {"cuyo", "el"}, {"cuyos", "els"},
    {"el", "el"},   {"la", "la"},     {"las", "les"}, {"los", "els"},
};
static_assert(std::ranges::is_sorted(kArticles, {}, &WordMap::word));

// Article before "que" -> the relative that agrees with it.
constexpr WordMap kQuals[] = {
    {"el", "qual"},   {"els", "quals"}, {"la", "qual"},
    {"las", "quals"}, {"les", "quals"}, {"los", "quals"},
};
static_assert(std::ranges::is_sorted(kQuals, {}, &WordMap::word));

constexpr std::string_view kThirdPossessives[] = {"seu", "seus"};
constexpr std::string_view kMasculineArticles[] = {"al", "als", "del", "dels", "el", "els", "pel", "pels"};
static_assert(std::ranges::is_sorted(kThirdPossessives) && std::ranges::is_sorted(kMasculineArticles));

constexpr std::string_view kPlaceAdverbs[] = {"abajo", "allá", "allí", "aquí", "arriba"};
static_assert(std::ranges::is_sorted(kPlaceAdverbs));

constexpr std::string_view kSpanishArticles[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kSpanishArticles));

constexpr std::string_view kDemonstratives[] = {
    "aquel", "aquella", "aquellas", "aquellos", "aquél", "aquélla", "aquéllas", "aquéllos",
    "esa",   "esas",    "ese",      "esos",     "esta",  "estas",   "este",     "estos",
    "ésa",   "ésas",    "ése",      "ésos",     "ésta",  "éstas",   "éste",     "éstos",
};
static_assert(std::ranges::is_sorted(kDemonstratives));

constexpr std::string_view kMonths[] = {"abril", "agost",    "desembre", "febrer",
                                        "gener", "juliol",   "juny",     "maig",
                                        "març",  "novembre", "octubre",  "setembre"};
static_assert(std::ranges::is_sorted(kMonths));

constexpr std::string_view kCatalanArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kCatalanArticles));

// Words that end a clause; the forward scan stops at all of them but "?".
constexpr std::string_view kClauseMarks[] = {
    "\t",   "\n", "\v", "\f", "!", "%", ",", ".", ":", ";", "?",
    "\x85",  // the ellipsis character
    "¡",    "¿",
};
static_assert(std::ranges::is_sorted(kClauseMarks));

// The Catalan conjunctions that open a clause of its own, whose "no" does not
// reach past them (no funciona y muchas mañanas: no funciona i molts matins;
// no me atreví porque estaba muy fría: perquè estava molt freda).
constexpr std::string_view kClauseOpeners[] = {"i", "mentre", "perquè", "però", "quan", "sinó"};
static_assert(std::ranges::is_sorted(kClauseOpeners));
// The Catalan words that deny a clause without no before its verb.
constexpr std::string_view kNegatingWords[] = {"mai", "ningú", "tampoc"};
static_assert(std::ranges::is_sorted(kNegatingWords));

using host::InList;

// The Catalan words that open a clause within the one after a negation,
// which the negation reaches into (no crec que tingui gaire temps; no sap
// què fa gaire).
constexpr std::string_view kWordsOpeningAClause[] = {"com", "on", "perquè", "quan", "que", "qui", "quin",
                                                     "quina", "quines", "quins", "què", "si"};
static_assert(std::ranges::is_sorted(kWordsOpeningAClause));

// The auxiliaries of the periphrastic past (va venir, vam comprar).
constexpr std::string_view kPastAuxiliaries[] = {"va", "vaig", "vam", "van", "varen", "vares", "vas", "vau",
                                                 "vàrem", "vàreu"};
static_assert(std::ranges::is_sorted(kPastAuxiliaries));

// The Catalan word `k` places from the cursor is a finite verb form, and no
// noun or adjective spelt alike, its weak pronoun elided onto it or not
// (m'agrada), or the auxiliary of a periphrastic past before its infinitive
// (va venir, vam comprar).
bool FiniteVerbOnly(long k) {
  std::string w = host::LCase(zungen::PalabraEnLista(k));
  if (IsPastAuxiliary(w)) {
    const doubtful::VerbReading next = doubtful::CatalanVerb(host::LCase(zungen::PalabraEnLista(k + 1)));
    return next.verb && host::UCase(next.code) == host::VB_INF;
  }
  if (const std::size_t mark = w.rfind('\''); mark != std::string::npos) w.erase(0, mark + 1);
  if (w.empty()) return false;
  const int part = TrPartVal(w, 0).part & 255;
  if (part == host::PART_SUBS || part == host::PART_ADJ || part == host::PART_SUBSADJ) return false;
  const doubtful::VerbReading verb = doubtful::CatalanVerb(w);
  return verb.verb && !verb.participle() && !verb.code.empty() &&
         std::isdigit(static_cast<unsigned char>(verb.code.back())) != 0;
}

// The "no" `at` places before the cursor opens a clause of que or qui (que
// no m'agrada), and that clause ends before the cursor: two finite verbs
// stand between, with no word between them that opens a clause, the second
// the verb of the clause the one of que is part of (L'única cosa que no
// m'agrada és que fa molt soroll; la casa que no vam comprar tenia molt
// espai), so the negation does not reach the word.
bool NegationOfAClauseEnded(long at) {
  const std::string before = host::LCase(zungen::PalabraEnLista(at - 1));
  if (before != "que" && before != "qui") return false;
  int finite = 0;
  for (long k = at + 1; k < 0; ++k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (InList(w, kWordsOpeningAClause)) return false;
    if (FiniteVerbOnly(k) && ++finite == 2) return true;
  }
  return false;
}

std::string Lookup(std::string_view word, std::span<const WordMap> map) {
  const std::string lower = host::LCase(word);
  const auto it = std::ranges::lower_bound(map, std::string_view(lower), {}, &WordMap::word);
  return it != map.end() && it->word == lower ? std::string(it->answer) : std::string();
}

}  // namespace

bool PossessiveSeu(std::string_view word, std::string_view before) {
  return host::InList(word, kThirdPossessives) && host::InList(before, kMasculineArticles);
}

std::string TrDameArt(std::string_view artcas) { return Lookup(artcas, kArticles); }

std::string TrDameQual(std::string_view art) { return Lookup(art, kQuals); }

bool TrEsAdvLugar(std::string_view pal) { return host::InListLowered(pal, kPlaceAdverbs); }

bool TrEsArtDet(std::string_view pal) { return host::InListLowered(pal, kSpanishArticles); }

bool TrEsDemostrativo(std::string_view pal) { return host::InListLowered(pal, kDemonstratives); }

bool TrEsMes(std::string_view pal) { return host::InListLowered(pal, kMonths); }

bool TrEsArtDetVal(std::string_view pal) { return host::InListLowered(pal, kCatalanArticles); }

std::string TrPAux(std::string_view pal) {
  std::string lower = host::LCase(pal);
  if (lower.starts_with("d'")) return "de";
  if (lower.starts_with("l'")) return "el";
  return lower;
}

bool HaySiNo() {
  // Back through the clause for a "si" or "no" before the word.  A line end
  // ends the clause: the line before is another message of a list.  The
  // words there are already Catalan.
  for (long k = -1;; --k) {
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (w.empty() || InList(w, kClauseMarks) || InList(w, kClauseOpeners) || host::LineEndAfter(k)) break;
    // A "si" that opens its clause, or a clause of que, is the "if" of a
    // condition, which says molt (si está muy sucia: si està molt bruta); one
    // after a verb asks whether (pregunta si es muy caro: si és gaire car).
    if (w == "si") {
      const std::string before = host::LCase(zungen::PalabraEnLista(k - 1));
      if (before.empty() || InList(before, kClauseMarks) || InList(before, kClauseOpeners) || before == "que" ||
          host::LineEndAfter(k - 1)) {
        break;
      }
      return true;
    }
    // mai, ningú and tampoc before the verb deny the clause as no does
    // (tampoco están muy claras: tampoc estan gaire clares; nadie está muy
    // contento: ningú està gaire content).
    if (w == "no" || InList(w, kNegatingWords)) {
      if (NegationOfAClauseEnded(k)) break;
      return true;
    }
  }
  // On through the clause for a closing "?".
  for (long k = 1;; ++k) {
    if (host::LineEndAfter(k - 1)) break;
    const std::string w = host::LCase(zungen::PalabraEnLista(k));
    if (w == "?") return true;
    if (w.empty() || InList(w, kClauseMarks)) break;
  }
  return false;
}

bool IsPastAuxiliary(std::string_view word) { return host::InList(word, kPastAuxiliaries); }

}  // namespace zuntrad
