// Rules for the Spanish prepositions contra, del, ante and bajo.  Before a
// relative clause Catalan writes the article and "qual" (contra la qual,
// davant dels quals) or "de què" (del que -> de què).  "ante" can also be the
// noun ant (suede), and "bajo" the adjective baix or the verb baixar; "baja"
// and "bajas" the noun, the adjective or the verb.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/warnings.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/prompt.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_particles.h"
#include "zuntrad/rules_prepositions.h"
#include "zuntrad/rules_single_words.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The Catalan articles and "de": after them "ante" is the noun (el ant, d'ant).
constexpr std::string_view kBeforeTheNounAnt[] = {"de", "el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kBeforeTheNounAnt));
// The Spanish definite articles.
constexpr std::string_view kSpanishArticles[] = {"el", "la", "las", "los"};
static_assert(std::ranges::is_sorted(kSpanishArticles));
// The Spanish articles that are never a pronoun: "bajo" after one is the
// noun, though the Catalan el written over it is a pronoun too (el bajo
// está alquilado: el baix està llogat).
constexpr std::string_view kArticlesOnly[] = {"al", "del", "el", "un"};
static_assert(std::ranges::is_sorted(kArticlesOnly));
// The steps one goes down: bajo las escaleras is the verb.
constexpr std::string_view kStairs[] = {"lasescaleras", "losescalones"};
static_assert(std::ranges::is_sorted(kStairs));

// The Spanish words after "bajo" that name where one goes down to, which
// the preposition never takes (bajo a la calle: baixo al carrer; bajo hasta
// el río: baixo fins al riu).
constexpr std::string_view kWhereOneGoesDown[] = {"a", "al", "hasta"};
static_assert(std::ranges::is_sorted(kWhereOneGoesDown));
// The Spanish adverbs of when after "bajo" that open a sentence or a clause:
// the verb, going down soon (bajo enseguida: baixo de seguida; bajo ahora
// mismo a abrirte).
constexpr std::string_view kSoonAfterGoingDown[] = {"ahora", "ahorita", "después", "enseguida", "luego", "pronto",
                                                    "ya"};
static_assert(std::ranges::is_sorted(kSoonAfterGoingDown));
// The Spanish adverbs of degree, after which "bajo" is the adjective (muy
// bajo a la vista).
constexpr std::string_view kAdverbsOfDegree[] = {"algo", "bastante", "demasiado", "menos", "muy", "más", "poco",
                                                 "tan"};
static_assert(std::ranges::is_sorted(kAdverbsOfDegree));

bool BeforeTheNounAnt(std::string_view pal) { return host::InList(pal, kBeforeTheNounAnt); }

// The class of the Catalan word before the cursor, its noun-or-adjective
// reading settled by the word before it and the trigger.
int ClassBefore() { return TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0).part; }

// The classes of a Catalan word before "baja" that make it a word of a noun
// phrase, the noun or the adjective (la baja, de baja, la planta baja).
constexpr int kClassesOfAPhrase[] = {host::PART_SUBS, host::PART_ADJ,  host::PART_SUBSADJ,
                                     host::PART_ART,  host::PART_DET,  host::PART_PREP};

// What one gets off or down from oneself, after de or del and an article:
// with a weak pronoun before it bajo, baja or bajas is the verb, whose rule
// drops the reflexive of its own person (se baja del coche: baixa del
// cotxe; me bajo del tren: baixo del tren); after de what is taken down is
// left alone (se baja de la web: es baixa).
constexpr std::string_view kThingsGotOff[] = {"autobús", "avión",   "barca",  "barco", "bici",    "bicicleta",
                                              "caballo", "camión",  "coche",  "metro", "moto",    "taxi",
                                              "tranvía", "tren"};
static_assert(std::ranges::is_sorted(kThingsGotOff));

// de or del and what one gets off follow the cursor on its line.
bool GetsOffAThing() {
  if (host::LineEndAfter(0)) return false;
  long at = 1;
  const std::string& from = zungl.paldic(at);
  if (from == "de") {
    if (!host::InList(zungl.paldic(2), kSpanishArticles)) return false;
    at = 2;
  } else if (from != "del") {
    return false;
  }
  if (host::LineEndAfter(at)) return false;
  return host::InListLowered(zungen::PalabraEnLista(at + 1), kThingsGotOff);
}

bool GetsOffAfterItsPronoun() { return IsWeakPronounBefore(zungl.paldic(-1)) && GetsOffAThing(); }

bool AtOrAboveConvergent() { return zungl.optnoptimo >= host::optconvergent; }

// "bajo" before where one goes down to or when, or what one gets off (bajo
// del autobús: baixo de l'autobús), with no noun, adjective, verb or adverb
// of degree before it that would make it the adjective (un precio bajo a
// corto plazo, habla bajo a su hijo): the verb of going down.
bool GoesDownSomewhere(int before, bool verb_before) {
  if (host::LineEndAfter(0) || verb_before) return false;
  if (!host::InList(zungl.paldic(1), kWhereOneGoesDown) && !host::InList(zungl.paldic(1), kSoonAfterGoingDown) &&
      !GetsOffAThing())
    return false;
  const int low = before & 255;
  if (low == host::PART_SUBS || low == host::PART_ADJ || low == host::PART_SUBSADJ) return false;
  // After an article or a determiner it is the noun (un bajo a buen precio).
  if (low == host::PART_ART || low == host::PART_DET) return false;
  return host::LineEndAfter(-1) || !host::InListLowered(zungen::PalabraOri(-1), kAdverbsOfDegree);
}

// The three readings of "bajo", central / Valencian.
std::string_view GoDownForm() { return zungl.modalitat == "c" ? "baixo" : "baixe"; }
std::string_view LowerForm() { return zungl.modalitat == "c" ? "abaixo" : "abaixe"; }
std::string_view Under() { return zungl.modalitat == "c" ? "sota" : "davall"; }

}  // namespace

bool TrReContra() {
  if (!NounBefore() || !ArticleAndQue()) return NO;
  ArticleAndQual();
  return SI;
}

bool TrReDel() {
  // al lado del que: al costat del qual.
  if (zungl.paldic(1) == "que" && CompoundPrepositionBefore()) {
    WriteCurrent("del");
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteCurrent("qual");
    return SI;
  }
  const bool noun_or_determiner = NounBefore() || LowClass(TrPart(zungl.paldic(-1), 0)) == host::PART_DET;
  // el chico del que te hablé: el noi de qui et vaig parlar; so after a
  // person and a comma (Juan, del que te hablé: Juan, de qui et vaig parlar).
  const bool person = PersonJustBefore();
  if ((!noun_or_determiner && !person) || zungl.paldic(1) != "que") return NO;
  WriteCurrent("de");
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(person ? "qui" : "què");
  return SI;
}

bool TrReAnte() {
  const int before = ClassBefore();
  const int two_before = TrPartVal(zungl.paldic(-2), 0).part;
  const std::string& pal1 = zungl.paldic(-1);
  const std::string& pal2 = zungl.paldic(-2);
  // el ante, de ante, unos zapatos de ante; after an adjective or a
  // participle that follows such a word: el mismo ante, de buen ante.
  const bool after_determiner = (two_before & 255) == host::PART_DET || (!pal2.empty() && BeforeTheNounAnt(pal2));
  const bool adjective_or_participle =
      before == host::PART_ADJ || TrVerTipoVbVal(pal1, 0, host::VB_PRT, "", "", SI, 0, 0, host::TIPOVB_NORMAL);
  if ((before & 255) == host::PART_DET || (!pal1.empty() && BeforeTheNounAnt(pal1)) ||
      (after_determiner && adjective_or_participle)) {
    WriteCurrent("ant");
    return SI;
  }
  if ((before & 255) == host::PART_SUBS && ArticleAndQue()) {
    // la casa ante la que -> la casa davant la qual (davant de la qual from
    // the convergent level on).
    WriteCurrent("davant");
    if (AtOrAboveConvergent()) {
      InsertAfter("de", zungl.infcomplact.tipoletra);
      zungen::DamePalabra(1);
    }
    ArticleAndQual();
    return SI;
  }
  WriteCurrent(AtOrAboveConvergent() ? "davant" : "davant de");
  return SI;
}

bool TrReBajo() {
  const int before = ClassBefore();
  const int next = TrPart(zungl.paldic(1), 0).part;
  const bool verb_before = TrVerTipoVbVal(zungl.paldic(-1), 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL);
  const bool article_next = host::InList(zungl.paldic(1), kSpanishArticles);
  // lo after a preposition is the neuter article, no pronoun of a verb (por
  // lo bajo: per baix; but lo bajo del armario: el baixo de l'armari).
  const bool neuter_after_preposition = !host::LineEndAfter(-1) && !host::LineEndAfter(-2) &&
                                        host::EqualIgnoringCase(zungen::PalabraOri(-1), "lo") &&
                                        (TrPart(host::LCase(zungen::PalabraOri(-2)), 0).part & 255) == host::PART_PREP;
  const bool article_before =
      neuter_after_preposition ||
      (!host::LineEndAfter(-1) && host::InListLowered(zungen::PalabraOri(-1), kArticlesOnly));
  if (host::InList(zungl.paldic(1) + zungl.paldic(2), kStairs)) {
    WriteCurrent(GoDownForm());
  } else if ((GetsOffAfterItsPronoun() || (IsWeakPronounBefore(zungl.paldic(-1)) && TakenFromTheNet())) &&
             VerbRuleReading() == SI) {
    return SI;  // me bajo la aplicación: em baixo l'aplicació
  } else if (!article_before && (before == host::PART_PRFEBLE || IsWeakPronounBefore(zungl.paldic(-1)))) {
    // le bajo el precio -> li abaixo el preu.  The dictionary may class the
    // weak pronouns with the other pronouns: the list of them counts too.
    WriteCurrent(LowerForm());
  } else if (GoesDownSomewhere(before, verb_before)) {
    WriteCurrent(GoDownForm());  // bajo a la calle -> baixo al carrer
  } else if (verb_before && ((next & 255) == host::PART_DET || article_next || (next & 255) == host::PART_SUBS)) {
    WriteCurrent(Under());  // está bajo la mesa -> està sota la taula
  } else if ((before & 255) == host::PART_SUBS && article_next && zungl.paldic(2) == "que") {
    WriteCurrent(Under());  // la mesa bajo la que -> la taula sota la qual
    ArticleAndQual();
  } else {
    const int tl = zungl.infcomplact.tipoletra;
    zuncorr::CoAltDobleteSemantico(zuncorr::PonMayuscula(Under(), tl), "preposición");
    zuncorr::CoAltDobleteSemantico(zuncorr::PonMayuscula("baix", tl), "adjetivo");
    zuncorr::CoAltDobleteSemantico(zuncorr::PonMayuscula(GoDownForm(), tl), "verbo");
    // The proposal, which a run that asks nobody writes: the adjective after
    // a noun, an adverb or a verb (guión bajo, muy bajo, habla bajo: guió
    // baix, molt baix, parla baix), and the noun after an article or a
    // determiner (un bajo a buen precio: un baix), else the preposition.
    // Before an article or another determiner "bajo" opens a noun phrase,
    // and is the preposition even after a noun (el carácter bajo el cursor:
    // el caràcter sota el cursor).
    const bool determiner_next = article_next || (next & 255) == host::PART_DET;
    const bool determiner_before =
        article_before || (before & 255) == host::PART_ART || (before & 255) == host::PART_DET;
    const bool adjective = !determiner_next && ((before & 255) == host::PART_SUBS || before == host::PART_ADV ||
                                                verb_before || determiner_before);
    const std::string answer = TrPidePal(adjective ? "baix" : Under(), zungl.paltext(0));
    // An answer that keeps the word (the prompt closed with nothing chosen)
    // leaves it as written rather than erasing it.
    if (!answer.empty()) WriteCurrent(answer);
  }
  return SI;
}

bool TrReBaja() {
  if (GetsOffAfterItsPronoun() && TrReTratarComoVb(zungl.paldic(0))) return VerbRuleReading();
  const int before = ClassBefore() & 255;
  const int next = TrPart(zungl.paldic(1), 0).part & 255;
  const bool determiner_next = host::InList(zungl.paldic(1), kSpanishArticles) || next == host::PART_DET;
  if (!TrReTratarComoVb(zungl.paldic(0)) || !determiner_next || host::LineEndAfter(0) ||
      std::ranges::find(kClassesOfAPhrase, before) != std::end(kClassesOfAPhrase))
    return NO;
  return VerbRuleReading();
}

}  // namespace zuntrad
