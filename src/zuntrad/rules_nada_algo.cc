#include "zuntrad/rules_nada_algo.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The adverbs of manner that nada grades wherever it stands: nada mal, nada
// bien (no lo hizo nada mal: no ho va fer gens malament).
constexpr std::string_view kGradedManner[] = {"bien", "mal"};
static_assert(std::ranges::is_sorted(kGradedManner));
// The Catalan verbs after which nada grades the adjective or adverb that
// follows: no està gens clar, no sembla gens fàcil, no resulta gens còmode.
constexpr std::string_view kStateVerbs[] = {"estar", "paréixer", "resultar", "semblar"};
static_assert(std::ranges::is_sorted(kStateVerbs));
// The Catalan verbs of liking and mattering, whose nada is how much: no
// m'agrada gens, no li importa gens, no ens interessa gens.
constexpr std::string_view kDegreeVerbs[] = {"agradar",  "apetir",     "convèncer", "divertir", "encantar",
                                             "importar", "interessar", "molestar",  "preocupar"};
static_assert(std::ranges::is_sorted(kDegreeVerbs));
// The adverbs after which nada stays res: of quantity (nada más, nada
// menos), of place and time, which say where or when there is nothing (no
// hay nada aquí).
constexpr std::string_view kNotGraded[] = {"acá", "ahora", "ahí", "allá", "allí", "aquí", "hoy", "menos", "más", "ya"};
static_assert(std::ranges::is_sorted(kNotGraded));

// The Catalan forms of ser, after which algo too grades a word of quality
// (es algo difícil: és una mica difícil).
constexpr std::string_view kBeing[] = {"ser", "ésser"};
static_assert(std::ranges::is_sorted(kBeing));

// The Spanish adjectives that, after a form of ser, name what kind of thing
// algo is rather than how much of the quality it has (era algo pasajero:
// era alguna cosa passatgera; es algo normal: és alguna cosa normal; fue
// algo increíble: va ser alguna cosa increïble), where no noun before the
// verb is the subject the quality is graded on (el niño es algo especial:
// és una mica especial).
constexpr std::string_view kKindsOfThing[] = {
    "común",  "diferente", "distinto", "especial", "extraordinario", "habitual", "importante", "increíble",
    "inevitable", "lógico", "maravilloso", "natural", "necesario", "normal", "nuevo", "pasajero", "personal",
    "serio", "temporal", "terrible", "típico", "único"};
static_assert(std::ranges::is_sorted(kKindsOfThing));

// The Catalan word before the form of ser before algo, past the auxiliary
// of a periphrastic past (va ser), is a noun or a name: the subject.
bool NounBeforeBeing() {
  const long before = IsPastAuxiliary(host::LCase(zungl.paltext(-2))) ? -3 : -2;
  if (host::LineEndAfter(before)) return false;
  const int part = LowClass(TrPartVal(zungen::PalabraEnLista(before), 0));
  return part == host::PART_SUBS || part == host::PART_SUBSADJ || part == host::PART_NOMPR;
}

// Whether the Spanish word `word` is an adjective, a participle or an adverb
// of quality that nada or algo can grade.
bool QualityWord(std::string_view word) {
  const std::string pal = host::LCase(word);
  if (pal.empty() || std::ranges::binary_search(kNotGraded, std::string_view(pal))) return false;
  const int word_class = LowClass(TrPart(pal, 0));
  if (word_class == host::PART_ADJ || word_class == host::PART_SUBSADJ || word_class == host::PART_ADV) return true;
  if (word_class != 0) return false;
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb("vbmodcas", pal, vb) != SI) return false;
  for (std::size_t i = 0; i < vb.pers.size() && !vb.pers[i].empty(); ++i)
    if (host::UCase(vb.pers[i]).starts_with(host::VB_PRT)) return true;  // no está nada preocupado
  return false;
}
bool QualityAfter() { return QualityWord(zungl.paldic(1)); }

bool Graded() {
  if (host::InListLowered(zungl.paldic(1), kGradedManner)) return true;
  if (VerbBeforeIsOneOf(kDegreeVerbs)) return true;
  return VerbBeforeIsOneOf(kStateVerbs) && QualityAfter();
}

}  // namespace

bool TrReNada() {
  if (Graded()) {
    WriteCurrent("gens");
    return SI;
  }
  if (zungl.paldic(1) == "más" && IsSourceInfinitive(zungl.paldic(2))) {
    WriteCurrent("tot");
    WriteNextWord("just");  // over más
    return SI;
  }
  return late.TrRePalDu.bound() && late.TrRePalDu();
}

bool TrReAlgo() {
  const std::string after = host::LCase(zungl.paldic(1));
  // algo de tiempo, algo más grande, está algo cansado, es algo difícil.
  const bool kind_of_thing =
      host::InList(after, kKindsOfThing) && VerbBeforeIsOneOf(kBeing) && !NounBeforeBeing();
  const bool a_little = after == "de" || ((after == "más" || after == "menos") && QualityWord(zungl.paldic(2))) ||
                        ((VerbBeforeIsOneOf(kStateVerbs) || VerbBeforeIsOneOf(kBeing)) && QualityAfter() &&
                         !kind_of_thing);
  WriteCurrent(a_little ? "una mica" : "alguna cosa");
  if (a_little) return SI;
  // The closing step reaches cosa alone: alguna gets its second pass here,
  // which elides the word before it (de algo: d'alguna cosa).
  zungen::DamePalabra(-1);
  zuncorr::CoInfCompl();
  SecondPassHere();
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  return SI;
}

}  // namespace zuntrad
