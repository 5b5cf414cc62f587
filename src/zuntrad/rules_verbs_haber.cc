// The verb rules whose Catalan verb is fixed: haber, always haver, and
// tener que + infinitive, haver de.  Neither moves the shared record sets:
// the caller reads the form back from the lemma it had chosen.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_partitive.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/rules_verbs_idioms.h"
#include "zuntrad/rules_verbs_phrases.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

void Queue(std::string_view pal) {
  if (late.Tr3ALista.bound()) late.Tr3ALista(pal);
}

// The courteous subjects that may stand between tener and que (tenga usted
// que salir: hagi vostè de sortir), with their Catalan.
struct Courteous {
  std::string_view spanish, catalan;
};
constexpr Courteous kCourteous[] = {{"usted", "vostè"}, {"ustedes", "vostès"}};
static_assert(std::ranges::is_sorted(kCourteous, {}, &Courteous::spanish));

// The Catalan of the courteous subject `word`, "" for any other word.
std::string_view CourteousSubject(std::string_view word) {
  const auto it = std::ranges::lower_bound(kCourteous, word, {}, &Courteous::spanish);
  return it != std::end(kCourteous) && it->spanish == word ? it->catalan : std::string_view();
}

// What may follow "qué tiene que ver" when it asks how a thing bears on
// another: the end of the clause or the neuter pronoun of the thing (¿qué
// tiene que ver?, ¿qué tiene que ver esto?).
constexpr std::string_view kAfterWhatRelation[] = {"", "!", ")", ",", ".", ":", ";", "?", "aquello", "ello", "eso", "esto"};
static_assert(std::ranges::is_sorted(kAfterWhatRelation));

// How many words after ver a question with qué may name the thing before
// its con (¿qué tiene que ver la lluvia con esto?).
constexpr long kWhatRelationReach = 4;

// tener que ver is a relation: before con (tiene que ver con: té a veure
// amb), or after qué where the clause ends, the neuter pronoun follows or
// a con comes a few words on (¿qué tiene que ver esto?: què té a veure
// això?; ¿qué tiene que ver la lluvia con esto?: què té a veure la pluja
// amb això?); elsewhere ver is seeing, an obligation (tiene que ver la
// película: ha de veure la pel·lícula).
bool Relation(long que, std::string_view infinitive) {
  if (infinitive != "ver") return false;
  const std::string after = host::LCase(zungen::PalabraEnLista(que + 2));
  if (after == "con") return true;
  if (!host::EqualIgnoringCase(zungen::PalabraOri(-1), "qué")) return false;
  if (std::ranges::binary_search(kAfterWhatRelation, after)) return true;
  for (long k = que + 3; k <= que + 2 + kWhatRelationReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word == "con") return true;
    if (std::ranges::binary_search(kAfterWhatRelation, word)) return false;  // the clause ended
  }
  return false;
}

}  // namespace

// Every form of haber is the same person of haver: hemos comido -> hem
// menjat, hay -> ha (the third pass makes it "hi ha"); haberlo -> haver-lo.
// The gerund the verb tables give first is the existential havent-hi: the
// rule writes havent, the auxiliary (habiendo visto: havent vist), and the
// third pass puts hi back where haber is existential (habiendo problemas:
// havent-hi problemes).
bool TrReHaber(std::string_view persona, std::string_view pro) {
  std::string form = TrDamePersVb("haver", persona);
  if (form.ends_with("-hi")) form.resize(form.size() - 3);
  if (form.empty()) return NO;  // no such person of haver: left to the dictionary
  if (!pro.empty()) {
    std::string attached = zuncorr::PonPronCorr(pro, "p", form);
    // irse takes en with its reflexive, which climbs onto haver before the
    // participle (haberse ido: haver-se'n anat).
    if (const std::string with_en = WithEnAfterVerb(attached); !with_en.empty() && zungl.paldic(1) == "ido")
      attached = zuncorr::PonPronCorr(with_en, "p", form);
    form += attached;
  } else if ((zungl.paldic(1) == "estado" || zungl.paldic(1) == "ido") &&
             !host::IsNonFinitePerson(host::UCase(persona)) && AnswersAQuestionOfPlace(0, 1)) {
    // been or gone there, the place the question names (—¿Has estado en
    // Roma? —Sí, ya he estado: —Sí, ja hi he estat; —¿Has ido alguna vez a
    // París? —No, nunca he ido: —No, mai hi he anat).
    form = "hi " + form;
  }
  WriteCurrent(form);
  // A form of two words (vaig haver) is queued by its second word.
  const std::size_t blank = form.find(' ');
  Queue(blank == std::string::npos ? form : host::Trim(std::string_view(form).substr(blank)));
  return SI;
}

// tener que + infinitive is an obligation, "haver de": tengo que comer ->
// he de menjar; tener que ver con, and qué tiene que ver, is a relation,
// "tenir a": tiene que ver con -> té a veure amb, with "tindre" where the option of tener asks for
// it, as every other form of tener.  A courteous subject may stand before
// que (tenga usted que salir: hagi vostè de sortir).  The cursor ends on the
// word that replaced "que".
bool TrReTener(std::string_view persona) {
  if (TrReTenerCuidado(persona, "") == SI) return SI;  // ten mucho cuidado: vés amb molt de compte
  const std::string_view subject = CourteousSubject(zungl.paldic(1));
  const long que = subject.empty() ? 1 : 2;
  if (!host::EqualIgnoringCase(zungen::PalabraEnLista(que), "que")) return NO;
  const std::optional<std::string> infinitive = SourceInfinitive(host::LCase(zungen::PalabraEnLista(que + 1)));
  if (!infinitive) return NO;  // que + a conjugated verb: no obligation

  const bool relation = Relation(que, *infinitive);
  std::string form = TrDamePersVb(relation ? (zungl.opttener ? "tindre" : "tenir") : "haver", persona);
  // The gerund the tables give first is the existential havent-hi; the
  // obligation is havent de (teniendo que salir: havent de sortir).
  if (!relation && form.ends_with("-hi")) form.resize(form.size() - 3);
  // haver has no imperative: the courteous one is the present subjunctive
  // of the same person (tenga usted que salir: hagi vostè de sortir).
  if (form.empty() && !relation && host::UCase(persona).starts_with(host::VB_IMP))
    form = TrDamePersVb("haver", "PRS" + std::string(persona.substr(host::VB_IMP.size())));
  if (form.empty()) return NO;  // nothing sound to write
  WriteCurrent(form);
  if (!subject.empty()) WriteNextWord(subject);
  WriteNextWord(relation ? "a" : "de");  // over "que"
  // The third pass's rule on haver reads "de" right after the form; with a
  // subject between, the form is no existential haver to give "hi" either.
  if (subject.empty()) Queue(form);
  return SI;
}

bool TrReTenerInfinitive() { return TrReTener(host::VB_INF); }

}  // namespace zuntrad
