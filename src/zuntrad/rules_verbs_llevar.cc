// The verb rule for llevar, which Catalan splits among several verbs: tenir
// raó, portar bé, dur a terme, comportar, and emportar-se for taking
// something along with oneself, where Spanish only says so with a pronoun of
// the subject's person (me lo llevo: me l'emporto).  Where "se" may be the
// subject's or someone else's, the user chooses between emportar and portar.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/accents.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_numbers.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/tradmec_stages.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"

namespace zuntrad {
namespace {

using host::zungl;

constexpr std::string_view kWithOneself = "amb un mateix";
constexpr std::string_view kWithAnother = "amb un altre";

// llevar bien: portar bé.
constexpr std::string_view kHowItGoes[] = {"bien", "fatal", "mal", "regular"};
static_assert(std::ranges::is_sorted(kHowItGoes));
// llevar a cabo: dur a terme.
constexpr std::string_view kCarryOut[] = {"a", "terme"};
// The participle of llevar aparejado (comportar), in any gender and number.
constexpr std::string_view kAparejado = "aparejad";

// Attached pronouns of the forms that take them (imperative, infinitive,
// gerund) that make the verb emportar: llévatelo, llevárnoslo.
constexpr const auto& kOwnPersons = kSpanishFirstAndSecondPersons;
// After "se", an object pronoun: se may be the subject's (emportar) or an
// indirect object (portar): the user chooses.
constexpr std::string_view kObjectPronouns[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kObjectPronouns));

// Weak pronouns of a person before the verb, Catalan and Spanish, and the
// person digits for which each is the subject's own: me llevo -> m'emporto,
// se llevan -> s'emporten (or porten: the user chooses); me lleva -> em porta.
struct OwnPronoun {
  std::string_view word;
  std::string_view digits;
  bool ask = false;  // "se": the user chooses between emportar and portar
};
constexpr OwnPronoun kOwnPronouns[] = {
    {"em", "1"}, {"ens", "4"}, {"es", "36", true}, {"et", "2"}, {"m'", "1"},  {"me", "1"},
    {"nos", "4"}, {"s'", "36", true}, {"se", "36", true}, {"t'", "2"}, {"te", "2"}, {"us", "5"}, {"vos", "5"},
};
static_assert(std::ranges::is_sorted(kOwnPronouns, {}, &OwnPronoun::word));
// Object pronouns between such a pronoun and the verb: se lo lleva.
constexpr std::string_view kObjectPronounsCa[] = {"el", "els", "ho", "l'", "la", "les"};
static_assert(std::ranges::is_sorted(kObjectPronounsCa));

const OwnPronoun* FindOwnPronoun(std::string_view word) {
  const auto it = std::ranges::lower_bound(kOwnPronouns, word, {}, &OwnPronoun::word);
  return it != std::end(kOwnPronouns) && it->word == word ? &*it : nullptr;
}

// The person code of the Catalan verb form `word`, "" when it is none.
std::string CatalanVerbPerson(std::string_view word) {
  zungen::ByRef reading;
  reading.a({"", 0, 0, 0, ""});
  if (!TrEsVbVal(word, reading)) return "";
  return std::string(reading.r()[0].TextOr("?"));
}

// Fills `choice` for a subject pronoun `pronoun` and the person digit of the
// verb: emportar for the subject's own pronoun; nothing otherwise.  For "se"
// portar is offered too, and emportar stays the proposal, the reading of
// most such sentences (se llevó el libro: es va emportar el llibre).
void ByOwnPronoun(std::string_view pronoun, char digit, VerbChoice& choice) {
  const OwnPronoun* own = FindOwnPronoun(pronoun);
  // se never goes with the first person: a form read so is the third of the
  // same spelling (el niño se llevaba los juguetes: s'emportava).
  if (own != nullptr && own->ask && digit == '1') digit = '3';
  if (own == nullptr || own->digits.find(digit) == std::string_view::npos) return;
  if (!own->ask) {
    choice.verbs[0] = "emportar";
    return;
  }
  // The second candidate is the one proposed.
  choice.verbs = {"portar", "emportar"};
  choice.glosses = {std::string(kWithAnother), std::string(kWithOneself)};
}

// The person digit of an attached pronoun of the first or second person.
char PersonOfPronoun(std::string_view pronoun) {
  if (pronoun == "me") return '1';
  if (pronoun == "te") return '2';
  return pronoun == "nos" ? '4' : '5';
}

// The person digit of the finite verb an infinitive or a gerund depends on,
// right before it or before a preposition before it (quiere llevarnos, va a
// llevarnos); ' ' for none.
char PersonOfVerbBefore() {
  std::string person = CatalanVerbPerson(zungl.paldic(-1));
  if (person.empty() && TrEsPrepVal(zungl.paldic(-1))) person = CatalanVerbPerson(zungl.paldic(-2));
  return person.empty() ? ' ' : person.back();
}

// An attached pronoun of the first or second person is the subject's own,
// taking something along (llévate el libro, quiero llevarme el coche:
// emportar), unless the person of the command or of the verb the infinitive
// depends on is another: then it is the one taken somewhere (llévame a casa:
// porta'm a casa; quiere llevarnos al campo: vol portar-nos al camp).  No
// command has me as its own, and nos only that of the first plural
// (llevémonoslo).
bool OwnAttachedPronoun(bool imperative, std::string_view persona, std::string_view pronoun) {
  const char digit = PersonOfPronoun(pronoun);
  if (imperative) return digit != '1' && (digit != '4' || persona.ends_with('4'));
  const char verb = PersonOfVerbBefore();
  return verb == ' ' || verb == digit;
}

// The forms that carry enclitics: llévatelo, llevarse, llevándoselo;
// `imperative` for a command.
void ForEncliticForms(bool imperative, std::string_view persona, const EncliticSplit& split,
                      VerbChoice& choice) {
  if (InWords(split.first, kOwnPersons)) {
    choice.verbs[0] = OwnAttachedPronoun(imperative, persona, split.first) ? "emportar" : "portar";
  } else if (split.first == "se") {
    choice.verbs[0] = "emportar";
    if (InWords(split.rest, kObjectPronouns)) choice.verbs[1] = "portar";
  } else if (imperative) {
    choice.verbs[0] = "portar";
  } else {
    // An infinitive or gerund after a verb (se lo quiere llevar), or after a
    // verb and a preposition (se lo va a llevar), with a pronoun before.
    bool verb = false;
    bool pronoun = false;
    if (!CatalanVerbPerson(zungl.paldic(-1)).empty()) {
      verb = true;
      pronoun = FindOwnPronoun(zungl.paldic(-2)) != nullptr;
    } else if (!CatalanVerbPerson(zungl.paldic(-2)).empty() && TrEsPrepVal(zungl.paldic(-1))) {
      verb = true;
      pronoun = FindOwnPronoun(host::LCase(zungen::PalabraEnLista(-3))) != nullptr;
    }
    if (verb) choice.verbs = {pronoun ? "emportar" : "portar", pronoun ? "portar" : ""};
  }
}

// The Catalan word `word` before the pronoun is a noun or a name, which
// stands as the subject of the verb after the pronoun.
bool SubjectNounBefore(std::string_view word) {
  if (word.empty()) return false;
  const int part = TrPartVal(word, 0).part;
  return (part & 255) == host::PART_SUBS || (part & 255) == host::PART_NOMPR;
}

// The conjugated forms: the pronoun just before the verb, or before its
// auxiliary, whose person is then the auxiliary's.
void ForConjugatedForms(std::string_view persona, VerbChoice& choice) {
  std::string near, far;
  char digit = persona.empty() ? ' ' : persona.back();
  // A weak pronoun that spells a verb form too (es, of ésser) is the
  // pronoun before the verb, no auxiliary.
  const std::string auxiliary =
      FindOwnPronoun(zungl.paldic(-1)) != nullptr ? std::string() : CatalanVerbPerson(zungl.paldic(-1));
  // A pronoun elided onto the next word (m'he, s'havia, m'ho) is written as
  // the table of own pronouns spells it (m', s'); "" for none.
  const auto elided_onto = [](long k) {
    const std::string written = host::LCase(zungl.paltext(k));
    const std::size_t apostrophe = written.find('\'');
    return apostrophe == std::string::npos || apostrophe == 0 || apostrophe + 1 == written.size()
               ? std::string()
               : written.substr(0, apostrophe + 1);
  };
  if (!auxiliary.empty()) {
    digit = auxiliary.back();
    if (const std::string onto = elided_onto(-1); !onto.empty()) {
      near = onto;  // m'he llevado, se l'ha llevado
      far = zungl.paldic(-2);
    } else {
      near = zungl.paldic(-2);  // me lo he llevado: m'ho he
      const std::string onto_near = elided_onto(-2);
      far = onto_near.empty() ? host::LCase(zungen::PalabraEnLista(-3)) : onto_near;
    }
  } else {
    near = zungl.paldic(-1);
    const std::string onto = elided_onto(-1);
    far = onto.empty() ? zungl.paldic(-2) : onto;
  }
  if ((far == "se" || far == "es") && InWords(near, kObjectPronouns)) {
    // se lo llevó, the Spanish lo still before the verb: the rule of the
    // group asks whether se is the subject's.
    choice.verbs[0] = auxiliary.empty() && SeLoLlevarTakesAway(0) ? "emportar" : "portar";
    return;
  }
  if (InWords(near, kObjectPronounsCa)) {
    // se lo llevó: the object pronoun between; the subject's one before it.
    if (FindOwnPronoun(far) != nullptr) {
      ByOwnPronoun(far, digit, choice);
    } else {
      choice.verbs[0] = "portar";
    }
    return;
  }
  if (FindOwnPronoun(near) != nullptr) {
    // A form of the first and the third person alike (llevaba, llevaría)
    // after a noun or a name that is its subject is the third: the pronoun of
    // the first person is its object (mi abuela me llevaba al parque: la
    // meva àvia em portava); se, never the first's, is the subject's (el
    // fuego se llevaba meses de trabajo: el foc s'emportava).
    if (digit == '1' && !FindOwnPronoun(near)->ask && SubjectNounBefore(far)) {
      choice.verbs[0] = "portar";
      return;
    }
    ByOwnPronoun(near, digit, choice);
    return;
  }
  choice.verbs[0] = "portar";
}

// The Spanish words that count the span of time llevar measures before a
// gerund (llevo tres años viviendo aquí, lleva unos días lloviendo, llevo
// media hora esperando), besides the figures.
constexpr std::string_view kSpanCounts[] = {
    "algunas", "algunos", "cinco", "cuatro", "diez",  "doce",   "dos",   "media",  "medio", "muchas",
    "mucho",   "muchos",  "nueve", "ocho",   "once",  "pocas",  "poco",  "pocos",  "quince", "seis",
    "siete",   "tres",    "un",    "una",    "unas",  "unos",   "varias", "varios", "veinte"};
static_assert(std::ranges::is_sorted(kSpanCounts));
// The halves among those counts, which the dictionary alone reads as the
// adjective of the mean (mitjana): mitja hora, mig any.
struct Half {
  std::string_view spanish, catalan;
};
constexpr Half kHalves[] = {{"media", "mitja"}, {"medio", "mig"}};
static_assert(std::ranges::is_sorted(kHalves, {}, &Half::spanish));
// The units of that span, time itself among them (llevo mucho tiempo
// esperando: fa molt temps que espero), and a while (llevo un rato
// buscándote: fa una estona que et busco).
constexpr std::string_view kSpanUnits[] = {"año",    "años",   "día",    "días",    "hora",   "horas",   "mes", "meses",
                                           "minuto", "minutos", "rato",  "semana",  "semanas", "tiempo"};
static_assert(std::ranges::is_sorted(kSpanUnits));

// The units that count a span on their own, in the plural with no number
// (llevamos semanas discutiendo: fa setmanes que discutim), and time
// (lleva tiempo trabajando: fa temps que treballa).
constexpr std::string_view kBareSpanUnits[] = {"años", "días", "horas", "meses", "minutos", "semanas", "tiempo"};
static_assert(std::ranges::is_sorted(kBareSpanUnits));

// A Catalan weak pronoun joined after a verb, and the forms it takes before
// one, in full and elided before a vowel (discutint-ho: ho discutim;
// esperant-te: t'espero; veure't: et veiem).
struct JoinedPronoun {
  std::string_view after, before, elided;
};
constexpr JoinedPronoun kJoinedPronouns[] = {
    {"'l", "el", "l'"},    {"'ls", "els", "els"}, {"'m", "em", "m'"},     {"'n", "en", "n'"},
    {"'ns", "ens", "ens"}, {"'s", "es", "s'"},    {"'t", "et", "t'"},     {"-hi", "hi", "hi"},    {"-ho", "ho", "ho"},
    {"-la", "la", "l'"},   {"-les", "les", "les"}, {"-li", "li", "li"},   {"-lo", "el", "l'"},
    {"-los", "els", "els"}, {"-me", "em", "m'"},  {"-ne", "en", "n'"},    {"-nos", "ens", "ens"},
    {"-se", "es", "s'"},   {"-te", "et", "t'"},   {"-us", "us", "us"},    {"-vos", "us", "us"},
};
static_assert(std::ranges::is_sorted(kJoinedPronouns, {}, &JoinedPronoun::after));

// The Spanish gerund `word`, alone or with one weak pronoun joined to it
// (discutiendo, discutiéndolo): true when it is one.
bool SpanishGerundWithOnePronoun(const std::string& word) {
  if (word.ends_with("ndo")) return TrVerTipoVbCas(word, 0, host::VB_GER, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL);
  for (const std::string_view pronoun : kSpanishWeakPronouns) {
    if (!word.ends_with(pronoun) || !std::string_view(word).substr(0, word.size() - pronoun.size()).ends_with("ndo"))
      continue;
    const std::string gerund = TrQuitaAcentos(word.substr(0, word.size() - pronoun.size()));
    return TrVerTipoVbCas(gerund, 0, host::VB_GER, "", "", host::SI, 0, 0, host::TIPOVB_NORMAL);
  }
  return false;
}

// The vowels a verb form may begin with, after which a pronoun elides.
constexpr std::string_view kVowels = "aeiouàèéíòóú";

// `form`, a finite Catalan verb, after the pronoun that stood joined after the
// gerund as `joined`: "" when `joined` is none of kJoinedPronouns.
std::string AfterItsPronoun(std::string_view joined, const std::string& form) {
  if (joined.empty()) return form;
  const auto it = std::ranges::lower_bound(kJoinedPronouns, joined, {}, &JoinedPronoun::after);
  if (it == std::end(kJoinedPronouns) || it->after != joined) return "";
  const std::size_t first = form.starts_with('h') ? 1 : 0;
  const bool vowel = form.size() > first && kVowels.find(form[first]) != std::string_view::npos;
  if (vowel && it->elided.ends_with('\'')) return std::string(it->elided) + form;
  return std::string(it->before) + " " + form;
}

// The infinitive of the Catalan verb form `form` read as `person` (the
// gerund sent is ser's, not the sent of sentir); "" when it reads as none.
std::string InfinitiveOf(const std::string& form, std::string_view person) {
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, form, readings)) return "";
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    if (host::UCase(readings.pers[i]) == person) return readings.raiz[i] + readings.terminf[i];
  return "";
}

// llevar in the present or the imperfect before a span of time and a gerund
// counts how long something has gone on up to now or up to then, which
// Catalan says with fer ... que and the verb in llevar's person and tense
// (llevo tres años viviendo aquí: fa tres anys que visc aquí; llevábamos
// dos horas esperando: feia dues hores que esperàvem; llevamos semanas
// discutiéndolo: fa setmanes que ho discutim), a pronoun joined to the
// gerund going before that verb.  The span is a count and its unit, or a
// unit alone in the plural.  sin and an infinitive in place of the gerund
// count how long something has not happened, said with que no (llevamos un
// mes sin verte: fa un mes que no et veiem).  Not with a weak pronoun before
// llevar, nor when the Catalan verb has no such form.  The cursor ends on
// that form.
bool LlevarCountsTime(std::string_view persona, std::string_view pro) {
  const std::string code = host::UCase(persona);
  if (!pro.empty() || code.size() != 4 || (!code.starts_with("PRI") && !code.starts_with("PII"))) return false;
  if (IsWeakPronounBefore(zungl.paldic(-1))) return false;
  const std::string& count = zungl.paldic(1);
  const long words = InWords(count, kBareSpanUnits) ? 2 : 3;
  for (long k = 0; k < words; ++k)
    if (host::LineEndAfter(k)) return false;
  if (words == 3 && ((!IsNumberText(count) && !InWords(count, kSpanCounts)) || !InWords(zungl.paldic(2), kSpanUnits)))
    return false;
  const bool without = host::EqualIgnoringCase(zungen::PalabraEnLista(words), "sin") && !host::LineEndAfter(words) &&
                       IsSourceInfinitive(host::LCase(zungen::PalabraEnLista(words + 1)));
  if (!without && !SpanishGerundWithOnePronoun(host::LCase(zungen::PalabraEnLista(words)))) return false;
  const long last = without ? words + 1 : words;
  // Where the gerund stands: the weak pronoun its own rule may put before
  // it (trabajando en esto: hi treballo) goes after que.
  long clause_start = 0;
  WriteCurrent(code.starts_with("PRI") ? "fa" : "feia");
  SecondPassHere();
  for (long k = 1; k <= last; ++k) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    clause_start = host::lspals.ipa;
    if (without && k == words) {
      WriteCurrent("que no");
      SecondPassHere();
      continue;
    }
    // lo on the gerund is a thing or a matter by the words around it, as
    // its own rule reads them (discutiéndolo: discutint-ho).
    if (k == last && host::LCase(zungl.paltext(0)).ends_with("lo") && TrReLo()) {
      SecondPassHere();
      continue;
    }
    if (const auto half = std::ranges::find(kHalves, host::LCase(zungl.paltext(0)), &Half::spanish);
        k == 1 && half != std::end(kHalves)) {
      WriteCurrent(half->catalan);
      SecondPassHere();
      continue;
    }
    TranslateHere();
  }
  // The gerund or the infinitive, now Catalan: its verb in llevar's person
  // and tense, after the pronoun joined to it.
  const std::string written = host::LCase(zungl.paltext(0));
  const std::size_t joint = written.find_first_of("-'");
  const std::string gerund = written.substr(0, joint);
  const std::string infinitive = without ? InfinitiveOf(gerund, host::VB_INF) : InfinitiveOf(gerund, host::VB_GER);
  if (infinitive.empty()) return true;
  const std::string form = TrDamePersVb(infinitive, code);
  if (form.empty()) return true;
  const std::string clause = AfterItsPronoun(joint == std::string::npos ? "" : written.substr(joint), form);
  if (clause.empty()) return true;
  zuncorr::ModiPalabra(clause, host::MODO_MODIFICAR);
  if (without) return true;
  const long verb = host::lspals.ipa;
  host::lspals.ipa = clause_start;
  host::lspals.InsertarAnt("que");
  host::lspals.ipa = verb + 1;
  zungen::DamePalabra(0);
  return true;
}

}  // namespace

bool SeLoLlevarTakesAway(long verb, long last) {
  const std::string form = zuncorr::PalabraDic(verb);
  zuncorr::VbLecturas readings;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodori, form, readings) &&
      !zuncorr::CoAnalizaVb(zungl.tbvbmodori, TrQuitaAcentos(form), readings))
    return false;
  bool third = false;
  for (std::size_t i = 0; i < readings.pers.size() && !readings.pers[i].empty(); ++i)
    third = third || readings.pers[i].ends_with('3') || readings.pers[i].ends_with('6');
  if (!third) return false;
  if (last == 0) last = verb;
  const std::string next = zuncorr::PalabraDic(last + 1);
  return !((next == "a" || next == "al") && PersonFrom(last + 2));
}

bool TrReLlevar(std::string_view persona, std::string_view pro) {
  const EncliticSplit split = SplitEnclitic(pro, /*os_too=*/true);
  const std::string& next = zungl.paldic(1);
  const int next_class = TrPart(next, 0).part;
  VerbChoice choice;
  choice.glosses = {std::string(kWithOneself), std::string(kWithAnother)};
  const bool aparejado = host::Left(next, kAparejado.size()) == kAparejado;
  const bool carry_out = next == "a" && zungl.paldic(2) == "cabo";
  if (LlevarCountsTime(persona, pro)) return host::SI;
  // Pronouns written onto a form of the present are a command's: the tú
  // imperative reads as the third person of the present (llévate el libro:
  // emporta't el llibre; llévatelo: emporta-te'l).
  const bool imperative = host::Left(persona, host::VB_IMP.size()) == host::VB_IMP ||
                          (!pro.empty() && persona != host::VB_INF && persona != host::VB_GER);
  if (next == "razón") {
    choice.verbs[0] = zungl.opttener ? "tindre" : "tenir";  // the option asks for the second rendering
  } else if (InWords(next, kHowItGoes) ||
             (InWords(zungl.paldic(2), kHowItGoes) &&
              (next_class == host::PART_ADV || (next_class & 255) == host::PART_DET))) {
    choice.verbs[0] = "portar";
  } else if (carry_out) {
    choice.verbs[0] = "dur";
  } else if (aparejado) {
    choice.verbs[0] = "comportar";
  } else if (imperative || persona == host::VB_INF || persona == host::VB_GER) {
    ForEncliticForms(imperative, persona, split, choice);
  } else {
    ForConjugatedForms(persona, choice);
  }
  if (choice.verbs[0].empty() && choice.verbs[1].empty()) choice.verbs[0] = "portar";
  if (!WriteChosenVerb(choice, persona, pro)) {
    // A group of two pronouns, the first of the subject's person, which the
    // tables hold as no pronoun of its own: its Catalan group after the verb
    // (llévatelo: emporta-te'l; llevármela: emportar-me-la).
    if (!InWords(split.first, kOwnPersons) || !InWords(split.rest, kObjectPronouns)) return host::NO;
    const std::string group = CatalanGroupAfter(pro, "r");
    if (group.empty() || !WriteChosenVerbSuffixed(choice, persona, group)) return host::NO;
  }
  if (aparejado) {
    // lleva aparejado: comporta, the participle goes.
    zungen::DamePalabra(1);
    zungen::ModificaPalabra(zungl.paltext(0), host::MODO_BORRAR);
    zungen::DamePalabra(-1);
  } else if (carry_out) {
    // llevar a cabo: dur a terme; "a cap" would be no Catalan.
    for (const std::string_view word : kCarryOut) WriteNextWord(word);
  }
  return host::SI;
}

}  // namespace zuntrad
