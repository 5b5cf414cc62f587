// Catalan puts the article before a person's first name (el Joan, la Maria,
// he vist el Pere); Spanish names the person bare (Juan, María, he visto a
// Pedro).  The first names are the words of the rule class "ant".  A
// person named so after a, the one given or told something, Spanish
// doubles with se before the pronoun of the thing (ho demanaré a la Maria:
// se lo pediré a María).
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad2/phrase.h"
#include "zuntrad2i/bare_names.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/rule_context.h"

namespace zuntrad2i {
namespace {

using host::zungl;

constexpr std::string_view kFirstNameClass = "ant";

// The Spanish words before the name that hold its article.
constexpr ArticleForm kArticleForms[] = {{"al", "a"}, {"del", "de"}, {"el", ""}, {"la", ""}};
static_assert(std::ranges::is_sorted(kArticleForms, {}, &ArticleForm::form));

// The Spanish nouns of a street, a square or a quarter, and of a church or
// a feast, whose name after de is a place or a saint's with its article,
// no person's: the article stays (el barrio del Carme, la calle de la Pau,
// la Virgen del Pilar).
constexpr std::string_view kPlaceNouns[] = {"avenida", "barrio",  "calle",  "callejón", "camino",    "carretera",
                                            "convento", "iglesia", "paseo",  "plaza",    "ronda",     "travesía",
                                            "urbanización", "virgen"};
static_assert(std::ranges::is_sorted(kPlaceNouns));

// The article before the cursor, at `article` places, follows de (or is
// del) after a noun of kPlaceNouns.
bool AfterAPlaceNoun(long article) {
  long noun = article - 1;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(article), "del")) {
    if (!host::EqualIgnoringCase(zungen::PalabraEnLista(noun), "de")) return false;
    --noun;
  }
  return host::InListLowered(zungen::PalabraEnLista(noun), kPlaceNouns);
}

// A first name as written: an initial capital (a word in small letters is
// a common noun: la rosa, el pau).
bool IsFirstName(const std::string& text) {
  return !text.empty() && host::LCaseChar(text[0]) != text[0] &&
         zungen::VerReglaPalId(host::LCase(text), kFirstNameClass);
}

// The Spanish verbs of giving and telling, whose indirect object a person
// after a is.
constexpr std::string_view kVerbsOfGivingAndTelling[] = {
    "contar",  "dar",     "decir",  "dejar",     "devolver", "enseñar",  "entregar", "enviar",
    "escribir", "explicar", "llevar", "mandar", "mostrar", "ofrecer", "pedir",    "preguntar",
    "prestar", "prometer", "regalar", "traer",  "vender"};
static_assert(std::ranges::is_sorted(kVerbsOfGivingAndTelling));
// The Spanish pronouns of a direct object of the third person.
constexpr std::string_view kThingPronouns[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kThingPronouns));
// The Spanish pronouns of an indirect object, or reflexive, one of which
// already stands before the pronoun of the thing (me lo dio a mí).
constexpr std::string_view kOtherPronouns[] = {"le", "les", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kOtherPronouns));

// The name at the cursor, after a, is the indirect object of a finite verb
// of giving or telling right before, whose direct object is the weak
// pronoun before it: se goes before that pronoun (lo pediré a María: se lo
// pediré a María).
void DoubleTheIndirectObject() {
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(-1), "a")) return;
  const zuntradi::VerbReading verb = zuntradi::SpanishVerb(host::LCase(zungen::PalabraEnLista(-2)));
  if (!verb.verb || host::IsNonFinitePerson(verb.persona) ||
      !std::ranges::binary_search(kVerbsOfGivingAndTelling, std::string_view(verb.infinitive)))
    return;
  const std::string written = zungen::Palabra(-3);
  const std::string pronoun = host::LCase(written);
  if (!std::ranges::binary_search(kThingPronouns, std::string_view(pronoun)) ||
      host::InListLowered(zungen::PalabraEnLista(-4), kOtherPronouns))
    return;
  zuntrad2::Tr2Modif(-3, 1, "se " + pronoun, written);
}

}  // namespace

void Tr2iArticuloPersonal() {
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  if (!IsFirstName(zungl.paltext(0))) return;
  const ArticleForm* it = ArticleBefore(kArticleForms);
  if (it == nullptr || AfterAPlaceNoun(-1)) return;
  DropArticleBefore(it->bare);
  DoubleTheIndirectObject();
}

}  // namespace zuntrad2i
