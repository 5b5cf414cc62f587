#include "zuntrad2/participle_agreement.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2 {
namespace {

using host::zungl;

// The Catalan feminine object pronouns, the Spanish pronoun each translates
// and the participle code of its number.  The Spanish lo becomes la where
// it stands for a thing whose Catalan noun is feminine (su pedido. Lo
// tendremos preparado: la seva comanda. La tindrem preparada).
struct FeminineObject {
  std::string_view catalan, spanish, code;
};
constexpr FeminineObject kFeminineObjects[] = {{"la", "la", "PART2"}, {"la", "lo", "PART2"}, {"les", "las", "PART4"}};

// The participle code of the feminine pronoun `catalan` (as the dictionary
// writes it) that translates the Spanish `spanish`, "" when it is no such
// pronoun.  Without a Spanish word (`spanish` empty) the Catalan alone
// decides.
std::string_view CodeOf(std::string_view catalan, std::string_view spanish) {
  for (const FeminineObject& o : kFeminineObjects)
    if (o.catalan == catalan && (spanish.empty() || o.spanish == spanish)) return o.code;
  return {};
}

// The participle code the pronoun before the form of haver at -1 asks for,
// "" when no feminine object pronoun stands there.
std::string_view CodeOfPronounBeforeHaver() {
  // l'he, l'havia: the pronoun elided onto haver keeps its Spanish word (la
  // or lo) as the word's source.  An elided lo was la where the thing it
  // stands for has a feminine Catalan noun (su pedido. Lo hemos preparado:
  // la seva comanda. L'hem preparada).
  if (host::EqualIgnoringCase(host::Left(zungl.paltext(-1), 2), "l'")) {
    const std::string spanish = host::LCase(zungen::PalabraOri(-1));
    if (spanish == "lo") return zuntrad::ReferentFeminineInCatalan(true) ? CodeOf("la", spanish) : "";
    return CodeOf("la", spanish);
  }
  // la hi he, les hi he: se la and se las, which only an object pronoun
  // stands before hi in.
  if (zungl.paldic(-2) == "hi") return CodeOf(host::LCase(zungen::PalabraEnLista(-3)), "");
  return CodeOf(zungl.paldic(-2), host::LCase(zungen::PalabraOri(-2)));
}

// The infinitive of the Catalan verb form `pal` when it is a finite form
// (he, havia, hagués), "" otherwise.
std::string FiniteFormOf(std::string_view pal) {
  zungen::ByRef cell;
  if (!zuntrad::TrEsVbVal(pal, cell.a({"", 0, 0, 0, ""}))) return "";
  const auto reading = cell.Unpack<5>();
  if (host::IsNonFinitePerson(host::UCase(reading[0].TextOr()))) return "";
  return std::string(reading[4].TextOr());
}

// A reading of `pal` in the verb-model table `table` whose person code
// begins with `code`: its infinitive and its whole code, or "" for none.
struct Reading {
  std::string infinitive, code;
};
Reading ReadingWithCode(std::string_view table, std::string_view pal, std::string_view code) {
  zuncorr::VbLecturas l;
  if (!zuncorr::CoAnalizaVb(table, pal, l)) return {};
  for (int i = 0; i < host::VB_NTREP && !l.pers[i].empty(); ++i)
    if (host::UCase(l.pers[i]).starts_with(code)) return {l.raiz[i] + l.terminf[i], host::UCase(l.pers[i])};
  return {};
}

// The participles of the verbs that take no direct object of their own:
// with them the pronoun belongs to the verb after (l'he estat buscant).
constexpr std::string_view kNoObjectVerbs[] = {"estar", "ser", "ésser"};
static_assert(std::ranges::is_sorted(kNoObjectVerbs));

// The verbs whose object a participle after them describes in the state it
// is kept or left in, agreeing with it (la tindrem preparada, la deixarem
// tancada).  The forms of the future and the conditional read as those of
// tindre (tindrà, tindríem).
constexpr std::string_view kVerbsOfAState[] = {"deixar", "tenir", "tindre"};
static_assert(std::ranges::is_sorted(kVerbsOfAState));

// The participle code the pronoun before the verb of kVerbsOfAState at -1
// asks for, that verb a finite form or the infinitive after the auxiliary of
// the past (la vam deixar preparada); "" when no feminine object pronoun
// stands there.
std::string_view CodeOfPronounBeforeAState() {
  const std::string verb = FiniteFormOf(zungl.paldic(-1));
  if (host::InList(verb, kVerbsOfAState)) return CodeOf(zungl.paldic(-2), host::LCase(zungen::PalabraOri(-2)));
  if (!verb.empty() || !host::InList(zungl.paldic(-1), kVerbsOfAState) || FiniteFormOf(zungl.paldic(-2)) != "anar")
    return {};
  return CodeOf(host::LCase(zungen::PalabraEnLista(-3)), host::LCase(zungen::PalabraOri(-3)));
}

}  // namespace

bool Tr2ConcordParticipi() {
  // A feminine object pronoun stands before the verb, elided onto it or one
  // or two words before it: the texts tell at once, before the verb is read
  // (the gate lets through every word after de, del, tot).
  const auto feminine_object = [](std::string_view w) {
    return host::EqualIgnoringCase(w, "la") || host::EqualIgnoringCase(w, "les");
  };
  if (!host::EqualIgnoringCase(host::Left(zungl.paltext(-1), 2), "l'") && !feminine_object(zungl.paldic(-2)) &&
      !feminine_object(zungen::PalabraEnLista(-3)))
    return true;
  const std::string_view code =
      FiniteFormOf(zungl.paldic(-1)) == "haver" ? CodeOfPronounBeforeHaver() : CodeOfPronounBeforeAState();
  if (code.empty()) return true;
  // The masculine singular the first pass wrote, of either participle model.
  const std::string& form = zungl.paldic(0);
  const Reading masculine = ReadingWithCode(zungl.tbvbmodmeta, form, "PART1");
  if (masculine.infinitive.empty() || host::InList(masculine.infinitive, kNoObjectVerbs)) return true;
  if (masculine.code != "PART1" && masculine.code != "PART1$") return true;
  if (zuntrad::TrDamePersVb(masculine.infinitive, masculine.code) != form) return true;
  // The Spanish word after is still Spanish: an infinitive there takes the
  // pronoun as its own object.
  if (!ReadingWithCode(zungl.tbvbmodori, host::LCase(zungen::PalabraEnLista(1)), host::VB_INF).infinitive.empty())
    return true;
  const std::string feminine =
      zuntrad::TrDamePersVb(masculine.infinitive, std::string(code) + masculine.code.substr(5));
  if (feminine.empty() || feminine == form) return true;
  const std::string text = zuncorr::MontarPalAlt(feminine);
  if (host::Trim(text).empty()) return true;
  Tr2Modif(0, 1, text);
  return false;
}

}  // namespace zuntrad2
