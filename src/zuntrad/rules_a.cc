// Rules for the Spanish preposition "a" and the contraction "al", and the
// personal direct-object test they share.  Catalan sets no preposition
// before a personal direct object (veo a María -> veig Maria), and writes
// the relative after "a" as "qui" for a person and "què" for a thing.
//
// When these rules run, the words before the cursor are Catalan already and
// the trigger and the words after it still Spanish: the words before are
// asked of the Catalan look-ups, the words after of the Spanish ones.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/rule_words.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zungen/kept_rset.h"
#include "zungen/rows.h"
#include "zungen/run_cache.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_tables.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_a_de.h"
#include "zuntrad/rules_ir_future.h"
#include "zuntrad/rules_object_pronouns.h"
#include "zuntrad/rules_slash.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad/word_rules.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The verb types of a verb whose direct object is a person (option 1) or
// a person as often as a thing (option 2: veure, conèixer): after both, the
// "a" before a person goes.
constexpr std::int64_t kPersonalObjectVerbs[] = {host::VB_GR1 * host::VB_OP1, host::VB_GR1 * host::VB_OP2};

// One analysis of a word as a verb: the reading the analyser gave, or the
// starting values when it recognised none.
struct Reading {
  bool verb = NO;
  std::string persona;
  std::string infinitive;
};

Reading CatalanVerb(std::string_view pal) {
  zungen::ByRef cell;
  Reading r;
  r.verb = TrEsVbVal(pal, cell.a({"", 0, 0, 0, ""}));
  const auto values = cell.Unpack<5>();
  r.persona = values[0].TextOr();
  r.infinitive = values[4].TextOr();
  return r;
}

Reading SpanishVerb(std::string_view pal) {
  zungen::ByRef cell;
  Reading r;
  r.verb = TrEsVb(pal, cell.a({"", 0, 0, 0, ""}));
  const auto values = cell.Unpack<5>();
  r.persona = values[0].TextOr();
  r.infinitive = values[4].TextOr();
  return r;
}

// The reading is a participle (its person code begins with VB_PRT, in
// either letter case).
bool IsParticiple(const Reading& r) {
  return r.verb && host::UCase(host::Left(r.persona, static_cast<long>(host::VB_PRT.size()))) ==
                       host::UCase(host::VB_PRT);
}

// Catalan verbs that take a person or an animal as their object as often as
// a thing, which the dictionary's verb types leave out (hemos perdido al
// gato: hem perdut el gat; adoptaron a una niña: van adoptar una nena;
// persuadió a los socios: va persuadir els socis; multaron a los
// conductores: van multar els conductors; indemnizará a los afectados:
// indemnitzarà els afectats; concienciar a los niños: conscienciar els nens).
constexpr std::string_view kMorePersonalObjectVerbs[] = {
    "acollir",     "adoptar",      "agredir",    "alimentar",  "allotjar",     "assessorar", "atreure",
    "colpejar",    "conscienciar", "criar",      "divertir",   "entrenar",     "entretenir", "homenatjar",
    "identificar", "indemnitzar",  "investigar", "localitzar", "mossegar",     "motivar",    "multar",
    "operar",      "orientar",     "pentinar",   "perdre",     "persuadir",    "premiar",    "representar",
    "sancionar",   "sensibilitzar", "socórrer",  "substituir", "vestir"};
static_assert(std::ranges::is_sorted(kMorePersonalObjectVerbs));

// The Catalan word is a form of a personal-object verb, a participle when
// `participle`.
bool PersonalObjectVerb(std::string_view pal, bool participle) {
  if (const Reading r = CatalanVerb(pal);
      r.verb && host::InList(r.infinitive, kMorePersonalObjectVerbs) && (!participle || IsParticiple(r)))
    return true;
  return std::ranges::any_of(kPersonalObjectVerbs, [&](std::int64_t type) {
    return TrVerTipoVbVal(pal, 0, participle ? host::VB_PRT : "", "", "", participle ? SI : NO,
                          host::VB_GR1_MASK, type, host::TIPOVB_NORMAL) == SI;
  });
}

// The classes of a word before a noun that spells a verb form too which make
// it the noun, as a verb does: la ayuda, su ayuda, gran ayuda, de ayuda
// (and pide ayuda).
constexpr int kNounMarkers[] = {host::PART_ADJ, host::PART_ART, host::PART_DET, host::PART_PREP};

// The Catalan word, which translation took as a noun or an adjective, is
// also a form of a personal-object verb other than its participle, and the
// word before it lets it be the verb (ayuda a Juan, el programa ayuda a los
// usuarios: ajuda the verb; la ayuda a Juan, pide ayuda a Juan: the noun).
bool NounSpellingAPersonalObjectVerb(const std::string& pal, const std::string& before) {
  const zungen::ChosenRows chosen = zungen::DicValRows(pal);
  if (!chosen.found || !zungen::ChosenUnderOneLemma(pal) || zungen::IsVerb(*chosen.rbas)) return NO;
  // The analysis asked with no reading given weighs every verb the word is
  // a form of, not only the lemma translation chose.
  zungen::ByRef cell;
  if (TrEsVbVal(pal, cell.a({"", 0, 0, 0, ""})) != SI) return NO;
  const auto values = cell.Unpack<5>();
  const std::string person = host::UCase(values[0].TextOr());
  const std::int64_t type = values[3].IntOr(0) & host::VB_GR1_MASK;
  if (person.starts_with(host::UCase(host::VB_PRT)) ||
      std::ranges::find(kPersonalObjectVerbs, type) == std::end(kPersonalObjectVerbs))
    return NO;
  if (before.empty()) return SI;
  // A verb before it, as translation read that word or else as any form
  // the word spells (a noun subject is read as translation chose it: el
  // programa ayuda).
  const zungen::ChosenRows before_chosen = zungen::DicValRows(before);
  bool verb_before = before_chosen.found ? zungen::IsVerb(*before_chosen.rbas) : CatalanVerb(before).verb;
  // A verb with its pronouns joined after it (demana-li ajuda al teu germà,
  // demaneu-nos ajuda): the verb is the part before them.
  const std::size_t joint = before.find_first_of("-'");
  if (!verb_before && joint != std::string::npos && joint > 0) verb_before = CatalanVerb(before.substr(0, joint)).verb;
  return !verb_before && std::ranges::find(kNounMarkers, LowClass(TrPartVal(before, 0))) == std::end(kNounMarkers)
             ? SI
             : NO;
}

// Text as written, lower-cased, of the word `k` places from the cursor: the
// window for the trigger and its next neighbours, the word list beyond.
std::string Word(long k) {
  return host::LCase(k >= -1 && k <= 1 ? zungl.paltext(k) : zungen::Palabra(k));
}

// The Catalan dative pronouns and groups that stand for an indirect object
// before its verb.
constexpr std::string_view kDatives[] = {"l'hi", "li", "li'l", "li'ls", "li'n"};
static_assert(std::ranges::is_sorted(kDatives));

// A dative pronoun stands before the verb just before "a" or "al", or before
// its auxiliary: the person after it is the indirect object the pronoun
// doubles, which keeps its "a" (se lo llevó a su madre: l'hi va portar a la
// seva mare; se lo llevó al director: l'hi va portar al director).
bool DativeBeforeVerb() {
  for (long k = -2; k >= -3; --k) {
    const std::string pal = Word(k);
    if (host::InList(pal, kDatives)) return true;
    if (pal == "hi" && (Word(k - 1) == "la" || Word(k - 1) == "les" || Word(k - 1) == "els")) return true;
  }
  return false;
}

// The Catalan accusative pronouns before a verb, and those joined after it.
constexpr std::string_view kAccusativesBefore[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kAccusativesBefore));
constexpr std::string_view kAccusativesAfter[] = {"'l", "'ls", "-la", "-les", "-lo", "-los"};

bool IsAuxiliaryOrModal(const std::string& word) {
  return host::InList(word, zuncorr::kPastAuxiliaries) ||
         host::InList(CatalanVerb(word).infinitive, kCatalanModals);
}

// The verb just before "a" or "al" has its direct object in a weak pronoun,
// before it or its auxiliary or joined after it: the person after is where
// the object goes or whom it is for, and keeps its "a" (lo llevó al médico:
// el va portar al metge; llévalo al médico: porta'l al metge).  Where a
// dative stands there, DativeBeforeVerb answers.
bool AccusativeOnTheVerb() {
  const std::string verb = Word(-1);
  for (const std::string_view after : kAccusativesAfter)
    if (verb.size() > after.size() && verb.ends_with(after)) return CatalanVerb(verb.substr(0, verb.size() - after.size())).verb;
  if (!CatalanVerb(verb).verb) return false;
  for (long k = -2; k >= -3; --k) {
    const std::string pal = Word(k);
    // An elided pronoun stands on the auxiliary (l'ha portat); a noun with
    // its elided article further back is the subject (l'empresa va
    // acomiadar els treballadors).
    if (host::InList(pal, kAccusativesBefore) || (k == -2 && pal.starts_with("l'") && IsAuxiliaryOrModal(pal.substr(2))))
      return true;
    // Only an auxiliary or a modal between (el va portar, el vol portar):
    // a noun that spells a verb form is the subject (el programa ajuda).
    if (k == -3 || !IsAuxiliaryOrModal(pal)) return false;
  }
  return false;
}

// The Spanish nouns of the persons one is taken to, as to a place (te
// llevo al médico: et porto al metge).
constexpr std::string_view kPersonsVisited[] = {
    "abogada",    "abogado",    "dentista",  "fisioterapeuta", "ginecóloga", "ginecólogo", "médica",    "médico",
    "oculista",   "pediatra",   "peluquera", "peluquero",      "psicóloga",  "psicólogo",  "veterinaria",
    "veterinario"};
static_assert(std::ranges::is_sorted(kPersonsVisited));
// The Catalan verbs of taking or sending someone somewhere.
constexpr std::string_view kVerbsOfTakingTo[] = {"acompanyar", "dur", "enviar", "portar"};
static_assert(std::ranges::is_sorted(kVerbsOfTakingTo));
// The Catalan pronouns of the first and second persons, before the verb and
// joined after it.
constexpr std::string_view kFirstAndSecondBefore[] = {"em", "ens", "et", "us", "vos"};
static_assert(std::ranges::is_sorted(kFirstAndSecondBefore));
constexpr std::string_view kFirstAndSecondAfter[] = {"'m", "'ns", "'t", "-me", "-nos", "-te", "-us", "-vos"};

// The verb just before "a" or "al" takes someone somewhere, its object a
// pronoun of the first or second person before it or its auxiliary or
// joined after it, and the noun after the article is a person one is
// taken to as to a place: the a stays (te llevo al médico: et porto al
// metge; nos acompañó al dentista: ens va acompanyar al dentista; te
// acompaño al médico: t'acompanyo al metge, the pronoun elided onto the
// verb).
bool TakenToAPersonVisited() {
  const long noun = Word(0) == "al" ? 1 : 2;
  if (host::LineEndAfter(0) || (noun == 2 && (Word(1) != "la" || host::LineEndAfter(1)))) return false;
  if (!host::InList(Word(noun), kPersonsVisited)) return false;
  const std::string verb = Word(-1);
  if (verb.starts_with("m'") || verb.starts_with("t'"))
    return host::InList(CatalanVerb(verb.substr(2)).infinitive, kVerbsOfTakingTo);
  for (const std::string_view after : kFirstAndSecondAfter)
    if (verb.size() > after.size() && verb.ends_with(after))
      return host::InList(CatalanVerb(verb.substr(0, verb.size() - after.size())).infinitive, kVerbsOfTakingTo);
  if (!host::InList(CatalanVerb(verb).infinitive, kVerbsOfTakingTo)) return false;
  for (long k = -2; k >= -3; --k) {
    const std::string pal = Word(k);
    if (host::InList(pal, kFirstAndSecondBefore) ||
        (k == -2 && (pal.starts_with("m'") || pal.starts_with("t'")) && IsAuxiliaryOrModal(pal.substr(2))))
      return true;
    if (k == -3 || !IsAuxiliaryOrModal(pal)) return false;
  }
  return false;
}

// The Catalan verbs of perception, which take the person seen or heard
// doing something as their object before or after its infinitive.
constexpr std::string_view kPerceptionVerbs[] = {"escoltar", "mirar", "observar", "sentir", "veure"};
static_assert(std::ranges::is_sorted(kPerceptionVerbs));

bool IsInfinitive(const Reading& r) { return r.verb && host::UCase(r.persona) == host::UCase(host::VB_INF); }

// The backward half of the test: a personal-object verb at most three words
// back from `first`, with adverbs, adjectives, determiners or participles
// between.
// The Catalan weak pronouns elided onto a verb that leave its personal
// object to the person after a: the impersonal or reflexive es, me, te (se
// informa a los usuarios: s'informa els usuaris; se ayuda a los pobres:
// s'ajuda els pobres).  An elided l' is the object itself.
constexpr std::string_view kElidedNonObjects[] = {"m'", "s'", "t'"};
static_assert(std::ranges::is_sorted(kElidedNonObjects));

// `pal` without such a pronoun elided onto it.
std::string WithoutElidedNonObject(const std::string& pal) {
  if (pal.size() > 2 && host::InList(pal.substr(0, 2), kElidedNonObjects)) return pal.substr(2);
  return pal;
}

bool VerbBefore(long first = -1) {
  for (long k = first; k >= first - 2; --k) {
    const std::string pal = WithoutElidedNonObject(Word(k)), before = Word(k - 1), after = Word(k + 1);
    // fer fora, throwing someone out, takes its object as a personal-object
    // verb does (va fer fora a l'intrús: va fer fora l'intrús).
    if (pal == "fora" && CatalanVerb(before).verb && CatalanVerb(before).infinitive == "fer") return SI;
    if (PersonalObjectVerb(pal, true)) {
      // ha felicitat a: the participle counts after a form of haver only
      // (é felicitat a is no object), the impersonal's elided s' on it too
      // (se ha avisado a los vecinos: s'ha avisat els veïns).
      const std::size_t elided = before.rfind('\'');
      const Reading aux = CatalanVerb(elided == std::string::npos ? before : before.substr(elided + 1));
      return aux.verb && aux.infinitive == "haver";
    }
    if (PersonalObjectVerb(pal, false) || NounSpellingAPersonalObjectVerb(pal, before)) return SI;
    // An infinitive after de, which elides onto it, after a verb of
    // obligation or the like (hauran d'avisar a la policia: hauran d'avisar
    // la policia; va tractar d'ajudar a la seva mare): the infinitive is the
    // verb.
    if (pal.starts_with("d'")) {
      const std::string infinitive = pal.substr(2);
      return IsInfinitive(CatalanVerb(infinitive)) && PersonalObjectVerb(infinitive, false);
    }
    // An infinitive after a verb of perception: the person after is that
    // verb's object, the one seen doing it (vio pasar a la gente: va veure
    // passar la gent; oí llegar a los niños: vaig sentir arribar els nens).
    if (k == -1 && IsInfinitive(CatalanVerb(pal)) && host::InList(CatalanVerb(before).infinitive, kPerceptionVerbs))
      return SI;
    // Each word is judged by its own analysis: a participle of another verb
    // is passed over, and what the analysis of one word found says nothing
    // of the next.
    const Reading reading = CatalanVerb(pal);
    const int part = LowClass(TrPartValSubsAdj(pal, before, after, 0));
    if (!IsParticiple(reading) && part != host::PART_ADV && part != host::PART_ADJ && part != host::PART_DET)
      return NO;
  }
  return NO;
}

// The class of the Spanish word `k` places on, lower-cased as `pal`, with its
// neighbours.  The dictionary keeps a name with its capital (Juan, María):
// a word written with capitals is a name when the dictionary holds it so,
// even where its small letters spell a noun too (María, Marta: maría,
// marta); otherwise the lower-case look-up answers.
int SpanishClass(long k, const std::string& pal, const std::string& before, const std::string& after) {
  const std::string written = k == 1 ? zungl.paltext(1) : zungen::Palabra(k);
  if (written != pal) {
    const int as_written = TrPartSubsAdj(written, before, after, 0).part;
    if ((as_written & 255) == host::PART_NOMPR) return as_written;
  }
  return TrPartSubsAdj(pal, before, after, 0).part;
}

// The Spanish indefinite pronouns of a person: the object of a verb of a
// person right after its a (vi a alguien: vaig veure algú; no conozco a
// nadie: no conec ningú; no veo a ninguno: no veig cap; llamé a cada uno:
// vaig trucar cadascun), and the relatives of whoever it is (expulsará a
// quien no pague: expulsarà qui no pagui; ayuda a quienes lo necesitan:
// ajuda els qui ho necessiten).
constexpr std::string_view kPersonPronouns[] = {"alguien", "alguna",  "algunas", "alguno",  "algunos", "cada",
                                                "nadie",   "ninguna", "ninguno", "quien",   "quienes", "uno"};
static_assert(std::ranges::is_sorted(kPersonPronouns));

// The Spanish words that end a noun phrase after an adjective: the
// prepositions and conjunctions that may follow it (condenó al acusado a
// tres años: va condemnar l'acusat a tres anys).
constexpr std::string_view kAfterAPhrase[] = {"a",  "al",   "con",  "de",  "desde", "en", "hasta", "ni",
                                              "o",  "para", "por",  "que", "sin",   "y"};
static_assert(std::ranges::is_sorted(kAfterAPhrase));

// The articles that may follow the trigger a.
constexpr std::string_view kArticlesAfterA[] = {"la", "las", "los"};
static_assert(std::ranges::is_sorted(kArticlesAfterA));

// The adjective or participle `k` places on stands alone after the article
// of the trigger (al, a la, a los, a las) and ends its phrase: it names the
// person it describes (condenó al acusado: va condemnar l'acusat; ayudaron a
// los heridos: van ajudar els ferits).

bool PersonNamedByItsAdjective(long k) {
  const bool after_article = (k == 1 && Word(0) == "al") ||
                             (k == 2 && Word(0) == "a" && host::InList(Word(1), kArticlesAfterA));
  if (!after_article) return false;
  if (host::LineEndAfter(k)) return true;
  const std::string next = Word(k + 1);
  if (next.empty() || host::InList(next, kAfterAPhrase)) return true;
  // A punctuation mark closes the phrase; a letter or a figure goes on with it.
  const unsigned char first = static_cast<unsigned char>(next[0]);
  return !(std::isalnum(first) != 0 || first >= 0xC0);
}

// The Spanish nouns of a body of people, which a verb of a person takes as
// its object as it takes a person (animó al equipo: va animar l'equip;
// saludó al público: va saludar el públic; evacuaron a la población: van
// evacuar la població; ganaron al colista, the team at the bottom: van
// guanyar el cuer).
constexpr std::string_view kBodiesOfPeople[] = {
    "afición",   "alumnado",    "ciudadanía", "colista",     "colistas",  "comité",      "equipo",
    "equipos",   "familia",     "familias",   "gobierno",    "grupo",     "grupos",      "jurado",
    "plantilla", "plantillas",  "población",  "prensa",      "profesorado", "pueblo",    "público",
    "selección", "sindicato",   "sindicatos", "tripulación", "vecindario",
};
static_assert(std::ranges::is_sorted(kBodiesOfPeople));

// The Spanish nouns of a person whose Catalan word names a thing too, so
// that its lemma is classed as no person (jefe: cap, also the head): a verb
// of a person takes them as it takes a person (avisó a su jefe: va avisar
// el seu cap).
constexpr std::string_view kPersonsOfAThingsWord[] = {"jefa", "jefas", "jefe", "jefes"};
static_assert(std::ranges::is_sorted(kPersonsOfAThingsWord));

// The forward half: a person noun or a proper noun at most four words on,
// with articles, determiners, adjectives or participles between, or an
// indefinite pronoun of a person right after the trigger.  A count with
// más de or menos de before the phrase is read past (vacunar a más de diez
// mil personas: vacunar més de deu mil persones), and so is a noun that
// counts, with its de (reunió a cientos de personas: va reunir centenars de
// persones; a un centenar de vecinos: un centenar de veïns).
bool PersonAfter(long first = 1) {
  if ((Word(first) == "más" || Word(first) == "menos") && Word(first + 1) == "de" && !host::LineEndAfter(first) &&
      !host::LineEndAfter(first + 1))
    first += 2;
  if (host::InList(Word(first), kPersonPronouns)) return SI;
  // todo el mundo, everybody, which Catalan says tothom (conocen a todo el
  // mundo: coneixen tothom; invitó a todo el mundo: va convidar tothom).
  if (Word(first) == "todo" && Word(first + 1) == "el" && Word(first + 2) == "mundo" && !host::LineEndAfter(first) &&
      !host::LineEndAfter(first + 1))
    return SI;
  // los demás, las demás: the other people (avisad a los demás: aviseu els
  // altres); lo demás is the rest of things.
  if (host::InList(Word(first), kArticlesAfterA) && Word(first + 1) == "demás" && !host::LineEndAfter(first))
    return SI;
  // al holds the article (al antiguo maestro: l'antic mestre).
  bool after_determiner = Word(first - 1) == "al";
  for (long k = first, last = first + 3; k <= last; ++k) {
    const std::string pal = Word(k), before = Word(k - 1), after = Word(k + 1);
    if (host::InList(pal, kBodiesOfPeople) || host::InList(pal, kPersonsOfAThingsWord)) return SI;
    if (after == "de" && host::InList(pal, kSpanishCountingNouns) && !host::LineEndAfter(k) && !host::LineEndAfter(k + 1)) {
      ++k;
      last += 2;
      continue;
    }
    const Reading reading = SpanishVerb(pal);
    const int part = SpanishClass(k, pal, before, after);
    if (part == host::PART_SUBSPERS || (part & 255) == host::PART_NOMPR) return SI;
    const int low = part & 255;
    // A noun of a place, which keeps its a, is that place even where it
    // also spells a participle (se traslada a la avenida: es trasllada a
    // l'avinguda, not the participle of avenir).
    if (part == host::PART_SUBSPREPA) return NO;
    if ((IsParticiple(reading) || low == host::PART_ADJ || low == host::PART_SUBSADJ) && PersonNamedByItsAdjective(k))
      return SI;
    // A word that is a noun and an adjective, after a determiner, is the
    // adjective before the noun the phrase goes on to (a mi antiguo maestro:
    // el meu antic mestre; a mi viejo amigo: el meu vell amic).
    const bool adjective_before_noun =
        after_determiner && (low == host::PART_SUBS || low == host::PART_SUBSADJ) &&
        LowClass(TrPart(pal, 0)) == host::PART_SUBSADJ;
    const bool article = zungen::InStr(":el:la:los:las:", ":" + pal + ":") != 0;
    after_determiner = low == host::PART_DET || article;
    if (!IsParticiple(reading) && low != host::PART_DET && low != host::PART_ADJ && !adjective_before_noun && !article)
      return NO;
  }
  return NO;
}

// The words after the trigger are a noun phrase, articles, determiners and
// adjectives about at least one noun, and then "a" and an infinitive: the
// phrase is the object of a verb that sends it on to do something, whatever
// it names (obliga a las empresas a pagar: obliga les empreses a pagar;
// animó a su equipo a luchar: va animar el seu equip a lluitar).  A noun
// may take a complement with de, which may count with más or menos
// (obliga a las empresas de más de cincuenta trabajadores a publicar:
// obliga les empreses de més de cinquanta treballadors a publicar).
bool ObjectBeforeAnInfinitive() {
  bool noun = false;
  for (long k = 1; k <= 9; ++k) {
    if (host::LineEndAfter(k - 1)) return NO;
    const std::string pal = Word(k);
    if (pal == "a") return noun && !host::LineEndAfter(k) && SpanishVerb(Word(k + 1)).persona == host::VB_INF;
    if (noun && (pal == "de" || pal == "del")) continue;
    if ((pal == "más" || pal == "menos") && Word(k - 1) == "de") continue;
    const int part = SpanishClass(k, pal, Word(k - 1), Word(k + 1));
    const int low = part & 255;
    if (low == host::PART_SUBS) {
      noun = true;
      continue;
    }
    if (low != host::PART_ART && low != host::PART_DET && low != host::PART_ADJ && low != host::PART_SUBSADJ)
      return NO;
  }
  return NO;
}

// The Catalan word `k` places back translates a Spanish word that is no
// verb form: the noun mañana is matí, which spells the simple past of
// matar too (de la mañana a ocho: del matí a les vuit).  A word the
// translation added has no Spanish word and says nothing.
bool TranslatesNoVerb(long k) {
  const std::string source = host::LCase(zungen::PalabraOri(k));
  zungen::ByRef reading;
  return !source.empty() && TrEsVb(source, reading.a({"", 0, 0, 0, ""})) == NO;
}

// The Spanish strong pronouns, which keep their a after any verb (te echo
// de menos a ti: et trobo a faltar a tu).
constexpr std::string_view kStrongPronouns[] = {
    "ella", "ellas", "ellos", "mí", "nosotras", "nosotros", "ti", "usted", "ustedes", "vosotras", "vosotros", "él",
};
static_assert(std::ranges::is_sorted(kStrongPronouns));

// The idioms ending in "a" and a noun whose object takes no a, a person's
// neither: trobar a faltar, which echar de menos and echar en falta became
// (echo de menos a mi madre: trobo a faltar la meva mare; al perro: el
// gos), and donar a llum, of dar a luz (dio a luz a una niña: va donar a
// llum una nena); the last Catalan word with the Spanish words it renders.
struct IdiomWithObject {
  std::string_view last;
  std::array<std::string_view, 2> sources;
};
constexpr IdiomWithObject kIdiomsWithObject[] = {
    {"faltar", {"falta", "menos"}},
    {"llum", {"luz", "luz"}},
};
static_assert(std::ranges::is_sorted(kIdiomsWithObject, {}, &IdiomWithObject::last));

// One of those idioms just before the trigger, whose object is not a
// strong pronoun.  A set phrase of the past writes four words over three
// (echaron de menos: van trobar a faltar; dio a luz: va donar a llum), and
// its last word, which it added, has no source word: the source is then
// read on the word before it.
bool MissingBefore() {
  if (zungl.paldic(-2) != "a") return NO;
  const auto row = std::ranges::find(kIdiomsWithObject, zungl.paldic(-1), &IdiomWithObject::last);
  if (row == std::end(kIdiomsWithObject)) return NO;
  if (std::ranges::binary_search(kStrongPronouns, zungl.paldic(1))) return NO;
  std::string source = host::LCase(zungen::PalabraOri(-1));
  if (source.empty()) source = host::LCase(zungen::PalabraOri(-2));
  return source == row->sources[0] || source == row->sources[1];
}

// The contractions of a preposition with the article, which open a noun
// phrase as the article does.
constexpr std::string_view kContractions[] = {"al", "als", "del", "dels", "pel", "pels"};
static_assert(std::ranges::is_sorted(kContractions));

// The Catalan word `k` places back, on the trigger's line, is an article, a
// determiner or a contraction with the article: a form of a verb after it
// is the noun it spells (li va fer una abraçada a, the participle of
// abraçar; un abrazo spells abrazar's first person too; va acostar al ferit
// al cotxe, the participle of ferir).
bool ArticleOrDeterminer(long k) {
  for (long j = k; j < 0; ++j)
    if (host::LineEndAfter(j)) return NO;
  if (host::InList(zungl.paldic(k), kContractions)) return SI;
  const int part = LowClass(TrPartVal(zungl.paldic(k), 0));
  return part == host::PART_ART || part == host::PART_DET;
}

// A Catalan verb of rule class "v1" just before the trigger, or two words
// before with an adverb between (estima molt a, estima sincerament a), or
// dejar three before with sense and a bare noun between, what the object
// is left without (dejó sin trabajo a miles de personas: va deixar sense
// feina milers de persones), or the idiom trobar a faltar.
bool V1VerbBefore() {
  if (MissingBefore()) return SI;
  if (TrVerTipoVbValTabla(zungl.paldic(-1), "v1") == SI) return !TranslatesNoVerb(-1) && !ArticleOrDeterminer(-2);
  if (zungl.paldic(-2) == "sense" && !host::LineEndBetween(-3, 0) &&
      LowClass(TrPartVal(zungl.paldic(-1), 0)) == host::PART_SUBS) {
    zungen::ByRef reading;
    if (TrEsVb(host::LCase(zungen::PalabraOri(-3)), reading.a({"", 0, 0, 0, ""})) == SI &&
        reading.Unpack<5>()[4].TextOr() == "dejar")
      return SI;
  }
  if (TrVerTipoVbValTabla(zungl.paldic(-2), "v1") != SI || TranslatesNoVerb(-2)) return NO;
  return TrPartVal(zungl.paldic(-1), 0).part == host::PART_ADV || host::Right(zungl.paldic(-1), 4) == "ment";
}

// The trigger goes; the cursor goes back onto the word before it, which is
// translated already.
void DropTrigger() {
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zungen::DamePalabra(-1);
  BackOnTranslatedWord();
}

// Class of the Catalan word `k` places back (1 or 2) with its neighbours;
// for the word two back, the word three back is `third` as given.
int ClassBefore1() { return TrPartValSubsAdj(zungl.paldic(-1), zungl.paldic(-2), zungl.paldic(0), 0).part; }
int ClassBefore2(std::string_view third) {
  return TrPartValSubsAdj(zungl.paldic(-2), third, zungl.paldic(-1), 0).part;
}

bool IsPerson(int part) { return part == host::PART_NOMPR || part == host::PART_SUBSPERS; }

// The word `k` places back is a name, written with its capital: names are
// left as written, and the dictionary keeps them with their capital, which
// the look-ups of the dictionary form (lower case) miss.
bool IsName(long k) {
  const std::string& written = zungl.paltext(k);
  return written != host::LCase(written) && LowClass(TrPartVal(written, 0)) == host::PART_NOMPR;
}

// The masculine and the feminine of one number of a noun.
struct GenderPair {
  int masculine, feminine;
};
constexpr GenderPair kGenderPairs[] = {{host::FLX_MSIN, host::FLX_FSIN}, {host::FLX_MPLU, host::FLX_FPLU}};

// The Catalan form `word` is a form of a noun whose masculine and feminine
// of its number are spelt apart (dependent, dependenta; amic, amiga; not
// estudiant, of one form for both), whatever the word's first reading (the
// adjective dependent): a noun of a person, or of an animal, which the rules
// of a person take as one.
bool NounWithGendersSpeltApart(std::string_view word) {
  zungen::KeptRSet kept_forms("NounWithGendersSpeltApart forms", zungl.bd_metaflex_Veu);
  zungen::RSet& forms = *kept_forms;
  zungen::KeptRSet kept_lemmas("NounWithGendersSpeltApart lemmas", zungl.bd_metabas_IdMeta);
  zungen::RSet& lemmas = *kept_lemmas;
  zungen::KeptRSet kept_inflections("NounWithGendersSpeltApart inflections", zungl.bd_metaflex_IdMetaFlex);
  zungen::RSet& inflections = *kept_inflections;
  for (forms.Seek({word}); Found(forms) && !forms.eof && zungen::TextIs(forms, "Veu", word); forms.MoveNext()) {
    const host::Value lemma = forms("IdMeta");
    lemmas.Seek({lemma});
    if (!Found(lemmas) || (Int(lemmas, "Part") & 255) != host::PART_SUBS) continue;
    const int flexio = static_cast<int>(Int(forms, "Flexio"));
    const auto pair = std::ranges::find_if(
        kGenderPairs, [flexio](const GenderPair& p) { return p.masculine == flexio || p.feminine == flexio; });
    if (pair == std::end(kGenderPairs)) continue;
    const int other = flexio == pair->masculine ? pair->feminine : pair->masculine;
    inflections.Seek({lemma, other});
    if (Found(inflections) && inflections("IdMeta") == lemma && Int(inflections, "Flexio") == other &&
        !zungen::TextIs(inflections, "Veu", word))
      return true;
  }
  return false;
}

// The Catalan word `k` places back is a noun of a person that is an
// adjective too, or a noun whose genders are spelt apart, after an article,
// a determiner or a possessive: the noun, which the reading of the word by
// its neighbours misses where the possessive, or the Spanish word after it,
// spells a Catalan noun as well (el seu germà, al que; el amigo con el que:
// con, a cone), or where the word's first reading is an adjective (el
// dependiente con el que: el dependent amb qui).
bool PersonAfterADeterminer(long k) {
  const PartFlexio reading = TrPartVal(zungl.paldic(k), 0);
  const bool noun_or_adjective = reading.part == host::PART_SADJPERS;
  // The first reading of any other noun of a person is a noun or an
  // adjective.
  const int part = LowClass(reading);
  if (!noun_or_adjective && part != host::PART_SUBS && part != host::PART_ADJ && part != host::PART_SUBSADJ)
    return false;
  bool after_determiner = host::LCase(zungl.paltext(k)).starts_with("l'");  // the article elided onto it
  if (!after_determiner) {
    const std::string before = Word(k - 1);
    after_determiner = host::InList(before, zuncorr::kPosesivos) || TrEsArtDetVal(before) ||
                       LowClass(TrPartVal(before, 0)) == host::PART_DET;
  }
  return after_determiner && (noun_or_adjective || NounWithGendersSpeltApart(zungl.paldic(k)));
}

// A person just before, or before a comma or a parenthesis: el niño, a
// quien; Juan (a quien ...); su hermano, al que.
bool PersonBefore(int before1, int before2) {
  const bool comma = zungl.paltext(-1) == "," || zungl.paltext(-1) == "(";
  return IsPerson(before1) || IsName(-1) || PersonAfterADeterminer(-1) ||
         (comma && (IsPerson(before2) || IsName(-2) || PersonAfterADeterminer(-2)));
}

// A second object joined by i or o to a person that a personal-object verb
// took without its a (vi a mi tía y a mi primo: vaig veure la meva tia i
// el meu cosí; ayudó a Juan y a María: va ajudar Juan i María): the person
// just before the conjunction has at most three articles, determiners or
// adjectives between it and the verb, on the trigger's line.  A kept a
// before the first person (dio un regalo a su madre y a su padre) is none
// of those words, and the a of the second stays too.
bool CoordinatedPersonalObject() {
  const std::string conjunction = Word(-1);
  if ((conjunction != "i" && conjunction != "o") || host::LineEndAfter(-2)) return NO;
  // el seu germà i la seva mare
  if (!IsPerson(ClassBefore2(Word(-3))) && !IsName(-2) && !PersonAfterADeterminer(-2)) return NO;
  for (long k = -3; k >= -6; --k) {
    if (host::LineEndAfter(k)) return NO;
    const std::string pal = Word(k);
    if (PersonalObjectVerb(pal, false) || TrVerTipoVbValTabla(pal, "v1") == SI) return SI;
    if (PersonalObjectVerb(pal, true)) return CatalanVerb(Word(k - 1)).infinitive == "haver";
    // A possessive counts as the determiner it is, though seu spells the
    // noun of a see too (va ajudar el seu pare i els veïns).
    const int part = LowClass(TrPartVal(pal, 0));
    if (part != host::PART_ART && part != host::PART_DET && part != host::PART_ADJ &&
        !host::InList(pal, zuncorr::kPosesivos))
      return NO;
  }
  return NO;
}

// The word just before spells a verb form (espera, fuerza) and has no
// article, determiner, adjective or preposition before it, nor an article
// or de elided onto it: it is the verb, whose "a que" opens a clause (espera
// a que termine: espera que acabi; s'espera a que terminen), not a noun
// with a relative after it (la espera a que ...).  Such a clause has a
// finite verb: an infinitive after que, or after the article and que, makes
// it a relative (tasa a la que transferir: taxa a què transferir).
bool VerbSpelledJustBefore() {
  if (!CatalanVerb(zungl.paldic(-1)).verb) return false;
  for (long k = 2; k <= 3; ++k)
    if (host::UCase(SpanishVerb(host::LCase(zungen::PalabraEnLista(k))).persona) == host::VB_INF) return false;
  const std::string& written = zungl.paltext(-1);
  if (const std::size_t apostrophe = written.find('\''); apostrophe != std::string::npos) {
    const std::string prefix = host::LCase(written.substr(0, apostrophe + 1));
    return prefix != "l'" && prefix != "d'";
  }
  return std::ranges::find(kNounMarkers, LowClass(TrPartVal(zungl.paldic(-2), 0))) == std::end(kNounMarkers);
}

// The Catalan nouns of a span of time one waits for (esperi uns segons).
constexpr std::string_view kWaitedSpans[] = {"dies",   "estona", "hores",   "minut",   "minuts",
                                             "moment", "segon",  "segons", "setmanes"};
static_assert(std::ranges::is_sorted(kWaitedSpans));

// The noun just before is a span of time after a form of esperar, with at
// most a figure or determiner between: the clause with "a que" is what one
// waits for (espere unos segundos a que se apague: esperi uns segons que
// s'apagui), no relative of the span.
bool SpanWaitedJustBefore() {
  if (!host::InList(Word(-1), kWaitedSpans) || host::LineEndAfter(-2)) return false;
  for (long k = -2; k >= -3; --k)
    if (CatalanVerb(Word(k)).infinitive == "esperar") return true;
  return false;
}

// A noun or a determiner just before: la casa a la que, aquella a la que.
bool ThingBefore() {
  if (VerbSpelledJustBefore() || SpanWaitedJustBefore()) return false;
  return (ClassBefore1() & 255) == host::PART_SUBS || LowClass(TrPartVal(zungl.paldic(-1), 0)) == host::PART_DET;
}

// A noun or determiner and an adjective before: la casa vella a la que.
bool ThingAndAdjectiveBefore() {
  const int before2 = ClassBefore2(zungen::Palabra(-3)) & 255;
  const int adjective = LowClass(TrPartVal(zungl.paldic(-1), 0));
  return (before2 == host::PART_SUBS || LowClass(TrPartVal(zungl.paldic(-2), 0)) == host::PART_DET) &&
         (adjective == host::PART_ADJ || adjective == host::PART_SUBSADJ);
}

bool ArticleAndQue() { return TrEsArtDet(zungl.paldic(1)) == SI && zungl.paldic(2) == "que"; }

// The article after "a" goes and "que" becomes `relative`, in the letter case
// of "que"; the cursor ends on it.
void DropArticleWriteRelative(std::string_view relative) {
  zungen::DamePalabra(1);
  zungen::ModificaPalabra("", host::MODO_BORRAR);
  zuncorr::CoInfCompl();
  WriteCurrent(relative);
}

// "que" just after the cursor becomes `relative` in its letter case.
void WriteRelativeAfter(std::string_view relative) {
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  WriteCurrent(relative);
}

// The Spanish words that may stand between a relative and its verb.
constexpr std::string_view kBeforeRelativeVerb[] = {"no", "nunca", "ya"};
static_assert(std::ranges::is_sorted(kBeforeRelativeVerb));

// The relative clause whose first word stands `at` places on has a verb
// (after "no" and the like) whose Catalan takes the person as its direct
// object, which Catalan sets no "a" before (la persona a la que vi: la
// persona que vaig veure; a quien ayudé: que vaig ajudar), but for llamar,
// a call to the person (CalledByARelative).  A weak pronoun
// before the verb is an object of its own (a la que le di el libro: a qui
// vaig donar el llibre), and a verb before a noun phrase has that as its
// object.  The clause ends at the line end (the next line is another
// message).
bool DirectObjectRelative(long at) {
  long k = at;
  while (host::InListLowered(zungen::PalabraEnLista(k), kBeforeRelativeVerb)) ++k;
  for (long j = 0; j < k; ++j)
    if (host::LineEndAfter(j)) return false;
  const std::string verb = host::LCase(zungen::PalabraEnLista(k));
  if (!TrVerTipoVbCas(verb, 0, "", "", "", NO, 0, 0, host::TIPOVB_NORMAL)) return false;
  // The person one calls is the one a call by telephone is made to, trucar
  // a (el fontanero al que llamamos: el lampista a qui vam trucar), unless
  // a name after the verb is the one the person is called by (al que
  // llamamos Pepe: que anomenem Pepe).
  if (SpanishVerb(verb).infinitive == "llamar") {
    const std::string next(zungen::PalabraEnLista(k + 1));
    if (host::LineEndAfter(k) || next == host::LCase(next)) return false;
  }
  return LeIsDirectObjectOf(verb, host::LCase(zungen::Palabra(k + 1)), host::LCase(zungen::Palabra(k + 2)),
                            host::LCase(zungen::PalabraEnLista(k + 3)));
}

// The relative of a person's direct object: "a", and the article after it
// when `article`, go, and the relative (que, quien) is que; the cursor ends
// on it.
void DirectObjectQue(bool article) {
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // a
  zuncorr::CoInfCompl();
  if (article) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zuncorr::CoInfCompl();
  }
  WriteCurrent("que");
}

// The Spanish relatives of a person after "a" that need no article.
constexpr std::string_view kPersonRelatives[] = {"quien", "quienes"};
static_assert(std::ranges::is_sorted(kPersonRelatives));

// "a" and "que" with the relative reading; NO when none applies.
bool RelativeAfterA() {
  const bool person_before = PersonJustBefore();
  if (person_before && host::InList(zungl.paldic(1), kPersonRelatives) && DirectObjectRelative(2)) {
    DirectObjectQue(false);  // a quien ayudé -> que vaig ajudar
    return SI;
  }
  if (ArticleAndQue()) {
    if (person_before && DirectObjectRelative(3)) {
      DirectObjectQue(true);  // a la que vi -> que vaig veure
      return SI;
    }
    if (person_before) {
      DropArticleWriteRelative("qui");
      return SI;
    }
    if (ThingBefore() || ThingAndAdjectiveBefore()) {
      DropArticleWriteRelative("què");
      return SI;
    }
  }
  if (zungl.paldic(1) != "que") return NO;
  // a que se refiere, a que me refiero: a verb that governs "a".  After a
  // verb, or the span it waits, the clause is that verb's (esperó a que
  // llegara: va esperar que arribés; contribuye a que lleguen: contribueix
  // que arribin).
  const bool governs_a = zungen::VerReglaVbOriId(zungl.paldic(2), "cs1") ||
                         ((LowClass(TrPart(zungl.paldic(2), 0)) == host::PART_PRFEBLE) &&
                          zungen::VerReglaVbOriId(zungen::Palabra(3), "cs1"));
  if ((governs_a && !VerbSpelledJustBefore() && !SpanWaitedJustBefore()) || ThingBefore() ||
      ((ClassBefore2(zungen::Palabra(-3)) & 255) == host::PART_SUBS && (ClassBefore1() & 255) == host::PART_ADJ)) {
    WriteRelativeAfter("què");
    return SI;
  }
  return NO;
}

}  // namespace

namespace {

// The Spanish weak pronouns of a direct object.
constexpr std::string_view kSpanishDirectObjects[] = {"la", "las", "lo", "los", "me", "nos", "os", "te"};
static_assert(std::ranges::is_sorted(kSpanishDirectObjects));

// The Spanish verb before the trigger, the first source word back, has a
// weak pronoun of a direct object just before it: the verb has its object
// already, and a noun phrase after a and before a and an infinitive is
// where it goes (me llevaba al río a pescar: em portava al riu a pescar).
bool ObjectPronounBeforeTheVerb() {
  bool verb = false;  // the verb's source word has been passed
  for (long k = -1; k >= -4 && !host::LineEndAfter(k); --k) {
    const std::string source = zungen::PalabraOri(k);
    if (source.empty()) continue;  // a word the translation added (va of va portar)
    if (verb) return host::InListLowered(source, kSpanishDirectObjects);
    verb = true;
  }
  return false;
}

}  // namespace

// The Catalan prepositions of a means, and their contractions, whose phrase
// may stand between a verb and its personal object (avisó por la radio a sus
// compañeros: va avisar per la ràdio els seus companys).
constexpr std::string_view kMeansPrepositions[] = {"amb", "pel", "pels", "per"};
static_assert(std::ranges::is_sorted(kMeansPrepositions));

// The words just before the trigger, on its line, are such a phrase, a
// preposition and a noun with at most an article or a determiner between:
// the place of the word before the preposition, 0 otherwise.  No weak
// pronoun stands on or just before the verb there, which may be the verb's
// object or a dative that keeps the a (els va avisar per la ràdio a tots).
long BeforeMeansPhrase() {
  if (host::LineEndAfter(-1) || LowClass(TrPartVal(Word(-1), 0)) != host::PART_SUBS) return 0;
  long preposition = -2;
  if (!host::InList(Word(-2), kMeansPrepositions)) {
    const int part = LowClass(TrPartVal(Word(-2), 0));
    if (part != host::PART_ART && part != host::PART_DET) return 0;
    preposition = -3;
  }
  const std::string prep = Word(preposition);
  if (!host::InList(prep, kMeansPrepositions) || (preposition == -3 && (prep == "pel" || prep == "pels"))) return 0;
  for (long k = preposition - 1; k >= preposition - 3; --k) {
    if (host::LineEndAfter(k)) break;  // the line opens with the verb or its auxiliary
    const std::string pal = Word(k);
    if (host::InList(pal, kDatives) || host::InList(pal, kAccusativesBefore) || pal == "hi" || pal == "els" ||
        pal.starts_with("l'") || pal.find_first_of("-'") != std::string::npos)
      return 0;
  }
  return preposition - 1;
}

bool TrReCDPers() {
  if (VerbBefore() && (PersonAfter() || (ObjectBeforeAnInfinitive() && !ObjectPronounBeforeTheVerb()))) return SI;
  const long verb = BeforeMeansPhrase();
  return verb != 0 && VerbBefore(verb) && PersonAfter();
}

bool PersonFrom(long first) { return PersonAfter(first) == SI; }

// An adjective after the person stands between it and the relative too (un
// vecino amable con el que hablo: un veí amable amb qui parlo).
// The Catalan articles a complement through de may open with.
constexpr std::string_view kComplementArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kComplementArticles));

// The noun just before is no person's, but the complement through de of a
// noun of a person before it, on the line, which the relative after is of
// (un compañero de la universidad al que no veía: un company de la
// universitat que no veia).
bool PersonBeforeAComplement() {
  const int before1 = ClassBefore1();
  if ((before1 & 255) != host::PART_SUBS || IsPerson(before1) || IsName(-1) || host::LineEndAfter(-2)) return false;
  long k = -2;
  if (!host::LCase(zungl.paltext(-1)).starts_with("d'")) {
    if (host::InList(Word(k), kComplementArticles) && !host::LineEndAfter(k - 1)) --k;
    const std::string of = Word(k);
    if (of != "de" && of != "del" && of != "dels") return false;
    if (host::LineEndAfter(k - 1)) return false;
    --k;
  }
  const std::string noun = Word(k);
  if (noun.empty()) return false;
  const std::string determiner = Word(k - 1);
  if (IsPerson(TrPartValSubsAdj(noun, determiner, Word(k + 1), 0).part)) return true;
  // A noun of a person that is an adjective too, or whose genders are spelt
  // apart, after its determiner.
  const int part = TrPartVal(noun, 0).part;
  const bool after_determiner = noun.starts_with("l'") || host::InList(determiner, zuncorr::kPosesivos) ||
                                TrEsArtDetVal(determiner) || LowClass(TrPartVal(determiner, 0)) == host::PART_DET;
  return after_determiner &&
         (part == host::PART_SADJPERS || NounWithGendersSpeltApart(noun.starts_with("l'") ? noun.substr(2) : noun));
}

bool PersonJustBefore() {
  const int before1 = ClassBefore1();
  const int before2 = ClassBefore2(host::LCase(zungen::PalabraEnLista(-3)));
  if (PersonBefore(before1, before2) || PersonBeforeAComplement()) return true;
  return (before1 & 255) == host::PART_ADJ && !host::LineEndAfter(-2) &&
         (IsPerson(before2) || IsName(-2) || PersonAfterADeterminer(-2));
}

// The word after the trigger is written with an initial capital and only
// it, and its small letters are no place name: after a person the verb took
// without its a, a name the dictionary does not hold as one (vi a Rosa y a
// Blanca: vaig veure Rosa i Blanca; not a Madrid).
bool CapitalisedAfter() {
  return zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_PRIMERAMAYUS && zungl.paltext(1).size() > 1 &&
         LowClass(TrPart(zungl.paldic(1), 0)) != host::PART_TOP;
}

// The Catalan verbs of a contest, whose object a city's name with a capital
// names as the team of that city (ganó al Sevilla: va guanyar el Sevilla;
// eliminó al Valencia: va eliminar el València), where after other verbs a
// before a place is where one goes (llevó al Cairo: va portar al Caire).
constexpr std::string_view kVerbsOfAContest[] = {"derrotar", "eliminar", "guanyar", "vèncer"};
static_assert(std::ranges::is_sorted(kVerbsOfAContest));

// The word before the trigger is a form of a verb of kVerbsOfAContest.
bool AfterAContest() {
  const Reading verb = CatalanVerb(zungl.paldic(-1));
  return verb.verb && host::InList(verb.infinitive, kVerbsOfAContest) && !host::LineEndAfter(0);
}

// The trigger stands after a verb of kVerbsOfAContest, and the word after
// it is written with an initial capital: the name of the rival it beat, a
// place's or a person's, or a word the dictionary holds as a common noun too
// (Valencia, also the valence).
bool RivalAfterAContest() {
  if (!AfterAContest()) return NO;
  return zuncorr::VerMayuscula(zungl.paltext(1)) == host::TL_PRIMERAMAYUS && zungl.paltext(1).size() > 1;
}

// The word `k` places from the cursor is a dative before the verb: li, or
// els where it translates the Spanish les, the dative of the plural (les
// ganó a todos: els va guanyar).
bool DativeAt(long k) {
  return Word(k) == "li" || (Word(k) == "els" && host::EqualIgnoringCase(zungen::PalabraOri(k), "les"));
}

// A dative of DativeAt stands before the verb or its auxiliary.
bool RivalDativeBeforeVerb() { return DativeAt(-2) || DativeAt(-3); }

// The dative li or els before a verb of kVerbsOfAContest doubles the rival
// after a or al, a name or a person, whom Catalan makes the verb's object
// with no pronoun (le ganó al Sevilla: va guanyar el Sevilla; le ganó a su
// hermano: va guanyar el seu germà; les ganó a todos los rivales: va
// guanyar tots els rivals).  The pronoun goes, the word after it taking its
// capital, and the cursor comes back to the trigger.
bool DropDativeOfARival() {
  if (!RivalAfterAContest() && !(AfterAContest() && PersonAfter())) return false;
  for (long k = -2; k >= -3; --k) {
    if (!DativeAt(k)) continue;
    const bool capital = zuncorr::VerMayuscula(zungen::Palabra(k)) == host::TL_PRIMERAMAYUS;
    zungen::DamePalabra(k);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // onto the word after li
    zuncorr::CoInfCompl();
    if (capital) zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungen::Palabra(0), host::TL_PRIMERAMAYUS), host::MODO_MODIFICAR);
    zungen::DamePalabra(-k - 1);
    zuncorr::CoInfCompl();
    return true;
  }
  return false;
}


// The Catalan verb just before "a" takes no one somewhere: a verb of taking
// someone somewhere has a place after its a (le llevó al médico: el va
// portar al metge).
bool VerbTakenToNowhere() {
  const Reading verb = CatalanVerb(zungl.paldic(-1));
  return verb.verb && !host::InList(verb.infinitive, kVerbsOfTakingTo);
}

// The accusative elided onto the verb before "a" (le quiero a mi hermano:
// l'estimo), or onto the auxiliary of that participle (le he visto a tu
// hermano: l'he vist), that the first pass wrote for a Spanish le: its
// place, -1 or -2; 0 where there is none.
long AccusativeOfLeElided() {
  const std::string verb = Word(-1);
  if (verb.starts_with("l'") && host::InListLowered(zungen::PalabraOri(-1), kSpanishDatives)) {
    const Reading reading = CatalanVerb(verb.substr(2));
    return reading.verb && !host::InList(reading.infinitive, kVerbsOfTakingTo) ? -1 : 0;
  }
  const std::string aux = Word(-2);
  if (!aux.starts_with("l'") || host::LineEndAfter(-2) || !IsAuxiliaryOrModal(aux.substr(2))) return 0;
  return host::InListLowered(zungen::PalabraOri(-2), kSpanishDatives) && VerbTakenToNowhere() ? -2 : 0;
}

// An accusative el, la, els, les that the first pass wrote for a Spanish le
// or les stands before such a verb just before "a" or before its
// auxiliary: the place of the pronoun (-2 or -3), 0 where there is none.
long AccusativeOfLeBeforeVerb() {
  const long k = host::InList(Word(-2), kAccusativesBefore)   ? -2
                 : host::InList(Word(-3), kAccusativesBefore) ? -3
                                                              : 0;
  if (k == 0 || host::LineEndAfter(k) || host::LineEndAfter(-2) ||
      !host::InListLowered(zungen::PalabraOri(k), kSpanishDatives))
    return 0;
  if (k == -3 && !IsAuxiliaryOrModal(Word(-2))) return 0;
  return VerbTakenToNowhere() ? k : 0;
}

// The Spanish le or les before a verb that takes a person as its direct
// object doubles the person after a, whom Catalan names once, as the
// object with no pronoun and no a (le preocupaba a su madre: preocupava la
// seva mare; le avisé a la vecina: vaig avisar la veïna; les vi a los
// niños: vaig veure els nens).  The pronoun goes, the word after it taking
// its capital, and the cursor comes back to the trigger.
bool DropAccusativeOfAPersonDoubled() {
  const long elided_at = AccusativeOfLeElided();
  const bool elided = elided_at != 0;
  const long k = elided ? elided_at : AccusativeOfLeBeforeVerb();
  if (k == 0) return false;
  // The verb with the pronoun elided onto it is read without it.
  const bool person_after = PersonAfter() || CapitalisedAfter();
  const bool person_object = k == -1 ? PersonalObjectVerb(Word(-1).substr(2), false) && person_after
                                     : V1VerbBefore() || TrReCDPers() || (person_after && VerbBefore());
  if (!person_object) return false;
  if (elided) {
    // The verb or the auxiliary stays without it (l'estimo: estimo; l'he
    // vist: he vist).
    zungen::DamePalabra(k);
    zuncorr::CoInfCompl();
    const std::string aux = zungen::Palabra(0);
    const int tl = zuncorr::VerMayuscula(aux) == host::TL_PRIMERAMAYUS ? host::TL_PRIMERAMAYUS : host::TL_TODOMINUS;
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(aux.substr(2), tl), host::MODO_MODIFICAR);
    zungen::DamePalabra(-k);
    zuncorr::CoInfCompl();
    return true;
  }
  const bool capital = zuncorr::VerMayuscula(zungen::Palabra(k)) == host::TL_PRIMERAMAYUS;
  zungen::DamePalabra(k);
  zungen::ModificaPalabra("", host::MODO_BORRAR);  // onto the word after the pronoun
  zuncorr::CoInfCompl();
  if (capital)
    zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungen::Palabra(0), host::TL_PRIMERAMAYUS), host::MODO_MODIFICAR);
  zungen::DamePalabra(-k - 1);
  zuncorr::CoInfCompl();
  return true;
}

// The Catalan verbs of a feeling that something causes in a person, whose
// person is the direct object (els exàmens preocupaven la seva mare).
constexpr std::string_view kVerbsOfAFeelingCaused[] = {"amoïnar",  "angoixar", "avorrir",   "emprenyar", "enfadar",
                                                       "espantar", "inquietar", "molestar", "preocupar", "sorprendre"};
static_assert(std::ranges::is_sorted(kVerbsOfAFeelingCaused));
// The Catalan articles, demonstratives and possessives that open the noun
// phrase of the subject after such a verb.
constexpr std::string_view kOpenersOfTheSubject[] = {"aquell", "aquella", "aquelles", "aquells", "aquest",
                                                     "aquesta", "aquestes", "aquests", "el",     "els",
                                                     "l'",      "la",       "les",      "seu",    "seus",
                                                     "un",      "una",      "unes",     "uns"};
static_assert(std::ranges::is_sorted(kOpenersOfTheSubject));
// The Catalan pronouns the first pass wrote before such a verb for a Spanish
// le or les.
constexpr std::string_view kPronounsOfLe[] = {"el", "els", "la", "les", "li"};
static_assert(std::ranges::is_sorted(kPronounsOfLe));
// How many words the subject between the verb and "a" may take.
constexpr long kSubjectReach = 5;

// The Spanish le or les before a verb of kVerbsOfAFeelingCaused doubles the
// person after "a" and the subject between: Catalan names the person once,
// after the subject, with its a (le preocupaban los exámenes a su madre:
// preocupaven els exàmens a la seva mare; les asusta la tormenta a los
// niños: espanta la tempesta als nens).  The pronoun goes, the word after
// it taking its capital, elided onto the verb or not, and the cursor comes
// back to the trigger, which stays.
void DropPronounOfAFeelingBeforeItsSubject() {
  for (long det = -1; det >= -kSubjectReach; --det) {
    if (host::LineEndAfter(det)) return;
    const std::string word = Word(det);
    if (word.empty() || std::ispunct(static_cast<unsigned char>(word.front())) != 0) return;
    const std::string opener = word.starts_with("l'") ? std::string("l'") : word;
    if (!host::InList(opener, kOpenersOfTheSubject) || host::LineEndAfter(det - 1)) continue;
    const std::string verb = Word(det - 1);
    const bool elided = verb.starts_with("l'");
    const Reading reading = CatalanVerb(elided ? verb.substr(2) : verb);
    if (!reading.verb) continue;  // an opener inside the subject (la salud de su hijo)
    if (!host::InList(reading.infinitive, kVerbsOfAFeelingCaused)) return;
    const long at = elided ? det - 1 : det - 2;
    if (host::LineEndAfter(at) || !host::InListLowered(zungen::PalabraOri(at), kSpanishDatives) ||
        (!elided && !host::InList(Word(at), kPronounsOfLe)) || !(PersonAfter() || CapitalisedAfter()))
      return;
    zungen::DamePalabra(at);
    zuncorr::CoInfCompl();
    const int tl = zuncorr::VerMayuscula(zungen::Palabra(0)) == host::TL_PRIMERAMAYUS ? host::TL_PRIMERAMAYUS
                                                                                       : host::TL_TODOMINUS;
    if (elided) {
      zuncorr::ModiPalabra(zuncorr::PonMayuscula(verb.substr(2), tl), host::MODO_MODIFICAR);
      zungen::DamePalabra(-at);
    } else {
      zungen::ModificaPalabra("", host::MODO_BORRAR);  // onto the word after the pronoun
      zuncorr::CoInfCompl();
      if (tl == host::TL_PRIMERAMAYUS)
        zuncorr::ModiPalabra(zuncorr::PonMayuscula(zungen::Palabra(0), tl), host::MODO_MODIFICAR);
      zungen::DamePalabra(-at - 1);
    }
    zuncorr::CoInfCompl();
    return;
  }
}

// The Catalan verbs that name the person told something as an indirect
// object (es recorda als usuaris que..., es prega als clients que...).
constexpr std::string_view kVerbsOfADativeAndQue[] = {"pregar", "recordar"};
static_assert(std::ranges::is_sorted(kVerbsOfADativeAndQue));

// How many words after the trigger may stand before que.
constexpr long kWordsBeforeQue = 5;

// The impersonal es and a verb of kVerbsOfADativeAndQue stand before the
// trigger, and que follows the words after it with no mark between: the
// person is told what que says, and keeps its a (se recuerda a los usuarios
// que deben pagar: es recorda als usuaris que han de pagar).
bool ImpersonalDativeBeforeQue() {
  if (Word(-2) != "es" || !host::InList(CatalanVerb(zungl.paldic(-1)).infinitive, kVerbsOfADativeAndQue)) return false;
  for (long k = 1; k <= kWordsBeforeQue; ++k) {
    if (host::LineEndAfter(k - 1)) return false;
    const std::string word = Word(k);
    if (word == "que") return k > 1;
    const unsigned char first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
    if (std::isalnum(first) == 0 && first < 0xC0) return false;
  }
  return false;
}

// The Catalan verbs of sending, whose person after a is where the thing
// goes when the thing sent follows it (envió a María un mensaje: va enviar a
// María un missatge), and whose object the person is alone (envió a Juan al
// mercado: va enviar Juan al mercat).
constexpr std::string_view kVerbsOfSending[] = {"enviar", "remetre", "trametre"};
static_assert(std::ranges::is_sorted(kVerbsOfSending));
// The words that end the person's phrase before anything it could send:
// prepositions, conjunctions and que.
constexpr std::string_view kPastThePerson[] = {"a", "al", "con", "de", "del", "en", "para", "por", "que", "y"};
static_assert(std::ranges::is_sorted(kPastThePerson));
// The forms of todo, whose article after it is the person's own.
constexpr std::string_view kFormsOfTodo[] = {"toda", "todas", "todo", "todos"};
static_assert(std::ranges::is_sorted(kFormsOfTodo));
// How many words after the trigger the thing sent may open.
constexpr long kSentReach = 4;

// A verb of kVerbsOfSending stands just before the trigger, and an article
// opens a noun phrase within kSentReach words after the person, with no
// mark or word of kPastThePerson between: the person is the indirect object
// and keeps its a.  An article after todo is the person's own (envió a todo
// el mundo a casa: va enviar tothom a casa).
bool ThingSentAfterThePerson() {
  if (host::LineEndAfter(-1) || !host::InList(CatalanVerb(zungl.paldic(-1)).infinitive, kVerbsOfSending)) return false;
  for (long k = 2; k <= 1 + kSentReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = Word(k);
    if (word.empty() || !host::IsLetter(word.front()) || host::InList(word, kPastThePerson)) return false;
    if ((host::InList(word, kSpanishIndefiniteArticles) || TrEsArtDet(word) == SI) && !host::InList(Word(k - 1), kFormsOfTodo))
      return true;
  }
  return false;
}

namespace {

// The Catalan words before the a of a score: a figure's name or what is
// counted (ganó dos a uno: va guanyar dos a u; por dos goles a uno: per dos
// gols a u).
constexpr std::string_view kBeforeAScore[] = {"cinc", "deu",  "dos",  "gols", "nou",  "punts", "quatre",
                                              "set",  "sets", "sis",  "tres", "vuit", "zero"};
static_assert(std::ranges::is_sorted(kBeforeAScore));

// The uno after the trigger is the second figure of a score, no person.
bool ScoreOfUno() {
  if (Word(1) != "uno" || host::LineEndAfter(-1) || host::LineEndAfter(0)) return false;
  const std::string before = Word(-1);
  return host::IsNumeric(before) || host::InList(before, kBeforeAScore);
}

}  // namespace

bool TrReA() {
  if (TrReBarraAAs()) return SI;  // director / a: the ending of a feminine
  if (ScoreOfUno()) return NO;    // the a stays as written
  if (TrReSecondAOfIrFuture()) return SI;  // pintarem la casa i arreglarem el jardí
  if (RivalDativeBeforeVerb() && DropDativeOfARival()) {
    DropTrigger();  // le ganó a Nadal: va guanyar Nadal
    return SI;
  }
  if (DropAccusativeOfAPersonDoubled()) {
    DropTrigger();  // le preocupaba a su madre: preocupava la seva mare
    return SI;
  }
  DropPronounOfAFeelingBeforeItsSubject();
  if (!DativeBeforeVerb() && !AccusativeOnTheVerb() && !ImpersonalDativeBeforeQue() && !ThingSentAfterThePerson() &&
      !TakenToAPersonVisited() &&
      (V1VerbBefore() || TrReCDPers() || RivalAfterAContest() ||
       (CoordinatedPersonalObject() && (PersonAfter() || CapitalisedAfter())))) {    DropTrigger();
    return SI;
  }
  if (RelativeAfterA()) return SI;
  if (zungl.paldic(1) == "los") {
    // A LOS -> ALS, A los -> Als, a LOS -> als.
    const int tl = ContractionCase(zungl.paltext(0), zungl.paltext(1));
    // The article goes and the preposition takes the contraction, so that
    // the contraction stands where the preposition stood: (de los -> (dels,
    // x/de los -> x/dels, with no blank the preposition had not.
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);  // los
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    zuncorr::ModiPalabra(zuncorr::PonMayuscula("als", tl), host::MODO_MODIFICAR);
    return SI;
  }
  if (zungl.paldic(1) == "que") {
    // juega a que gana -> juga que guanya: "que" stays as written.
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    return SI;
  }
  return NO;
}

namespace {

// The Spanish word after the cursor is an infinitive, with its weak
// pronouns or none, and a word follows it on its line (al ver el humo, al
// oír que llamaban): no noun an infinitive spells (al poder.).
bool InfinitiveWithItsComplementAfter() {
  if (host::LineEndAfter(0) || host::LineEndAfter(1)) return false;
  const std::string after = zungl.paltext(2);
  if (after.empty() || !host::IsLetter(after.front())) return false;
  zungen::ByRef one, five;
  if (TrEsVbPron(zungl.paldic(1), one.a({""})) == SI) return one.Unpack<1>()[0].TextOr() == host::VB_INF;
  if (TrEsVb(zungl.paldic(1), five.a({"", 0, 0, 0, ""})) == SI) return five.Unpack<5>()[0].TextOr() == host::VB_INF;
  return false;
}

}  // namespace

bool TrReAl() {
  if (RivalDativeBeforeVerb() && DropDativeOfARival()) {
    WriteCurrent("el");
    return SI;
  }
  DropPronounOfAFeelingBeforeItsSubject();
  // An infinitive with its complement after al tells when, no person the
  // verb before takes (se asustaron al ver el humo: es van espantar en
  // veure el fum).
  if (!InfinitiveWithItsComplementAfter() && !DativeBeforeVerb() && !AccusativeOnTheVerb() &&
      !ImpersonalDativeBeforeQue() && !ThingSentAfterThePerson() && !TakenToAPersonVisited() &&
      (V1VerbBefore() || TrReCDPers() || RivalAfterAContest() || (CoordinatedPersonalObject() && PersonAfter()))) {
    WriteCurrent("el");
    return SI;
  }
  if (zungl.paldic(1) == "que") {
    const int before1 = ClassBefore1();
    const int before2 = ClassBefore2(host::LCase(zungen::PalabraEnLista(-3)));
    const bool person = PersonBefore(before1, before2) || PersonBeforeAComplement();
    if (person && DirectObjectRelative(2)) {
      DirectObjectQue(false);  // el hombre al que conocí -> l'home que vaig conèixer
      return SI;
    }
    const std::string_view relative = person ? "qui" : "què";
    WriteCurrent("a");
    WriteRelativeAfter(relative);
    return SI;
  }
  // al llegar, al decirlo -> en arribar, en dir-ho.  The spoken al arribar
  // is kept with the este series of the central variety only: in Valencian,
  // whose forms take that series by default, the checker asks for en arribar.
  zungen::ByRef one, five;
  std::string persona;
  if (TrEsVbPron(zungl.paldic(1), one.a({""})) == SI) {
    persona = one.Unpack<1>()[0].TextOr();
  } else if (TrEsVb(zungl.paldic(1), five.a({"", 0, 0, 0, ""})) == SI) {
    persona = five.Unpack<5>()[0].TextOr();
  } else {
    return NO;
  }
  if ((zungl.optdemostra && zungl.modalitat == "c") || persona != host::VB_INF) return NO;
  WriteCurrent("en");
  return SI;
}

}  // namespace zuntrad
