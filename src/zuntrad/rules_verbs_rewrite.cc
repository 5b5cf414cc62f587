// The verb rules that write another Catalan verb over the Spanish one, in
// the same person, chosen by the word after it; the words after the verb
// are mostly left to their own translation.
#include "zuntrad/rules_verbs_rewrite.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/tradmec.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_idiom_frame.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// `form` with the Catalan form of the Spanish enclitic text `pro` joined
// after it (pararlo -> aturar-lo); `form` itself when `pro` is "", and ""
// when `pro` has no Catalan pronoun: a verb is never written without the
// pronoun it carried.
std::string WithEnclitic(const std::string& form, std::string_view pro) {
  if (pro.empty() || form.empty()) return form;
  const std::string suffix = EncliticSuffix(pro);
  if (suffix.empty()) return "";
  return form + zuncorr::PonPronCorr(suffix, "p", form);
}

// The nouns arrojar takes as an idiom, with their Catalan noun and verb.
struct ArrojarNoun {
  std::string_view noun, catalan, verb;
};
constexpr ArrojarNoun kArrojarNouns[] = {
    {"beneficio", "benefici", "presentar"}, {"beneficios", "beneficis", "presentar"},
    {"luz", "llum", "fer"},                 {"resultado", "resultat", "presentar"},
    {"resultados", "resultats", "presentar"}, {"saldo", "saldo", "presentar"},
    {"saldos", "saldos", "presentar"},      {"valor", "valor", "presentar"},
    {"valores", "valors", "presentar"},
};
static_assert(std::ranges::is_sorted(kArrojarNouns, {}, &ArrojarNoun::noun));

const ArrojarNoun* FindArrojarNoun(std::string_view noun) {
  const auto it = std::ranges::lower_bound(kArrojarNouns, noun, {}, &ArrojarNoun::noun);
  return it != std::end(kArrojarNouns) && it->noun == noun ? &*it : nullptr;
}

// A determiner or an article before arrojar's noun: the tables class the
// articles apart (arroja los resultados: presenta els resultats).
bool DeterminerOrArticle(std::string_view pal) {
  const int part = LowClass(TrPart(pal, 0));
  return part == host::PART_DET || part == host::PART_ART;
}

// Moves onto the next word and reloads the window there.
void StepOn() {
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
}

}  // namespace

bool TrReSeguir(std::string_view persona, std::string_view pro) {
  if (TrVerTipoVbCas(zungl.paldic(1), 0, "GER", "", "", SI, 0, 0, host::TIPOVB_NORMAL) != SI) return NO;
  std::string form = TrDamePersVb("continuar", persona);
  if (form.empty()) return NO;
  if (!pro.empty()) form += zuncorr::PonPronCorr(pro, "p", form);  // pro is Catalan already
  WriteCurrent(form);
  return SI;  // the gerund is translated in its turn
}

bool TrReSurtir(std::string_view persona, std::string_view pro) {
  if (zungl.paldic(1) != "efecto" && zungl.paldic(1) != "efectos") return NO;
  const std::string form = WithEnclitic(TrDamePersVb("produir", persona), pro);
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

bool TrReSoltar(std::string_view persona, std::string_view pro) {
  if (zungl.modalitat != "c" || pro.empty()) return NO;
  const std::string form = TrDamePersVb("deixar", persona);
  if (form.empty()) return NO;
  WriteCurrent(form + zuncorr::PonPronCorr(pro, "p", form));
  return SI;
}

// parar with nothing it stops after it (a preposition, an adverb or the end
// of the clause) and no weak pronoun on it or before it, or before its haber,
// stops of itself: Catalan parar is intransitive too (el tren para a
// l'estació; el cotxe va parar al voral), where aturar would need its
// pronoun (se paró: es va aturar).  A participle is what has been stopped
// (la máquina está parada: aturada), but after haber it is the compound
// tense (el coche ha parado: ha parat).
bool StopsOfItself(std::string_view persona, std::string_view pro) {
  if (!pro.empty()) return false;
  if (persona.starts_with(host::VB_PRT)) {
    zungen::ByRef reading;
    if (TrEsVb(host::LCase(zungen::PalabraOri(-1)), reading.a({"", 0, 0, 0, ""})) == NO ||
        !host::EqualIgnoringCase(reading.Unpack<5>()[4].TextOr(), "haber"))
      return false;
  }
  for (long at : {-1L, -2L})
    if (host::InListLowered(zungen::PalabraOri(at), kSpanishWeakPronouns)) return false;
  const std::string& next = zungl.paltext(1);
  if (next.empty() || host::InList(next, kClauseEnds)) return true;
  const int part = LowClass(TrPart(zungl.paldic(1), 0));
  return part == host::PART_PREP || part == host::PART_ADV;
}

bool TrReParar(std::string_view persona, std::string_view pro) {
  if (zungl.modalitat != "c") return NO;
  const bool parar = zungl.paldic(1) == "de" || StopsOfItself(persona, pro);
  const std::string form = WithEnclitic(TrDamePersVb(parar ? "parar" : "aturar", persona), pro);
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

namespace {

// How many Spanish weak pronouns may stand between rogar and the verb it
// asks for (le rogamos nos disculpe).
constexpr long kPronounsBeforeTheAsked = 2;

// The Spanish word `k` places on, on the cursor's line, reads first as a
// present subjunctive, or as the command of usted or ustedes that shares
// its form (disculpen, envíe).
bool SubjunctiveAt(long k) {
  zungen::ByRef reading;
  if (TrEsVb(host::LCase(zungen::PalabraEnLista(k)), reading.a({"", 0, 0, 0, ""})) != SI) return false;
  const std::string code = host::UCase(reading.Unpack<5>()[0].TextOr());
  return code.starts_with("PRS") || code.starts_with("IMP3") || code.starts_with("IMP6");
}

}  // namespace

bool TrReRogar(std::string_view persona, std::string_view pro) {
  if (!pro.empty() || host::LineEndAfter(0)) return NO;
  long at = 1;
  while (at <= kPronounsBeforeTheAsked && !host::LineEndAfter(at) &&
         host::InListLowered(zungen::PalabraEnLista(at), kSpanishWeakPronouns))
    ++at;
  if (host::LineEndAfter(at - 1) || !SubjunctiveAt(at)) return NO;
  const std::string form = TrDamePersVb("pregar", persona);
  if (form.empty()) return NO;
  WriteCurrent(form);
  InsertAfter("que", host::TL_TODOMINUS);
  return SI;
}

bool TrReTirar(std::string_view persona, std::string_view pro) {
  if (TrPartVal(zungl.paldic(-1), 0).part == host::PART_PRFEBLE) return NO;  // es tira: throw oneself
  if (!pro.empty()) return NO;
  if (zungl.paldic(1) != "de" && zungl.paldic(1) != "del") return NO;
  const std::string form = TrDamePersVb("estirar", persona);
  if (form.empty()) return NO;
  WriteCurrent(form);
  StepOn();
  if (zungl.paldic(0) == "de") {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);  // back on the verb
  } else {
    WriteCurrent("el");  // del carro -> el carro
  }
  return SI;
}

bool TrReArrojar(std::string_view persona, std::string_view pro) {
  const bool determiner = DeterminerOrArticle(zungl.paldic(1));
  const ArrojarNoun* row = FindArrojarNoun(determiner ? zungl.paldic(2) : zungl.paldic(1));
  if (row == nullptr) return NO;
  // A verb with no Catalan form is no idiom here: the Spanish verb is never
  // left standing among Catalan words.
  const std::string form = WithEnclitic(TrDamePersVb(row->verb, persona), pro);
  if (form.empty()) return NO;
  WriteCurrent(form);
  if (determiner) {
    StepOn();
    const std::string catalan = TradMecTrad(NO).text;
    if (!catalan.empty()) WriteCurrent(catalan);
  }
  StepOn();
  WriteCurrent(row->catalan);
  return SI;
}

bool TrReExistir(std::string_view persona, std::string_view pro) {
  static_cast<void>(pro);
  StartVerbIdiom();
  if (!persona.ends_with('6') || !zungen::VerReglaPalId(zungl.paldic(1), "cs3")) return NO;
  // The same tense in the third person singular (existen -> hi ha), or in
  // the first where the model gives the third no form of its own.
  const std::string tense(persona.substr(0, persona.size() - 1));
  const std::string third = tense + "3";
  const std::string person = TrDamePersVb("haver", third).empty() ? tense + "1" : third;
  // "hi" in the letter case of the verb, haver as the tables write it; the
  // cursor ends on the last word of haver (hi va haver: on "haver"), so that
  // translation goes on after it.
  const VerbIdiom idiom{.infinitive = "haver",
                        .last = 0,
                        .words = 1,
                        .parts = {IdiomPart::Words("hi", kCaseOfVerb), IdiomPart::Verb(kCaseAsIs)}};
  return ReplaceVerbIdiom(person, idiom);
}

}  // namespace zuntrad

namespace zuntrad {
namespace {

// The Spanish verbs whose courteous command with se written on is what a
// label or an instruction says of the product itself, with their Catalan.
struct LabelVerb {
  std::string_view spanish, catalan;
};
constexpr LabelVerb kLabelVerbs[] = {
    {"agitar", "agitar"},       {"almacenar", "emmagatzemar"}, {"aplicar", "aplicar"},
    {"conservar", "conservar"}, {"consumir", "consumir"},      {"mantener", "mantenir"},
    {"refrigerar", "refrigerar"}, {"servir", "servir"},
};
static_assert(std::ranges::is_sorted(kLabelVerbs, {}, &LabelVerb::spanish));

// The courteous subject, which makes the command one to the person spoken
// to (sírvase usted mismo: serveixi's vostè mateix).
constexpr std::string_view kUsted[] = {"usted", "ustedes"};
static_assert(std::ranges::is_sorted(kUsted));

// The words after such a command that make it no instruction about the
// product: an article, a determiner or a possessive opens the command's own
// object (sírvase un café: serveixi's un cafè), usted names the one spoken
// to, and an infinitive is what one is asked to do (sírvase indicar su
// nombre).
bool ObjectFollows() {
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::PalabraEnLista(1));
  return TrEsArtDet(next) || TrEsDemostrativo(next) || host::InList(next, kSpanishIndefiniteArticles) ||
         host::InList(next, kSpanishPossessives) || host::InList(next, kUsted) || IsSourceInfinitive(next);
}

// The word opens its sentence: the text or a line starts there, or a mark
// that ends a sentence stands before it.
bool OpensItsSentence() {
  if (host::LineEndAfter(-1)) return true;
  const std::string before = zungen::PalabraOri(-1);
  return before.empty() || std::ranges::binary_search(kSentenceEnds, std::string_view(before));
}

}  // namespace

bool TrReServir(std::string_view persona, std::string_view pro) {
  if (pro == "se" && host::UCase(persona).starts_with(host::VB_IMP) && !host::LineEndAfter(0) &&
      IsSourceInfinitive(host::LCase(zungen::PalabraEnLista(1)))) {
    const std::string tenir = TrDamePersVb("tenir", persona);
    if (tenir.empty()) return NO;
    WriteCurrent(tenir + " la bondat de");
    return SI;
  }
  return TrReLabelInstruction("servir", persona, pro);
}

bool TrReLabelInstruction(std::string_view spanish, std::string_view persona, std::string_view pro) {
  if (pro != "se" || !host::UCase(persona).starts_with(host::VB_IMP)) return NO;  // agítese, not agita
  const auto row = std::ranges::lower_bound(kLabelVerbs, spanish, {}, &LabelVerb::spanish);
  if (row == std::end(kLabelVerbs) || row->spanish != spanish) return NO;
  if (!OpensItsSentence() || ObjectFollows()) return NO;
  const std::string form = TrDamePersVb(row->catalan, host::VB_INF);
  if (form.empty()) return NO;
  WriteCurrent(form);
  return SI;
}

}  // namespace zuntrad
