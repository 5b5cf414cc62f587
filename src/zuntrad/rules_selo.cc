// The pronoun group "se lo" before a verb or written onto it.  Catalan says
// se'l or s'ho when "se" is reflexive (se lo comió: se'l va menjar) and li'l
// (l'hi in the central variety) or li ho when it stands for an indirect
// object (se lo dio: li'l va donar; dárselo: donar-l'hi); the verb's groups
// 3 and 2 say which, or the user chooses.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/warnings.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"
#include "zuntrad/accents.h"
#include "zuntrad/alternatives.h"
#include "zuntrad/bindings.h"
#include "zuntrad/dative_groups.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/prompt.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

struct Group {
  std::string text;   // the Catalan group, in the letter case of "se"
  std::string gloss;  // "" for a group that is not offered among others
};

// The option that the verb just analysed holds in group `unit`.
bool Holds(int unit, int option) {
  return TrVerTipoVbCas("", 0, "", "", "", NO, 3 * unit, unit * option, host::TIPOVB_COMPR);
}

// The groups the verb's reading allows, in the order they are offered.
std::vector<Group> Groups() {
  const std::string dative_el = zungl.modalitat == "c" ? "l'hi" : "li'l";
  const bool masculine = Holds(host::VB_GR2, host::VB_OP1), neuter = Holds(host::VB_GR2, host::VB_OP2);
  const bool reflexive = Holds(host::VB_GR3, host::VB_OP1), either = Holds(host::VB_GR3, host::VB_OP0);
  if (reflexive) {
    if (masculine) return {{"se'l", ""}};
    if (neuter) return {{"s'ho", ""}};
    return {{"se'l", "con un referente masculino"}, {"s'ho", "con un referente neutro"}};
  }
  if (either) {
    if (masculine) return {{"se'l", "reflexivo"}, {dative_el, "dativo"}};
    if (neuter) return {{"s'ho", "reflexivo"}, {"li ho", "dativo"}};
    return {{"se'l", "reflexivo con un referente masculino"},
            {"s'ho", "reflexivo con un referente neutro"},
            {dative_el, "dativo con un referente masculino"},
            {"li ho", "dativo con un referente neutro"}};
  }
  if (masculine) return {{dative_el, ""}};
  if (neuter) return {{"li ho", ""}};
  return {{dative_el, "dativo con un referente masculino"}, {"li ho", "dativo con un referente neutro"}};
}

// The idioms whose "lo" is neuter and whose "se" is reflexive, by the
// Spanish infinitive and the word after the verb: pasarlo bien, pasarlo mal
// (se lo pasa bien: s'ho passa bé; pasárselo mal: passar-s'ho malament);
// with no word after, whatever follows: esperárselo, to foresee it (se lo
// esperaba: s'ho esperava).
struct NeuterIdiom {
  std::string_view infinitive, after;
};
constexpr NeuterIdiom kNeuterIdioms[] = {
    {"esperar", ""}, {"pasar", "bien"}, {"pasar", "fatal"}, {"pasar", "genial"}, {"pasar", "mal"}};
constexpr std::pair<std::string_view, std::string_view> IdiomKey(const NeuterIdiom& i) {
  return {i.infinitive, i.after};
}
static_assert(std::ranges::is_sorted(kNeuterIdioms, {}, IdiomKey));

// The infinitive of the Spanish verb form `pal` ("" for none).
std::string SpanishInfinitive(std::string_view pal) {
  zungen::ByRef reading;
  if (TrEsVb(pal, reading.a({"", 0, 0, 0, ""})) != SI) return {};
  return std::string(reading.Unpack<5>()[4].TextOr());
}

// The infinitive of the Spanish form `pal` that stands after its weak
// pronouns, which no command does: a reading as a command is passed over
// (se lo di: dar, not the di of decir).  "" for none.
std::string InfinitiveAfterPronoun(std::string_view pal) {
  zuncorr::VbLecturas l;
  std::string infinitive;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodori, pal, l)) {
    for (int i = 0; i < host::VB_NTREP && !l.pers[i].empty(); ++i)
      if (!host::UCase(l.pers[i]).starts_with(host::VB_IMP)) infinitive = l.raiz[i] + l.terminf[i];
  }
  return infinitive.empty() ? SpanishInfinitive(pal) : infinitive;
}

// Adverbs of degree that may stand between the verb and the adverb of the
// idiom (se lo pasa muy bien: s'ho passa molt bé).
constexpr std::string_view kDegree[] = {"bastante", "muy", "super", "tan"};
static_assert(std::ranges::is_sorted(kDegree));

// The verb `verb` (as written, or without its accent), the word `offset`
// places after the cursor following it, is an idiom of kNeuterIdioms; a verb
// of the table with no word after is one whatever follows.
bool InNeuterIdiom(std::string_view verb, long offset) {
  std::string after = host::LCase(zungen::PalabraEnLista(offset));
  if (std::ranges::binary_search(kDegree, std::string_view(after))) after = host::LCase(zungen::Palabra(offset + 1));
  std::string infinitive = SpanishInfinitive(verb);
  if (infinitive.empty()) infinitive = SpanishInfinitive(TrQuitaAcentos(verb));
  const std::pair<std::string_view, std::string_view> key{infinitive, after}, any{infinitive, ""};
  return std::ranges::binary_search(kNeuterIdioms, key, {}, IdiomKey) ||
         std::ranges::binary_search(kNeuterIdioms, any, {}, IdiomKey);
}

// The group of a neuter idiom: reflexive, neuter.
const std::vector<Group> kNeuterGroup = {{"s'ho", ""}};

bool IsSpanishVerb(std::string_view pal) {
  return TrVerTipoVbCas(pal, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL);
}

// A group of Groups() whose "se" is the reflexive (se'l, s'ho): the dative
// groups begin otherwise (l'hi, li'l, li ho).
bool Reflexive(const Group& g) { return g.text.starts_with('s'); }

// The Spanish verb form `verb` is of the first or the second person in all
// its readings (compré, vamos, cómpra): "se" before it or written onto it is
// no reflexive, which would be me, te, nos or os, but the dative (se lo
// compré: l'hi vaig comprar).  An infinitive or a gerund has no person.
bool NeverThirdPerson(std::string_view verb) {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, verb, readings) &&
      !zuncorr::CoAnalizaVb(zungl.tbvbmodori, TrQuitaAcentos(verb), readings))
    return false;
  bool any = false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i) {
    const char person = readings.pers[i].back();
    if (person != '1' && person != '2' && person != '4' && person != '5') return false;
    any = true;
  }
  return any;
}

// The groups left when the verb `verb` that "se" goes with is of the first
// or the second person: the dative ones, where the verb allows one.
void DativeOutsideThirdPerson(std::vector<Group>& groups, std::string_view verb) {
  if (!NeverThirdPerson(verb) || std::ranges::all_of(groups, Reflexive)) return;
  std::erase_if(groups, Reflexive);
  // A group left alone is not offered among others.
  if (groups.size() == 1) groups[0].gloss.clear();
}

// The Spanish verb form `verb`, written with pronouns onto it, is a command
// to tú or vosotros in all its readings that carry them (cómpraselo,
// pónselo, dádselo): "se" onto it is no reflexive, which would be te or os,
// but the dative.  A form that reads as a command to usted too (póngaselo),
// or as an infinitive or a gerund, may take the reflexive.
bool CommandToTuOrVosotros(std::string_view verb) {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, verb, readings) &&
      !zuncorr::CoAnalizaVb(zungl.tbvbmodori, TrQuitaAcentos(verb), readings))
    return false;
  bool command = false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i) {
    const std::string person = host::UCase(readings.pers[i]);
    if (person.starts_with(host::VB_INF) || person.starts_with(host::VB_GER)) return false;
    if (!person.starts_with("IMP")) continue;  // the finite forms carry no pronouns after them
    if (!person.ends_with('2') && !person.ends_with('5')) return false;
    command = true;
  }
  return command;
}

// The groups of a command to tú or vosotros: the dative ones, where the
// verb allows one, or else the reflexive ones made dative (pónselo:
// posa-l'hi, not posa-se'l).
void DativeOfCommand(std::vector<Group>& groups, std::string_view verb) {
  if (!CommandToTuOrVosotros(verb)) return;
  if (std::ranges::all_of(groups, Reflexive)) {
    const std::string dative_el = zungl.modalitat == "c" ? "l'hi" : "li'l";
    for (Group& g : groups) g.text = g.text == "se'l" ? dative_el : "li ho";
  } else {
    std::erase_if(groups, Reflexive);
  }
  if (groups.size() == 1) groups[0].gloss.clear();
}

// The groups left when a plural indirect object follows, from the word
// `from` places after the cursor on (se lo di a mis primos: els ho vaig
// donar): the dative ones, where the verb allows one.  SI when it follows:
// the groups are then written with els for li.
bool PluralDativesOnly(std::vector<Group>& groups, long from) {
  if (std::ranges::all_of(groups, Reflexive) || !PluralIndirectObjectAfter(from)) return NO;
  std::erase_if(groups, Reflexive);
  if (groups.size() == 1) groups[0].gloss.clear();
  return SI;
}

// The group `g` as written before (`place` "a") or after ("p") the verb
// form `verb`, with els for li when `plural`.
std::string WrittenNextTo(const Group& g, bool plural, std::string_view place, std::string_view verb) {
  return plural ? PluralDativeGroup(g.text, verb) : zuncorr::PonPronCorr(g.text, place, verb);
}

// A group of Groups() as it is written onto the verb: se'l -> -se'l,
// li ho -> -li-ho.
std::string Enclitic(std::string_view group) { return "-" + host::ReplaceAll(std::string(group), " ", "-"); }

// The verb `verb`, after se lo, is llevar taking something away (se lo
// llevó), whose se is the subject's.  `auxiliary` 1 for the participle of a
// compound tense after its auxiliary (se lo ha llevado), 0 for the verb
// right after lo.
bool TakingAway(std::string_view verb, long auxiliary = 0) {
  std::string infinitive = SpanishInfinitive(verb);
  if (infinitive.empty()) infinitive = SpanishInfinitive(TrQuitaAcentos(verb));
  return infinitive == "llevar" && SeLoLlevarTakesAway(1, 1 + auxiliary);
}

// The groups read as reflexive, each dative one as its reflexive twin (l'hi,
// li'l: se'l; li ho: s'ho), each once, with the glosses of the referent.
void ReflexiveOnly(std::vector<Group>& groups) {
  std::vector<Group> reflexive;
  for (const Group& g : groups) {
    const std::string text = Reflexive(g) ? g.text : g.text == "li ho" ? "s'ho" : "se'l";
    const bool listed = std::ranges::any_of(reflexive, [&](const Group& r) { return r.text == text; });
    if (!listed) reflexive.push_back({text, text == "s'ho" ? "con un referente neutro" : "con un referente masculino"});
  }
  if (reflexive.size() == 1) reflexive[0].gloss.clear();
  groups = reflexive;
}

// The groups read as neuter, each masculine one as its neuter twin (se'l:
// s'ho; l'hi, li'l: li ho), each once, glossed by the reading of se where
// both stay: "todo" after the verb restates a neuter object (se lo comió
// todo: s'ho va menjar tot; se lo dio todo: li ho va donar tot).
void NeuterOnly(std::vector<Group>& groups) {
  std::vector<Group> neuter;
  for (const Group& g : groups) {
    const std::string text = Reflexive(g) ? "s'ho" : "li ho";
    const bool listed = std::ranges::any_of(neuter, [&](const Group& n) { return n.text == text; });
    if (!listed) neuter.push_back({text, text == "s'ho" ? "reflexivo" : "dativo"});
  }
  if (neuter.size() == 1) neuter[0].gloss.clear();
  groups = neuter;
}

// The groups read as masculine, each neuter one as its masculine twin
// (s'ho: se'l; li ho: l'hi or li'l), each once, glossed by the reading of se
// where both stay: "lo" stands for a masculine noun named just before
// (Guarde el recibo; se lo pedirán: l'hi demanaran).
void MasculineOnly(std::vector<Group>& groups) {
  const std::string dative_el = zungl.modalitat == "c" ? "l'hi" : "li'l";
  std::vector<Group> masculine;
  for (const Group& g : groups) {
    const std::string text = Reflexive(g) ? "se'l" : dative_el;
    const bool listed = std::ranges::any_of(masculine, [&](const Group& m) { return m.text == text; });
    if (!listed) masculine.push_back({text, text == "se'l" ? "reflexivo" : "dativo"});
  }
  if (masculine.size() == 1) masculine[0].gloss.clear();
  groups = masculine;
}

// The masculine groups read as feminine (se'l: se la; l'hi: la hi; li'l:
// li la), the neuter ones kept: "lo" stands for a noun whose Catalan is
// feminine (su pedido... se lo enviaremos: la hi enviarem).
void FeminineOfTheReferent(std::vector<Group>& groups) {
  for (Group& g : groups) {
    if (g.text == "se'l") g.text = "se la";
    if (g.text == "l'hi") g.text = "la hi";
    if (g.text == "li'l") g.text = "li la";
  }
}

}  // namespace

namespace {

// The Spanish object pronouns after se that the rule of lo does not take,
// and their Catalan forms.
struct ObjectAfterSe {
  std::string_view spanish, catalan;
};
constexpr ObjectAfterSe kObjectsAfterSe[] = {{"la", "la"}, {"las", "les"}, {"los", "els"}};

}  // namespace

std::string ParticipleAfterHaber(std::string_view verb, std::string_view next);

bool TrReSeDative() {
  if (zungl.paldic(0) != "se" || host::LineEndAfter(0) || host::LineEndAfter(1)) return NO;  // one line, one message
  const auto object = std::ranges::find(kObjectsAfterSe, zungl.paldic(1), &ObjectAfterSe::spanish);
  if (object == std::end(kObjectsAfterSe)) return NO;
  const std::string& verb = zungl.paldic(2);
  if (!IsSpanishVerb(verb) || !NeverThirdPerson(verb)) return NO;
  std::string group = "li " + std::string(object->catalan);
  for (const DativeGroup& g : kDativeGroups)
    if (g.written == group && (g.every_variety || StandardCentralDative())) group = g.standard;
  // se las di a ellos: els les vaig donar; los niños quieren caramelos. Se
  // los compré: els els vaig comprar; but not where one person is named
  // after the verb (se las daré al camarero: les hi donaré)
  if (PluralIndirectObjectAfter(3) || (PluralPersonBefore(-1) && !SingularIndirectObjectAfter(3)))
    group = PluralDativeGroup(group, "");
  zungl.sustfrfin = 1;
  zungl.sustfrnumpals = 2;
  zungl.sustfrcorr = zuncorr::PonMayuscula(group, zuncorr::VerMayuscula(zungl.paltext(0)));
  ReplaceRun(zungl.sustfrcorr, SI);
  return SI;
}

bool TrReSelo2() {
  zungl.sustfrcorr.clear();
  {
    // A Spanish word of its own that ends in "selo" is no verb and group.
    zungen::RSet forms;
    forms.Open(zungl.bd_oriflex_VeuOri);
    forms.Seek({zungl.paldic(0)});
    if (!forms.noesta) return NO;
  }
  const std::string& pal = zungl.paldic(0);
  const std::string verb = host::Left(pal, static_cast<long>(pal.size()) - 4);
  if (!IsSpanishVerb(verb) && !IsSpanishVerb(TrQuitaAcentos(verb))) return NO;
  // haber before a participle leaves the reading of se to the participle,
  // as in se lo ha dicho (habérselo dicho: haver-li-ho dit).  Groups() reads
  // the verb analysed last.
  const std::string participle = ParticipleAfterHaber(TrQuitaAcentos(verb), zungl.paldic(1));
  if (!participle.empty()) IsSpanishVerb(participle);
  // pásatelo bien: its se is the reflexive
  const bool idiom = participle.empty() ? InNeuterIdiom(verb, 1) : InNeuterIdiom(participle, 2);
  std::vector<Group> groups = idiom ? kNeuterGroup : Groups();
  DativeOutsideThirdPerson(groups, verb);
  if (!idiom) DativeOfCommand(groups, verb);  // pónselo: posa-l'hi
  if (!idiom && TodoAfterVerbAt(0)) NeuterOnly(groups);  // dáselo todo: dona-li-ho tot
  const bool plural = PluralDativesOnly(groups, 1);  // dáselo a ellos: dona'ls-ho
  for (Group& g : groups) g.text = Enclitic(g.text);

  const std::string as_written = zungl.paltext(0);
  late.TradMec(true, host::VBMissingArgument);
  // What a verb rule wrote over the word is the verb's one translation
  // (cuéntaselo: explica-li-ho, not the dictionary's compta).
  if (zungen::Palabra(0) != as_written) {
    zungl.arralt = EmptyArralt(1);
    zungl.arralt(host::LBound(zungl.arralt, 1), 0) = zungen::Palabra(0);
  }
  const long first = host::LBound(zungl.arralt, 1), last = host::UBound(zungl.arralt, 1);
  // The verb part of a translation, the pronouns it carries dropped; ""
  // when the dictionaries gave none, which leaves no verb to write.
  const auto verb_part = [](long row) {
    const std::string text = CasedLikeCurrent(zungl.arralt(row, 0));
    return host::Trim(text).empty() ? std::string() : TrDameVbPrPost(text, text, "").vb;
  };
  std::string chosen;
  if (last > first || groups.size() > 1) {
    zungl.ls_alt.clear();
    for (long row = first; row <= last; ++row) {
      const std::string vb = verb_part(row);
      if (vb.empty()) continue;
      for (const Group& g : groups)
        zuncorr::CoAltDobleteSemantico(vb + WrittenNextTo(g, plural, "p", vb),
                                       zuncorr::CoAltAclara(zungl.arralt(row, 1), g.gloss));
    }
    if (!zungl.ls_alt.empty()) chosen = TrPidePal(zungen::DamePalEnLista(zungl.ls_alt.at(0)), zungl.paltext(0));
    zungl.ls_alt.clear();
  } else if (const std::string vb = verb_part(first); !vb.empty()) {
    chosen = vb + WrittenNextTo(groups[0], plural, "p", vb);
  }
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 1;
  zungl.sustfrcorr = chosen;
  if (host::Trim(chosen).empty()) {
    zungl.sustfrcorr.clear();
    return NO;
  }
  ReplaceRun(zungl.sustfrcorr, SI);
  return SI;
}

// In a compound tense (se lo ha dicho) the participle after the form of
// haber says how "se" reads, not haber: "" when the verb is no form of
// haber before a participle.
std::string ParticipleAfterHaber(std::string_view verb, std::string_view next) {
  zungen::ByRef aux;
  if (TrEsVb(verb, aux.a({"", 0, 0, 0, ""})) != SI || aux.Unpack<5>()[4].TextOr() != "haber") return {};
  zungen::ByRef participle;
  if (TrEsVb(next, participle.a({"", 0, 0, 0, ""})) != SI) return {};
  const std::string persona(participle.Unpack<5>()[0].TextOr());
  return host::UCase(persona).starts_with(host::VB_PRT) ? std::string(next) : std::string();
}

namespace {

// se lo before a verb that carries the pronouns of the infinitive `at`
// places on (the cursor on "lo"): both pronouns are the infinitive's, whose
// groups tell the Catalan group (se lo voy a decir: li ho diré; se lo va a
// comer: se'l menjarà; se lo tienes que decir: li ho has de dir).  The
// group is written over "se lo", the user choosing where the groups leave
// it open, and the carrier's rule then writes the verbs after it.
bool GroupBeforeCarrier(long at) {
  const std::string infinitive = at <= 2 ? zungl.paldic(at) : host::LCase(zungen::PalabraEnLista(at));
  // Groups() reads the verb analysed last: the infinitive, which
  // CarriedInfinitiveAt has analysed.
  std::vector<Group> groups = InNeuterIdiom(infinitive, at + 1) ? kNeuterGroup : Groups();
  DativeOutsideThirdPerson(groups, zungl.paldic(1));  // se lo voy a comprar: l'hi compraré
  if (TodoAfterVerbAt(at)) NeuterOnly(groups);  // se lo quiero dar todo: li ho vull donar tot
  // su pedido... se lo volveremos a enviar: la hi tornarem a enviar
  if (!InNeuterIdiom(infinitive, at + 1) && ReferentFeminineInCatalan()) FeminineOfTheReferent(groups);
  if (PluralDativesOnly(groups, at + 1))                 // se lo voy a dar a ellos: els el donaré
    for (Group& g : groups) g.text = PluralDativeGroup(g.text, "");
  const int se_case = zuncorr::VerMayuscula(zungl.paltext(-1));
  const std::string source = zungl.paltext(-1) + " " + zungl.paltext(0);
  std::string chosen = groups[0].text;
  if (groups.size() > 1) {
    zungl.ls_alt.clear();
    for (const Group& g : groups) zuncorr::CoAltDobleteSemantico(g.text, g.gloss);
    chosen = TrPidePal(zungen::DamePalEnLista(zungl.ls_alt.at(0)), source);
    zungl.ls_alt.clear();
  }
  if (host::Trim(chosen).empty()) return NO;
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2;
  zungl.sustfrcorr = zuncorr::PonMayuscula(chosen, se_case);
  ReplaceRun(zungl.sustfrcorr, SI);
  return SI;
}

}  // namespace

bool TrReSelo1() {
  zungl.sustfrcorr.clear();
  if (const long at = CarriedInfinitiveAt(); at > 0) return GroupBeforeCarrier(at);
  const std::string verb = zungl.paldic(1);
  if (!IsSpanishVerb(verb) && !IsSpanishVerb(TrQuitaAcentos(verb))) return NO;
  // Groups() reads the verb analysed last.
  const std::string participle = ParticipleAfterHaber(verb, zungl.paldic(2));
  if (!participle.empty()) IsSpanishVerb(participle);
  const bool neuter = participle.empty() ? InNeuterIdiom(verb, 2) : InNeuterIdiom(participle, 3);
  const int se_case = zuncorr::VerMayuscula(zungl.paltext(-1));
  std::vector<Group> groups = neuter ? kNeuterGroup : Groups();
  DativeOutsideThirdPerson(groups, verb);  // se lo compré: l'hi vaig comprar
  if (participle.empty() && TakingAway(verb)) ReflexiveOnly(groups);  // se lo llevó: se'l va emportar
  if (!participle.empty() && TakingAway(participle, 1)) ReflexiveOnly(groups);  // se lo ha llevado: se l'ha emportat
  if (!neuter && TodoAfterVerbAt(1)) {
    NeuterOnly(groups);  // se lo llevó todo: s'ho va emportar tot
  } else if (!neuter && SeLoTakesUpTheObjectBefore(participle.empty() ? InfinitiveAfterPronoun(verb)
                                                                        : SpanishInfinitive(participle))) {
    MasculineOnly(groups);  // Guarde el recibo; se lo pedirán: l'hi demanaran
  }
  if (!neuter && ReferentFeminineInCatalan()) FeminineOfTheReferent(groups);  // su pedido... la hi enviarem
  // The dative of a verb of the speaker or the listener takes up the
  // persons named before (los niños quieren un caramelo. Se lo compré: els
  // el vaig comprar), unless one person is named after it (se lo diré al
  // camarero: li ho diré al cambrer).
  const bool plural = PluralDativesOnly(groups, 2) ||
                      (NeverThirdPerson(verb) && !groups.empty() && std::ranges::none_of(groups, Reflexive) &&
                       PluralPersonBefore(-2) && !SingularIndirectObjectAfter(2));
  for (Group& g : groups) g.text = zuncorr::PonMayuscula(g.text, se_case);

  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  const std::string source = zungl.paltext(-2) + " " + zungl.paltext(-1) + " " + zungl.paltext(0);
  // Translated as the verb it is here: pasa is passa, not the noun pansa.
  // A verb rule writes the verb itself, and a form of several words (the
  // periphrastic past: se lo llevó, va portar) stands as several words, the
  // cursor on the last: the run replaced takes them all, or the words before
  // the verb would stay beside the group (es l'hi va portar).
  const std::size_t words_before = host::lspals.colTx.size();
  const std::string verb_as_written = zungl.paltext(0);
  late.TradMec(true, SI);
  const long verb_words =
      1 + std::max(0L, static_cast<long>(host::lspals.colTx.size()) - static_cast<long>(words_before));
  // What a verb rule wrote is the verb's one translation: the alternatives
  // hold the dictionary's form of the lemma the record sets were left on,
  // which need not be the rule's verb (se lo contó: va explicar, not the
  // dictionary's va comptar).  The word list tells what the rule wrote: the
  // window is not reloaded after a word rewritten in place (no se lo
  // cuentes: expliquis).
  if (verb_words > 1 || zungen::Palabra(0) != verb_as_written) {
    std::string written;
    for (long k = 1 - verb_words; k <= 0; ++k) written += (written.empty() ? "" : " ") + zungen::Palabra(k);
    zungl.arralt = EmptyArralt(1);
    zungl.arralt(host::LBound(zungl.arralt, 1), 0) = written;
  }
  const long first = host::LBound(zungl.arralt, 1), last = host::UBound(zungl.arralt, 1);
  std::string chosen;
  if (last > first || groups.size() > 1) {
    zungl.ls_alt.clear();
    for (long row = first; row <= last; ++row) {
      const std::string verb_text = CasedLikeCurrent(zungl.arralt(row, 0));
      for (const Group& g : groups) {
        const std::string form = WrittenNextTo(g, plural, "a", verb_text);
        const std::string text = form + (form.ends_with('\'') ? "" : " ") + verb_text;
        zuncorr::CoAltDobleteSemantico(zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(g.text)),
                                       zuncorr::CoAltAclara(zungl.arralt(row, 1), g.gloss));
      }
    }
    chosen = TrPidePal(zungen::DamePalEnLista(zungl.ls_alt.at(0)), source);
    zungl.ls_alt.clear();
    // The reading of se is settled: the second pass does not ask it again.
    zungl.yavisto = ":" + source + "::" + chosen + ":";
  } else {
    // A verb kept as written (a proper noun) leaves no text: its own stands.
    const std::string& translated = zungl.arralt(first, 0);
    const std::string verb_text = CasedLikeCurrent(host::Trim(translated).empty() ? zungl.paltext(0) : translated);
    const std::string form = plural ? PluralDativeGroup(groups[0].text, verb_text) : groups[0].text;
    chosen = form + (form.ends_with('\'') ? "" : " ") + verb_text;
    // The idiom settles the reading of se: the second pass does not ask it.
    if (neuter) zungl.yavisto = ":" + source + "::" + chosen + ":";
  }
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = 2 + verb_words;
  zungl.sustfrcorr = chosen;
  if (host::Trim(chosen).empty()) {
    // No answer: back onto "lo", which goes on, untouched, to dictionary
    // translation like the verb after it.
    zungl.sustfrcorr.clear();
    zungen::DamePalabra(-verb_words);
    zuncorr::CoInfCompl();
    return NO;
  }
  ReplaceRun(zungl.sustfrcorr, SI);
  return SI;
}

}  // namespace zuntrad
