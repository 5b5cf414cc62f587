#include "zuntrad/be_or_go.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rules_prepositions.h"

namespace zuntrad {
namespace {

using host::zungl;

constexpr std::string_view kBe = "ser";
constexpr std::string_view kGo = "ir";
constexpr std::string_view kSpanishModels = "vbmodcas";

// The adverbs of degree that open an attribute: fue muy útil, fue tan fácil.
constexpr std::string_view kDegreeAdverbs[] = {"bastante", "demasiado", "menos", "muy", "más", "tan"};
static_assert(std::ranges::is_sorted(kDegreeAdverbs));

std::size_t Count(const zuncorr::VbLecturas& vb) {
  std::size_t n = 0;
  while (n < vb.pers.size() && !vb.pers[n].empty()) ++n;
  return n;
}

// The Spanish word is a participle of a dictionary verb (creado, escrita).
bool Participle(const std::string& pal) {
  zuncorr::VbLecturas readings;
  if (zuncorr::CoAnalizaVb(kSpanishModels, pal, readings) != host::SI) return false;
  for (std::size_t i = 0; i < Count(readings); ++i)
    if (readings.pers[i].starts_with(host::VB_PRT) && TrEsVbInf(readings.raiz[i] + readings.terminf[i]))
      return true;
  return false;
}

// The pronouns of a thing that open an attribute (no fue nada grave: no va
// ser res greu; fue algo raro: va ser una cosa estranya).
constexpr std::string_view kThingPronouns[] = {"algo", "nada"};
static_assert(std::ranges::is_sorted(kThingPronouns));

// The subject pronouns, which a form of ser stresses before them (fue él:
// va ser ell; fue ella quien lo dijo), where ir would take a place after
// them (fue él al mercado).
constexpr std::string_view kSubjectPronouns[] = {"ella",    "ellas",    "ellos",    "nosotras", "nosotros", "tú",
                                                 "usted",   "ustedes",  "vosotras", "vosotros", "yo",       "él"};
static_assert(std::ranges::is_sorted(kSubjectPronouns));
// The relatives of a person that single out the one before them.
constexpr std::string_view kWho[] = {"quien", "quienes"};
static_assert(std::ranges::is_sorted(kWho));
// The words that open the place or company of a going after such a pronoun.
constexpr std::string_view kWhereGoing[] = {"a", "al", "con", "de", "del", "en", "hacia", "hasta", "por"};
static_assert(std::ranges::is_sorted(kWhereGoing));
// The adverbs of a time, a place or a manner that ser sets apart before
// the clause that says what happened there or then (fue entonces cuando lo
// supe; fue allí donde nos conocimos; fue así como empezó); alone after the
// form, all but así name where one went.
constexpr std::string_view kSetApart[] = {"ahí", "allá", "allí", "aquí", "así", "entonces"};
static_assert(std::ranges::is_sorted(kSetApart));
constexpr std::string_view kClauseOfTheSetApart[] = {"como", "cuando", "donde", "que"};
static_assert(std::ranges::is_sorted(kClauseOfTheSetApart));
// The adverbs after a noun that make it the way one went (fue calle abajo:
// va anar carrer avall; fue río arriba).
constexpr std::string_view kAlongTheWay[] = {"abajo", "adelante", "adentro", "afuera", "arriba"};
static_assert(std::ranges::is_sorted(kAlongTheWay));
// The nouns that name the way itself (fue camino de casa, fueron rumbo al
// puerto: van anar cap al port).
constexpr std::string_view kWays[] = {"camino", "rumbo"};
static_assert(std::ranges::is_sorted(kWays));

// The Spanish nouns of a time of day that de makes the time something
// happened (fue de noche: va ser de nit; fue de madrugada).
constexpr std::string_view kTimesOfDay[] = {"día", "madrugada", "noche"};
static_assert(std::ranges::is_sorted(kTimesOfDay));

// The words of where before the form, after which a determiner opens no
// attribute but the time of the going (el bar donde fuimos la última vez:
// on vam anar l'última vegada).
constexpr std::string_view kWhere[] = {"adonde", "adónde", "donde", "dónde"};
static_assert(std::ranges::is_sorted(kWhere));

// The word after the form opens what follows ser rather than ir.
bool AttributeAhead() {
  const std::string next = host::LCase(zungl.paldic(1));
  if (next.empty()) return false;
  if (host::InList(next, kDegreeAdverbs) || host::InList(next, kThingPronouns)) return true;
  const std::string after = host::LineEndAfter(1) ? std::string() : host::LCase(zungl.paldic(2));
  if (host::InList(next, kSubjectPronouns)) return !host::InList(after, kWhereGoing);
  // A name that quien singles out is stressed by ser as a pronoun is (fue
  // Juan quien lo dijo: va ser en Joan qui ho va dir).
  if (host::InList(after, kWho) && (TrPart(zungl.paltext(1), 0).part & 255) == host::PART_NOMPR) return true;
  if (host::InList(next, kSetApart)) return next == "así" || host::InList(after, kClauseOfTheSetApart);
  // lo before what ser says it was (fue lo mejor, fue lo que pasó).
  if (next == "lo") return true;
  // de or del before a figure says how much it was (la subida fue del 3%:
  // va ser del 3%; la multa fue de 200 euros: va ser de 200 euros), where
  // ir goes from a place (fue de Madrid a Barcelona).
  if ((next == "de" || next == "del") && !after.empty() && after.front() >= '0' && after.front() <= '9') return true;
  // de before a time of day says when it happened, where ir would go on to
  // where one went then (la fuga fue de noche: va ser de nit; fue de noche
  // al hospital: va anar de nit a l'hospital).
  if (next == "de" && host::InList(after, kTimesOfDay)) {
    const std::string third = host::LineEndAfter(2) ? std::string() : host::LCase(zungen::PalabraEnLista(3));
    return !host::InList(third, kWhereGoing);
  }
  // en before a year, a month or a place name says when or where it
  // happened, which ir would say with a (fue en 1992: va ser el 1992; las
  // bodas fueron en junio: van ser al juny; la final fue en Roma: va ser a
  // Roma; fue en tren: va anar amb tren).
  if (next == "en" && !host::LineEndAfter(1)) {
    if (IsYear(zungl.paldic(2)) || PlaceNameAt(2) || host::InListLowered(zungl.paldic(2), kSpanishMonths))
      return true;
    // The word after an article is beyond the window: read as written and in
    // small letters, as a place name is.
    if (TrEsArtDet(zungl.paldic(2)) != host::SI || host::LineEndAfter(2)) return false;
    const std::string third = zungen::Palabra(3);
    return (TrPart(host::LCase(third), 0).part & 255) == host::PART_TOP ||
           (TrPart(third, 0).part & 255) == host::PART_TOP;
  }
  const int part = TrPart(next, 0).part & 255;
  // A noun-or-adjective is the attribute too (fue verde: va ser verd): ir
  // takes no bare noun after it.
  if (part == host::PART_ADJ || part == host::PART_SUBSADJ) return true;
  // An interjection with no mark before it is the adjective it spells too
  // (fue bueno: va ser bo), which ir never takes.
  if (part == host::PART_INTER) return true;
  // So is a bare noun, what someone or something was (fue alcalde: va ser
  // alcalde; fueron cortas, which reads as a noun too: van ser curtes), but
  // for the way one went: a noun and an adverb of direction (fue calle
  // abajo), the noun repeated (fue casa por casa) or a noun of the way.
  if (part == host::PART_SUBS) {
    if (host::InList(next, kWays)) return false;
    const std::string third = host::LineEndAfter(2) ? std::string() : host::LCase(zungen::PalabraEnLista(3));
    return !host::InList(after, kAlongTheWay) && third != next;
  }
  if (part == host::PART_ART || part == host::PART_DET)
    return !host::InListLowered(zungen::PalabraOri(-1), kWhere);
  // So is an infinitive, which ir takes only after a (lo más difícil fue
  // convencerlos: va ser convèncer-los; fue a verlos: va anar a veure'ls).
  if (TrEsVbInf(next) == host::SI) return true;
  return Participle(next);
}

}  // namespace

void BeBeforeGo(zuncorr::VbLecturas& vb) {
  const std::size_t n = Count(vb);
  const auto infinitive = [&](std::size_t i) { return vb.raiz[i] + vb.terminf[i]; };
  bool be = false, go = false;
  for (std::size_t i = 0; i < n; ++i) {
    be = be || infinitive(i) == kBe;
    go = go || infinitive(i) == kGo;
  }
  if (!be || !go || !AttributeAhead()) return;
  const zuncorr::VbLecturas was = vb;
  std::size_t to = 0;
  for (const bool being : {true, false})
    for (std::size_t i = 0; i < n; ++i)
      if ((was.raiz[i] + was.terminf[i] == kBe) == being) vb.CopyReading(to++, was, i);
}

}  // namespace zuntrad
