// The conjunctions que and perquè and the preposition per.  Spanish puts a
// preposition before "que" where the verb before it asks for one (contribuyó
// a que viniera, se queja de que no lo llaman), tells "porque" (the cause,
// with the indicative) from "para que" (the purpose, with the subjunctive),
// and says "para" before the infinitive of a purpose (per fer-ho: para
// hacerlo).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "host/constants.h"
#include "host/text.h"
#include "host/document.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/rule_tables.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/verb_types.h"
#include "zuntradi/homograph_readings.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/rules.h"
#include "zuntradi/verb_readings.h"

namespace zuntradi {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The first verb after "perquè": the indicative tenses make it the cause,
// the subjunctive and the imperative the purpose; any other form the cause.
struct Mood {
  std::string_view tense;  // the first letters of the person code
  std::string_view conjunction;
};
constexpr Mood kMoods[] = {
    {"FIS", "para que"}, {"FS", "porque"},      {"IMP", "para que"}, {"PII", "porque"},
    {"PIS", "para que"}, {"PPS", "porque"},     {"PRI", "porque"},   {"PRS", "para que"},
};
static_assert(std::ranges::is_sorted(kMoods, {}, &Mood::tense));
constexpr std::string_view kCause = "porque";
constexpr std::string_view kPurpose = "para que";
// The marks after a person code of a variant or of a further form.
constexpr std::string_view kFormMarks = "#&%$";

// The punctuation that closes the clause of "perquè" before its verb: it is
// the cause (perquè, diu, ...).
constexpr std::string_view kClauseStops[] = {",", ".", ";"};
static_assert(std::ranges::is_sorted(kClauseStops));

// The relative pronoun that opens a clause on the noun before it.
constexpr std::string_view kRelative = "que";

// How far "perquè" looks for its verb.
constexpr long kPerqueReach = 8;
constexpr std::string_view kParticiple = "PART";

// The imperatives of the second persons are spelt as the present
// indicative (canta, canteu) and read as it after "perquè" (perquè teniu:
// porque tenéis); the others are spelt as the subjunctive.
constexpr std::string_view kIndicativeImperatives[] = {"IMP2", "IMP5"};
constexpr std::string_view kFirstSingularPresent = "PRI1";
constexpr std::string_view kImperative = "IMP";

std::string_view ConjunctionFor(std::string_view code) {
  if (std::ranges::find(kIndicativeImperatives, code) != std::end(kIndicativeImperatives)) return kCause;
  for (const Mood& mood : kMoods)
    if (code.starts_with(mood.tense)) return mood.conjunction;
  return kCause;
}

// The Catalan pronouns and possessives of the first person singular.
constexpr std::string_view kSpeakerWords[] = {"em", "jo", "ma", "me", "meu", "meua", "meues",
                                              "meus", "meva", "meves", "mi", "mon"};
static_assert(std::ranges::is_sorted(kSpeakerWords));
// The marks that end the sentence before "perquè".
constexpr std::string_view kSentenceStops[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceStops));
// How far back the sentence before "perquè" is read.
constexpr long kSpeakerReach = 12;

// The copulas, whose state the clause of perquè after them gives the cause
// of (Està content perquè aprove: porque apruebo).
constexpr std::string_view kCopulas[] = {"estar", "ser"};
static_assert(std::ranges::is_sorted(kCopulas));

// The sentence before "perquè" speaks of its speaker, with a Catalan verb
// of the first person singular or a pronoun or possessive of it (No vinc
// perquè treballe; M'ho van dir perquè ...), or tells a state.  The words
// before are Spanish already, and their Catalan is read.
bool SpeakerOrStateBefore() {
  for (long k = 1; k <= kSpeakerReach; ++k) {
    if (host::LineEndAfter(-k)) return false;
    const std::string written = zungen::Palabra(-k);
    if (written.empty() || std::ranges::binary_search(kSentenceStops, std::string_view(written))) return false;
    std::string source = host::LCase(zungen::PalabraOri(-k));
    if (source.empty()) continue;
    if (source.starts_with("m'") || source.ends_with("-me") || source.ends_with("'m") ||
        std::ranges::binary_search(kSpeakerWords, std::string_view(source)))
      return true;
    source.erase(std::min(source.find('-'), source.size()));
    if (const VerbReading verb = CatalanVerb(source);
        verb.verb && (verb.persona.ends_with('1') || host::InList(verb.infinitive, kCopulas)))
      return true;
  }
  return false;
}

// The conjunction the verb form `word` asks for, read as `verb`.  A form
// that two verbs spell is read by the verb that spells it in one mood
// alone: volem, of voler, is only the indicative, while volar spells it in
// both moods (perquè volem: porque queremos).  Where no verb or more than
// one decides, the reading `verb` does, or the cause where a verb spells
// the form in both moods, but for a noun phrase after it or right after
// perquè (`subject`)
// or a command opening the sentence before perquè (`after_command`), or a
// clause before it that hands something over to its person (`aimed`),
// below.
std::string_view ConjunctionForVerb(std::string_view word, const VerbReading& verb, bool subject,
                                    bool after_command, bool aimed) {
  zuncorr::VbLecturas readings;
  if (zuncorr::CoAnalizaVb(zungl.tbvbmodori, word, readings) != SI) return ConjunctionFor(verb.persona);
  struct Verb {
    std::string infinitive;
    bool cause = false, purpose = false;
    bool imperative = false;  // read as an imperative of a second person
    bool cause_of_others = false;  // an indicative of a person but the first singular's
    bool purpose_of_third = false;  // a subjunctive of a third person
  };
  std::vector<Verb> verbs;
  for (int i = 0; i < host::VB_NTREP && !readings.pers[i].empty(); ++i) {
    std::string infinitive = readings.raiz[i] + readings.terminf[i];
    if (!CatalanVerb(infinitive).verb) continue;
    auto at = std::ranges::find(verbs, infinitive, &Verb::infinitive);
    if (at == verbs.end()) at = verbs.insert(verbs.end(), Verb{std::move(infinitive)});
    std::string code = readings.pers[i];
    code.erase(code.find_last_not_of(kFormMarks) + 1);
    if (std::ranges::find(kIndicativeImperatives, code) != std::end(kIndicativeImperatives)) {
      at->imperative = true;
      continue;
    }
    const bool cause = ConjunctionFor(code) == kCause;
    (cause ? at->cause : at->purpose) = true;
    if (cause && code != kFirstSingularPresent) at->cause_of_others = true;
    if (!cause && code.size() > 3 && (code[3] == '3' || code[3] == '6')) at->purpose_of_third = true;
  }
  // An imperative of the second persons reads as the present indicative it
  // is spelt as, where the verb spells that form; one spelt as the
  // subjunctive alone is the subjunctive (perquè estigueu contents: para
  // que estéis contentos; perquè teniu: porque tenéis).
  for (Verb& v : verbs)
    if (v.imperative && !v.purpose) v.cause = true;
  std::string_view decided;
  bool both = false;
  for (const Verb& v : verbs) {
    both = both || (v.cause && v.purpose);
    if (v.cause == v.purpose) continue;
    const std::string_view choice = v.cause ? kCause : kPurpose;
    if (!decided.empty() && decided != choice) return ConjunctionFor(verb.persona);
    decided = choice;
  }
  if (!decided.empty()) return decided;
  // A form one verb spells in both moods is the central indicative before
  // it is the Valencian subjunctive (perquè molesten: porque molestan); but
  // the Valencian first person of the present (entre, funcione) with a
  // noun phrase after it or before it, its subject, is the subjunctive of
  // the third (tanca la porta perquè no entre el fred: para que no entre el
  // frío; perquè l'aigua no s'embrute: para que no se ensucie), and so
  // after a command (Remene-ho perquè no es creme: para que no se queme);
  // in a Valencian text, after a command, any form of both moods tells
  // what the command is for (Cliqueu ací perquè es guarden els canvis: para
  // que se guarden), and so after a clause that hands something over (Us
  // ho envio perquè ho reviseu: para que lo reviséis).  Where the sentence
  // before perquè says nothing of the speaker, the first person has no one
  // to be either, but for the cause of a state (Caldrà netejar els barrancs
  // perquè no torne a passar: para que no vuelva a pasar; but No vinc perquè
  // treballe: porque trabajo).
  if (std::ranges::any_of(verbs, [](const Verb& v) {
        return v.cause && v.purpose && !v.cause_of_others && v.purpose_of_third;
      }) && (subject || after_command || !SpeakerOrStateBefore()))
    return kPurpose;
  if (both && ((after_command && zungl.modalitat == "v") || aimed)) return kPurpose;
  return both ? kCause : ConjunctionFor(verb.persona);
}

// A noun phrase opens at the word `k` places after "perquè": a determiner or
// a noun (perquè entre el fred, perquè entre aire).
bool NounPhraseAt(long k) {
  const int part = CatalanWordAt(k).part;
  return IsDeterminer(part) || (part & 255) == host::PART_SUBS || host::LCase(zungen::Palabra(k)).starts_with("l'");
}

// The Catalan reflexive pronouns of the third person before their verb.
constexpr std::string_view kThirdPersonReflexives[] = {"es", "se"};
static_assert(std::ranges::is_sorted(kThirdPersonReflexives));

// The verb `k` places after "perquè" carries a reflexive pronoun of the
// third person, before it or elided onto it, which no first person takes:
// its form of both moods is the subjunctive of the third (Li pregue que em
// diga què ha de fer perquè no es quede arrere: para que no se quede).
bool ThirdPersonReflexiveOn(long k) {
  return (k > 1 && host::InListLowered(zungen::Palabra(k - 1), kThirdPersonReflexives)) ||
         host::LCase(zungen::Palabra(k)).starts_with("s'");
}

// How far back the first word of the sentence before "perquè" is sought.
constexpr long kCommandReach = 12;

// The sentence of "perquè" opens with a command: its first word, Spanish
// already, was a Catalan imperative, its pronouns after it or not (Cliqueu
// ací, Tanca la porta, Posa-li sal).
bool AfterCommand() {
  for (long k = 1; k <= kCommandReach; ++k) {
    const std::string before = zungen::Palabra(-k - 1);
    if (!before.empty() && std::ranges::any_of(before, [](unsigned char c) { return std::isalnum(c); }) &&
        !host::LineEndAfter(-k - 1))
      continue;
    std::string source = host::LCase(zungen::PalabraOri(-k));
    source.erase(std::min(source.find('-'), source.size()));
    zuncorr::VbLecturas vb;
    if (source.empty() || zuncorr::CoAnalizaVb(zungl.tbvbmodval, source, vb) != SI) return false;
    return std::ranges::any_of(vb.pers, [](const std::string& p) { return p.starts_with(kImperative); });
  }
  return false;
}

// The Catalan verbs of handing a thing over, which the clause of perquè
// after them tells the purpose of (Ho envio perquè hi doneu un cop d'ull:
// para que le deis un vistazo), and those of telling, which it does where
// they name as their object the person of the verb after perquè, who is to
// do it (Us ho explico perquè ho proveu: para que lo probéis; but T'escric
// perquè dissabte anem al cinema: porque vamos).
constexpr std::string_view kVerbsOfHandingOver[] = {"adjuntar", "deixar", "ensenyar", "enviar",
                                                    "mostrar",  "passar", "portar",   "trametre"};
static_assert(std::ranges::is_sorted(kVerbsOfHandingOver));
constexpr std::string_view kVerbsOfTelling[] = {"dir", "donar", "escriure", "explicar", "recordar", "repetir"};
static_assert(std::ranges::is_sorted(kVerbsOfTelling));
// The nouns of the time given to do a thing, after un, which the clause of
// perquè after them tells what it is given for (s'atorgarà un termini de deu dies
// perquè l'aporten: un plazo de diez días para que lo aporten).
constexpr std::string_view kTimesGiven[] = {"termini", "terminis"};
static_assert(std::ranges::is_sorted(kTimesGiven));
// The Catalan weak pronouns of the first and second persons of the plural,
// before their verb or written against it, with the person they name.
struct PersonPronoun {
  std::string_view pronoun;
  char person;
};
constexpr PersonPronoun kPluralPersonPronouns[] = {{"'ns", '4'}, {"-nos", '4'}, {"-us", '5'},
                                                   {"-vos", '5'}, {"ens", '4'}, {"us", '5'}};
static_assert(std::ranges::is_sorted(kPluralPersonPronouns, {}, &PersonPronoun::pronoun));
// The verbs of a state, which the clause of perquè gives as the cause
// whatever comes before it (Ho porto perquè ho necessitem: porque lo
// necesitamos).
constexpr std::string_view kVerbsOfAState[] = {"estimar", "necessitar"};
static_assert(std::ranges::is_sorted(kVerbsOfAState));

// The Catalan word names the person `person` as a weak pronoun, alone or
// written against its verb (us, expliqueu-vos, explica'ns).
bool NamesPerson(const std::string& word, char person) {
  return std::ranges::any_of(kPluralPersonPronouns, [&](const PersonPronoun& p) {
    return p.person == person && (p.pronoun[0] == '-' || p.pronoun[0] == '\'' ? word.ends_with(p.pronoun)
                                                                              : word == p.pronoun);
  });
}

// The clause before "perquè" hands a thing over, gives a time to do it, or
// tells it to the person `person` of the verb after perquè: what that
// clause says is its purpose
// (Us ho envio perquè ho reviseu: para que lo reviséis).  The nearest verb
// before perquè decides; the words before are Spanish already, and their
// Catalan is read.
bool AimedClauseBefore(char person) {
  bool names_person = false;
  bool time_given = false;
  std::string infinitive;
  for (long k = 1; k <= kCommandReach; ++k) {
    if (host::LineEndAfter(-k)) break;
    const std::string written = zungen::Palabra(-k);
    if (written.empty() || std::ranges::binary_search(kClauseStops, std::string_view(written)) || written == ":" ||
        written == "?" || written == "!")
      break;
    std::string source = host::LCase(zungen::PalabraOri(-k));
    if (source.empty()) continue;
    names_person = names_person || NamesPerson(source, person);
    // The time given is a new one, after un (el termini s'ha allargat
    // perquè molesten tells a cause).
    time_given = time_given || (host::InList(source, kTimesGiven) && host::LowersTo(zungen::PalabraOri(-k - 1), "un"));
    source.erase(std::min(source.find('-'), source.size()));
    if (infinitive.empty()) infinitive = CatalanVerb(source).infinitive;
  }
  return time_given || host::InList(infinitive, kVerbsOfHandingOver) ||
         (names_person && host::InList(infinitive, kVerbsOfTelling));
}

// The word `k` places after "perquè": the dictionary form of the next two,
// the text of those further on in lower case, an elided word without its
// apostrophe (l'home: home).
std::string PerqueWord(long k) {
  if (k <= 2) return zungl.paldic(k);
  std::string word = host::LCase(zungen::PalabraEnLista(k));
  if (word.size() > 2 && word[1] == '\'') word.erase(0, 2);
  return word;
}

// The Spanish reflexive pronouns that a pronominal verb carries written
// against it (aseguraos, asegúrate, asegurarse).
constexpr std::string_view kReflexives[] = {"os", "se", "te"};
constexpr std::string_view kEstar = "estar";

// The Spanish `word` is a verb marked "de4" in its pronominal form, its
// reflexive pronoun written against it.
bool PronominalTakingDe(std::string_view word) {
  const SpanishVerbForm form = SpanishVerbAndPronouns(word);
  return Marked(form.verb, "de4") &&
         std::ranges::any_of(kReflexives, [&](std::string_view p) { return form.pronouns.starts_with(p); });
}

// The Spanish reflexive pronouns of one person each that stand before
// their verb, with the person of the verb they go with: se, of the third
// person, also says one does a thing unnamed (se asegura que: it is said).
struct Reflexive {
  std::string_view pronoun;
  char person;
};
constexpr Reflexive kReflexivesBefore[] = {{"me", '1'}, {"nos", '4'}, {"os", '5'}, {"te", '2'}};
static_assert(std::ranges::is_sorted(kReflexivesBefore, {}, &Reflexive::pronoun));

// The Spanish verb form `k` places from the cursor is marked "de4" and
// follows a reflexive pronoun of its own person: its pronominal form (me
// alegro: me alegro de que; but os aseguro: os aseguro que).
bool PronominalTakingDeAt(long k) {
  const VerbReading verb = SpanishVerb(host::LCase(zungen::PalabraEnLista(k)));
  if (!Marked(verb, "de4") || verb.persona.empty() || host::LineEndAfter(k - 1)) return false;
  const std::string pronoun = host::LCase(zungen::PalabraEnLista(k - 1));
  const auto row = std::ranges::lower_bound(kReflexivesBefore, std::string_view(pronoun), {}, &Reflexive::pronoun);
  return row != std::end(kReflexivesBefore) && row->pronoun == pronoun && verb.persona.back() == row->person;
}

// The Spanish word before the cursor is marked "de5" and a form of estar
// stands before it (estáis seguros).
bool AdjectiveAfterEstarTakingDe() {
  return zungen::VerReglaPalId(host::LCase(zungl.paldic(-1)), "de5") &&
         SpanishVerb(host::LCase(zungl.paldic(-2))).infinitive == kEstar;
}

// The Spanish comparatives, which "del que" after them compares with what
// a clause says (més del que creus: más de lo que crees).
constexpr std::string_view kComparatives[] = {"antes", "mayor", "mejor", "menor", "menos", "más", "peor"};
static_assert(std::ranges::is_sorted(kComparatives));

// "del" before the cursor follows a comparative, or a comparative and the
// adjective or adverb it grades (més difícil del que: más difícil).  A
// noun between them is what "del que" takes up, masculine (més temps del
// que pensàvem: más tiempo del que pensábamos).
bool ComparisonBeforeDel() {
  if (!host::EqualIgnoringCase(zungl.paldic(-1), "del")) return false;
  if (host::InListLowered(zungl.paldic(-2), kComparatives)) return true;
  // A word that is a noun or an adjective is read as the adjective graded
  // (més alt del que sembla: más alto de lo que parece).
  const int graded = zuntrad::TrPartVal(host::LCase(zungl.paldic(-2)), 0).part & 255;
  return (graded == host::PART_ADJ || graded == host::PART_SUBSADJ || graded == host::PART_ADV) &&
         host::InListLowered(zungen::PalabraEnLista(-3), kComparatives);
}

// The Spanish pronouns of a thing unnamed, after which "del que" is "de lo
// que" (no sé res del que dius: no sé nada de lo que dices).
constexpr std::string_view kNeuterPronouns[] = {"algo", "aquello", "eso", "esto", "nada", "todo"};
static_assert(std::ranges::is_sorted(kNeuterPronouns));

// The Spanish nouns that a verb takes bare, as one phrase with it, whose de
// tells what about (tener miedo, hacer caso, tomar nota): "del que" after
// them says "of what" (tinc por del que pugui passar: tengo miedo de lo que
// pueda pasar; no fa cas del que li diuen: no hace caso de lo que le dicen).
// A word of degree may stand before such a noun (tinc molta por del que
// diran: tengo mucho miedo de lo que dirán).
constexpr std::string_view kBareNounsOfWhat[] = {"caso", "conciencia", "constancia", "miedo", "nota", "vergüenza"};
static_assert(std::ranges::is_sorted(kBareNounsOfWhat));
constexpr std::string_view kDegreeOfABareNoun[] = {"bastante", "demasiada", "demasiado", "mucha",
                                                   "mucho",    "poca",      "poco",      "tanta", "tanto"};
static_assert(std::ranges::is_sorted(kDegreeOfABareNoun));

// "del" before the cursor follows a verb form, or a copula and its
// adjective, with no noun for "del que" to take up: it says "of what" (t'has
// adonat del que ha passat?: ¿te has dado cuenta de lo que ha pasado?; estic
// content del que hem fet: estoy contento de lo que hemos hecho).  A word
// that spells a noun too (el llibre del que parlàvem: el libro del que
// hablábamos) is taken for the noun.
bool VerbBeforeDel() {
  if (!host::EqualIgnoringCase(zungl.paldic(-1), "del")) return false;
  const std::string before = host::LCase(zungl.paldic(-2));
  if (host::InList(before, kNeuterPronouns)) return true;  // no sé res del que dius: nada de lo que
  // An article or a determiner before the word makes it a noun.
  const std::string before_it = host::LCase(zungen::PalabraEnLista(-3));
  const bool determiner = !host::LineEndAfter(-3) && IsDeterminer(zuntrad::TrPartVal(before_it, 0).part);
  if (host::InList(before, kBareNounsOfWhat) && (!determiner || host::InList(before_it, kDegreeOfABareNoun)))
    return true;
  if (determiner) return false;
  const int part = zuntrad::TrPartVal(before, 0).part & 255;
  if (part == host::PART_ADJ) return SpanishVerb(host::LCase(zungen::PalabraEnLista(-3))).verb &&
                                     (zuntrad::TrPartVal(host::LCase(zungen::PalabraEnLista(-3)), 0).part & 255) == 0;
  return SpanishVerb(before).verb;
}

// The Spanish nouns that tener takes bare, a word of degree before them or
// none, whose que is that of what is longed for, de que (tinc ganes que
// arribe l'estiu: tengo ganas de que llegue el verano).
constexpr std::string_view kLongingNouns[] = {"ganas"};
static_assert(std::ranges::is_sorted(kLongingNouns));
constexpr std::string_view kDegreeOfLonging[] = {"bastantes", "demasiadas", "muchas", "pocas", "tantas"};
static_assert(std::ranges::is_sorted(kDegreeOfLonging));

// The Spanish words before the cursor are a form of tener and such a noun.
bool LongingBeforeQue() {
  if (host::LineEndAfter(-1) || !host::InListLowered(zungl.paldic(-1), kLongingNouns)) return false;
  const long verb = host::InListLowered(zungl.paldic(-2), kDegreeOfLonging) ? -3 : -2;
  return !host::LineEndAfter(verb) && SpanishVerb(host::LCase(zungen::PalabraEnLista(verb))).infinitive == "tener";
}

// The Spanish weak pronouns spelt as articles: before a verb that takes de
// they are its object (la informa que: la informa de que).
constexpr std::string_view kPronounsSpeltAsArticles[] = {"la", "las", "lo", "los"};
static_assert(std::ranges::is_sorted(kPronounsSpeltAsArticles));

// The word before the cursor follows a determiner that no weak pronoun
// spells: it is a noun, whose que is a relative (l'informe que vam fer: el
// informe que hicimos), not a verb that takes de.
bool NounAfterItsDeterminer() {
  const std::string determiner = host::LCase(zungl.paldic(-2));
  return !host::LineEndAfter(-2) && !host::InList(determiner, kPronounsSpeltAsArticles) &&
         IsDeterminer(zuntrad::TrPartVal(determiner, 0).part);
}

// The Spanish verbs of telling or warning a person, which take de before
// what they tell after the person, with its personal a (informa els veïns
// que: informa a los vecinos de que).
constexpr std::string_view kVerbsOfTellingAPerson[] = {"alertar", "avisar", "convencer", "informar", "persuadir"};
static_assert(std::ranges::is_sorted(kVerbsOfTellingAPerson));
// The Catalan articles that spell a weak pronoun before a verb too (que el
// van veure: a relative).
constexpr std::string_view kCatalanArticles[] = {"el", "els", "la", "les"};
static_assert(std::ranges::is_sorted(kCatalanArticles));
// How many Spanish words the person told may take, its a included (a todos
// los vecinos).
constexpr long kPersonToldReach = 5;

// The Catalan "que" after the cursor opens what is told, not a relative on
// the noun before it: a noun phrase follows, its subject (informa els veïns
// que el carrer estarà tallat; but els veïns que el van veure, que l'han
// vist, que viuen aquí); after a first name anything does (avisa la Maria
// que plou).
bool WhatIsToldAfterThePerson() {
  if (CapitalisedFirstName(zungen::PalabraOri(-1))) return true;
  if (host::LineEndAfter(0)) return false;
  const std::string next = host::LCase(zungen::Palabra(1));
  if (next.size() > 2 && next[1] == '\'') return HasNounReading(next.substr(2));
  if (host::InList(next, kCatalanArticles)) {
    if (host::LineEndAfter(1)) return false;
    const std::string noun = host::LCase(zungen::PalabraEnLista(2));
    return HasNounReading(noun) || !CatalanVerb(noun).verb;
  }
  return NounPhraseAt(1);
}

// The Spanish words before the cursor are a verb of telling a person, the
// person with its personal a (informa a los vecinos, avisa al vecino, avisa
// a María) and the que after the cursor opens what is told.
bool AfterThePersonTold() {
  for (long k = 2; k <= kPersonToldReach; ++k) {
    const std::string word = host::LCase(zungen::PalabraEnLista(-k));
    if (host::LineEndAfter(-k) || word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) return false;
    if (word != "a" && word != "al") continue;
    if (host::LineEndAfter(-k - 1)) return false;
    return host::InList(SpanishVerbAndPronouns(host::LCase(zungen::PalabraEnLista(-k - 1))).verb.infinitive,
                        kVerbsOfTellingAPerson) &&
           WhatIsToldAfterThePerson();
  }
  return false;
}

// The Spanish `written` is a form of `infinitive`, alone or among other
// readings (fue, of ser and of ir; di, of dar and of decir).
bool SpellsVerb(const std::string& written, std::string_view infinitive) {
  if (SpanishVerbAndPronouns(written).verb.infinitive == infinitive) return true;
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, written, vb)) return false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
    if (vb.raiz[i] + vb.terminf[i] == infinitive) return true;
  return false;
}

// The Spanish words before the cursor are darse cuenta, its pronoun
// attached or not (no es va adonar que plovia: no se dio cuenta de que
// llovía; adonar-se que: darse cuenta de que), also in a form that spells
// another verb's as well (em vaig adonar que plovia: me di cuenta de que
// llovía, di being decir's imperative too).
bool AfterDarseCuenta() {
  if (!host::EqualIgnoringCase(zungl.paldic(-1), "cuenta") || host::LineEndAfter(-2)) return false;
  return SpellsVerb(host::LCase(zungen::PalabraEnLista(-2)), "dar");
}

// The Catalan imperatives of esperar said to tu and to vosaltres, which
// spell its present of ell and of vosaltres too, the Spanish imperative of
// vosaltres, which the verb's translation has told from its present, and
// how many words after que the subjunctive of the event may stand.
constexpr std::string_view kWaitToTu = "espera";
constexpr std::string_view kWaitToVosaltres = "espereu";
constexpr std::string_view kSpanishWaitToVosaltres = "esperad";
constexpr long kAwaitedReach = 5;

// A subjunctive follows the cursor's que, the first finite verb after it.
bool SubjunctiveAhead() {
  for (long k = 1; k <= kAwaitedReach && !host::LineEndAfter(k - 1); ++k) {
    std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (const std::size_t elided = word.find('\''); elided != std::string::npos && elided <= 1)
      word.erase(0, elided + 1);
    const VerbReading verb = CatalanVerb(word);
    if (verb.verb && !host::IsNonFinitePerson(verb.persona) && !HasNounReading(word))
      return verb.persona.starts_with("PRS");
  }
  return false;
}

// The word before the cursor is a command of esperar and a subjunctive
// follows its que: an event waited for, which Spanish tells with a
// (espereu que les fulles s'aturin: esperad a que las hojas se paren; but
// espero que vinguis: espero que vengas, a wish; espera que t'ho explico:
// the indicative).  The imperative of vosaltres opens its clause, with no
// subject before it; espera, the present of ell too (la Maria espera que
// tot surti bé: a hope), commands only among other commands of tu (seu i
// espera que acabi: siéntate y espera a que acabe).
// The Spanish verbs marked a3 whose "a que" is their pronominal's alone
// (es va negar que vinguessin: se negó a que vinieran); without its
// reflexive the verb denies what que says (nega que ho sàpia: niega que lo
// sepa).
constexpr std::string_view kPronominalsOfAQue[] = {"negar"};
static_assert(std::ranges::is_sorted(kPronominalsOfAQue));
constexpr std::string_view kSpanishReflexives[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kSpanishReflexives));

// The Spanish verb before the cursor, `form`, is one of kPronominalsOfAQue
// with no reflexive before it, before its haber or attached to it.
bool PronominalOfAQueWithoutReflexive(const SpanishVerbForm& form) {
  if (!host::InList(form.verb.infinitive, kPronominalsOfAQue)) return false;
  if (std::ranges::any_of(kSpanishReflexives, [&](std::string_view r) { return form.pronouns.starts_with(r); }))
    return false;
  long k = -2;
  if (SpanishVerb(host::LCase(zungl.paldic(k))).infinitive == "haber") --k;
  return host::LineEndAfter(k) || !host::InListLowered(zungen::PalabraEnLista(k), kSpanishReflexives);
}

bool WaitedForEvent() {
  const std::string catalan = host::LCase(zungen::PalabraOri(-1));
  if (catalan != kWaitToTu && catalan != kWaitToVosaltres) return false;
  if (!SubjunctiveAhead()) return false;
  if (catalan == kWaitToVosaltres) {
    const std::string before = zungen::PalabraOri(-2);
    const bool subject_before =
        std::ranges::any_of(before, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    return host::LCase(zungl.paldic(-1)) == kSpanishWaitToVosaltres && (!subject_before || host::LineEndAfter(-2));
  }
  if (!zungen::DamePalabra(-1)) return false;
  const bool command = AmongCommandsOfTu() || JoinedToCommandOfTu();
  zungen::DamePalabra(1);
  return command;
}

// The Spanish strong pronouns of persons before the que of a cleft, those
// of more than one person taking quienes.
constexpr std::string_view kOnePerson[] = {"ella", "tú", "usted", "yo", "él"};
constexpr std::string_view kMorePersons[] = {"ellas",   "ellos",    "nosotras", "nosotros",
                                              "ustedes", "vosotras", "vosotros"};
static_assert(std::ranges::is_sorted(kOnePerson) && std::ranges::is_sorted(kMorePersons));

// The Spanish words before the cursor are ser and a strong pronoun of
// persons: the que after them is the cleft's, which Spanish says quien
// (ha estat ella que ho ha trencat: ha sido ella quien lo ha roto; són ells
// que ho diuen: son ellos quienes lo dicen).
std::string_view CleftAfterPronoun() {
  if (host::LineEndAfter(-2)) return {};
  const std::string pronoun = host::LCase(zungl.paldic(-1));
  const bool one = host::InList(pronoun, kOnePerson);
  if (!one && !host::InList(pronoun, kMorePersons)) return {};
  if (!SpellsVerb(host::LCase(zungl.paldic(-2)), "ser")) return {};
  return one ? "quien" : "quienes";
}

// The Spanish adverbs of time and of place that a cleft puts after ser,
// and the word Spanish says for its que (va ser ahir que ho vaig saber: fue
// ayer cuando lo supe; és aquí que viu: es aquí donde vive).
struct CleftAdverb {
  std::string_view adverb, que;
};
constexpr CleftAdverb kCleftAdverbs[] = {
    {"ahora", "cuando"}, {"ahí", "donde"},      {"allá", "donde"}, {"allí", "donde"},
    {"aquí", "donde"},   {"ayer", "cuando"},    {"entonces", "cuando"}, {"hoy", "cuando"},
};
static_assert(std::ranges::is_sorted(kCleftAdverbs, {}, &CleftAdverb::adverb));

std::string_view CleftAfterAdverb() {
  if (host::LineEndAfter(-2)) return {};
  const std::string adverb = host::LCase(zungl.paldic(-1));
  const auto it = std::ranges::lower_bound(kCleftAdverbs, std::string_view(adverb), {}, &CleftAdverb::adverb);
  if (it == std::end(kCleftAdverbs) || it->adverb != adverb) return {};
  return SpellsVerb(host::LCase(zungl.paldic(-2)), "ser") ? it->que : std::string_view();
}

}  // namespace

bool TriReQue() {
  const int tipoletra = zungl.infcomplact.tipoletra;
  // After a comparison "del que" is the neuter "de lo que" (és més difícil
  // del que creus: es más difícil de lo que crees).
  if (ComparisonBeforeDel() || VerbBeforeDel()) {
    zungen::DamePalabra(-1);
    zuncorr::CoInfCompl();
    WriteInCase("de", zungl.infcomplact.tipoletra);
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    WriteInCase("lo que", tipoletra);
    return SI;
  }
  if (const std::string_view who = CleftAfterPronoun(); !who.empty()) {
    WriteInCase(who, tipoletra);
    return SI;
  }
  if (const std::string_view who = CleftAfterAdverb(); !who.empty()) {
    WriteInCase(who, tipoletra);
    return SI;
  }
  // The verb may carry its weak pronouns (per informar-lo que: para
  // informarle de que).
  const SpanishVerbForm before_form = SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1)));
  const VerbReading& before = before_form.verb;
  if ((Marked(before, "a3") && !PronominalOfAQueWithoutReflexive(before_form)) || WaitedForEvent()) {
    WriteInCase("a que", tipoletra);
    return SI;
  }
  if ((Marked(before, "de3") && !NounAfterItsDeterminer()) ||
      (Marked(SpanishVerb(zungl.paldic(-2)), "de3") && AdverbBefore()) ||
      PronominalTakingDe(host::LCase(zungl.paldic(-1))) || PronominalTakingDeAt(-1) ||
      (AdverbBefore() && PronominalTakingDeAt(-2)) || AdjectiveAfterEstarTakingDe() || AfterThePersonTold() ||
      AfterDarseCuenta() || LongingBeforeQue()) {
    WriteInCase("de que", tipoletra);
    return SI;
  }
  return NO;
}

bool TriRePerque() {
  // The verb of a relative clause on the subject (perquè les decisions que
  // s'hi prenguin ens afectaran: porque) is passed over for the verb after
  // it; its mood decides only where no verb follows it.
  bool relative = false;
  std::string_view relative_choice;
  bool after_determiner = false;  // the word before opens a noun phrase
  for (long k = 1; k <= kPerqueReach; ++k) {
    const std::string word = PerqueWord(k);
    std::string_view choice;
    if (std::ranges::binary_search(kClauseStops, std::string_view(word))) {
      choice = relative_choice.empty() ? kCause : relative_choice;
    } else if (k > 1 && word == kRelative && relative_choice.empty()) {
      relative = true;
      continue;
    } else if (const VerbReading verb = CatalanVerb(word); verb.verb) {
      // A determiner opens the subject, a participle as it may spell (moltes,
      // of moldre), and a noun after it is that subject's noun, a verb form
      // as it may spell too (perquè moltes plantes puguin: plantes, of
      // plantar; para que muchas plantas puedan).
      const bool determiner = verb.persona.starts_with(kParticiple) && IsDeterminer(CatalanWordAt(k).part);
      // So is a participle the article is elided onto, which makes it one
      // (perquè l'interessat esmene: para que el interesado enmiende).
      const bool elided_onto =
          verb.persona.starts_with(kParticiple) && host::LCase(zungen::Palabra(k)).starts_with("l'");
      const bool noun = (after_determiner && HasNounReading(word)) || elided_onto;
      after_determiner = determiner;
      if (determiner || noun) continue;
      // The subject may stand before the verb too, right after perquè
      // (perquè l'aigua no s'embrute: para que el agua no se ensucie).
      const bool subject = NounPhraseAt(k + 1) || (k > 1 && NounPhraseAt(1)) || ThirdPersonReflexiveOn(k);
      const bool aimed = !verb.persona.empty() && !host::InList(verb.infinitive, kVerbsOfAState) &&
                         AimedClauseBefore(verb.persona.back());
      choice = ConjunctionForVerb(word, verb, subject, AfterCommand(), aimed);
      if (relative && relative_choice.empty()) {
        relative_choice = choice;
        continue;
      }
    } else {
      after_determiner = IsDeterminer(CatalanWordAt(k).part);
      continue;
    }
    WriteInCase(choice, zungl.infcomplact.tipoletra);
    return SI;
  }
  if (relative_choice.empty()) return NO;
  WriteInCase(relative_choice, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Spanish forms of massa before the word it grades.
constexpr std::string_view kTooMuch[] = {"demasiada", "demasiadas", "demasiado", "demasiados"};
static_assert(std::ranges::is_sorted(kTooMuch));

// The cursor follows "massa" and the word it grades (demasiado largo,
// demasiados ficheros): what comes is the goal that measures the excess.
bool AfterTooMuch() {
  return host::InListLowered(zungl.paldic(-2), kTooMuch);
}

// The Catalan contractions of per and the article, and their Spanish form
// before a goal.
struct Contraction {
  std::string_view catalan, spanish;
};
constexpr Contraction kForTheGoal[] = {{"pel", "para el"}, {"pels", "para los"}};
static_assert(std::ranges::is_sorted(kForTheGoal, {}, &Contraction::catalan));

// The Spanish verbs of punishing, blaming and thanking, after which per
// and an infinitive is the cause (el van multar per no portar casc: lo
// multaron por no llevar casco).
constexpr std::string_view kVerbsOfACause[] = {"acusar",   "agradecer", "castigar", "criticar",
                                               "culpar",   "felicitar", "multar",   "regañar",
                                               "sancionar"};
static_assert(std::ranges::is_sorted(kVerbsOfACause));

// The Spanish verbs of striving for a thing or choosing it, which govern
// por, also before an infinitive (lluitaven per no baixar: luchaban por no
// bajar; es va esforçar per no caure: se esforzó por no caer).
constexpr std::string_view kVerbsOfStriving[] = {"abogar", "apostar", "competir", "esforzar", "luchar",
                                                 "optar",  "pelear",  "preocupar", "velar"};
static_assert(std::ranges::is_sorted(kVerbsOfStriving));

// How far back in its clause the verb of striving is looked for, over an
// adverb or a phrase of how long (van lluitar fins al final per no baixar:
// lucharon hasta el final por no bajar).
constexpr long kStrivingReach = 5;

// The first word back that reads as a verb, within the clause, is one of
// striving.
bool StrivingVerbBefore() {
  for (long k = -1; k >= -kStrivingReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraEnLista(k));
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds)) return false;
    if (const VerbReading verb = SpanishVerbAndPronouns(word).verb; verb.verb)
      return host::InList(verb.infinitive, kVerbsOfStriving);
  }
  return false;
}

bool AfterVerbOfACause() {
  return host::InList(SpanishVerbAndPronouns(host::LCase(zungl.paldic(-1))).verb.infinitive, kVerbsOfACause) ||
         StrivingVerbBefore();
}

// The Catalan words after a weekday that name the next one (dilluns vinent,
// dilluns que ve).
constexpr std::string_view kNextOne = "vinent";
constexpr std::string_view kThat = "que";
constexpr std::string_view kComes = "ve";

// A weekday after per and before the end of the clause names the day a
// thing is due by (ho necessito per dimarts: lo necesito para el martes), as
// does one after per that opens the sentence (Per dilluns ho tindrem: Para
// el lunes lo tendremos); so does the next one, wherever its clause goes on
// (han convocat una vaga per dilluns vinent i demanen: para el próximo
// lunes; per dimarts que ve).
bool BeforeADayDue() {
  if (host::LineEndAfter(0) || !host::InListLowered(zungl.paldic(1), zuntrad::kCatalanWeekdays)) return false;
  if (!host::LineEndAfter(1) && host::EqualIgnoringCase(zungen::Palabra(2), kNextOne)) return true;
  if (!host::LineEndAfter(1) && !host::LineEndAfter(2) && host::EqualIgnoringCase(zungen::Palabra(2), kThat) &&
      host::EqualIgnoringCase(zungen::Palabra(3), kComes))
    return true;
  return host::LineEndAfter(1) || host::InList(zungen::Palabra(2), zuntrad::kClauseEnds) || OpensSentence();
}

// The Spanish verb of studying, whose per before a noun of a person with no
// determiner names the trade studied for (estudia per metge: estudia para
// médico; ha estudiat per infermera: ha estudiado para enfermera), and
// before an exam the test studied for (estudia per l'examen: estudia para
// el examen).
constexpr std::string_view kStudyingStem = "estudi";
constexpr std::string_view kStudying = "estudiar";
// The Catalan nouns of the tests one studies for.
constexpr std::string_view kTests[] = {"control",  "controls", "examen", "exàmens",
                                       "oposicions", "prova",  "proves", "selectivitat"};
static_assert(std::ranges::is_sorted(kTests));

// The Catalan words after per are an exam after its article, elided or not
// (per l'examen, per les proves); after pel or pels, the exam itself.
bool TestAhead(bool after_contraction) {
  // The article elided onto the noun is read with it (l'examen: examen).
  const std::string written = host::LCase(zungl.paltext(1));
  if (after_contraction || written.starts_with("l'") || written.starts_with("l\x92"))
    return host::InListLowered(zungl.paldic(1), kTests);
  return IsDeterminer(CatalanWord(1).part) && host::InListLowered(zungl.paldic(2), kTests);
}

// The word before the cursor is a form of estudiar, and what per or its
// contraction at the cursor names is studied for.
bool StudiedFor(bool contraction) {
  // The stem is asked first, before any look-up.
  const std::string before = host::LCase(zungl.paldic(-1));
  if (!before.starts_with(kStudyingStem) || SpanishVerbAndPronouns(before).verb.infinitive != kStudying) return false;
  if (contraction) return TestAhead(true);
  const int part = CatalanWord(1).part;
  return part == host::PART_SUBSPERS || part == host::PART_SADJPERS || TestAhead(false);
}

}  // namespace

bool TriRePel() {
  if (!AfterTooMuch() && !StudiedFor(true)) return NO;
  const std::string word = host::LCase(zungl.paldic(0));
  const auto row = std::ranges::find(kForTheGoal, std::string_view(word), &Contraction::catalan);
  if (row == std::end(kForTheGoal)) return NO;
  WriteInCase(row->spanish, zungl.infcomplact.tipoletra);
  return SI;
}

namespace {

// The Catalan nouns of prices, sales and spirits, which lie per terra as
// Spanish says por los suelos, very low (els preus estan per terra: los
// precios están por los suelos; tenia els ànims per terra), and how far back
// in the clause they are sought.
constexpr std::string_view kThingsThatSinkLow[] = {"accions", "autoestima", "borsa", "moral", "preu",
                                                   "preus",   "sous",       "vendes", "xifres", "\xE0nims"};
static_assert(std::ranges::is_sorted(kThingsThatSinkLow));
constexpr long kSinkingReach = 4;

bool SunkLowBefore() {
  for (long k = -1; k >= -kSinkingReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string word = host::LCase(zungen::PalabraOri(k));
    if (word.empty() || host::InList(word, zuntrad::kClauseEnds)) return false;
    if (host::InList(word, kThingsThatSinkLow)) return true;
  }
  return false;
}

}  // namespace

bool TriRePer() {
  if (AfterTooMuch() || BeforeADayDue() || StudiedFor(false)) {
    WriteInCase("para", zungl.infcomplact.tipoletra);
    return SI;
  }
  if (GroundLiesAhead()) {
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::ModificaPalabra(zuncorr::PonMayuscula(SunkLowBefore() ? "por los suelos" : "por el suelo",
                                                  zungl.infcomplact.tipoletra),
                            host::MODO_MODIFICAR);
    return SI;
  }
  if (zungl.modalitat != "c") return NO;
  // The purpose may be not to do something (per no trobar-lo: para no
  // encontrarlo).  The verb before is asked last, the infinitive first.
  const long verb = host::EqualIgnoringCase(zungl.paldic(1), "no") ? 2 : 1;
  if (!zuntrad::TrVerTipoVbCas(zungl.paldic(verb), 0, "INF", "", "", SI, 0, 0, host::TIPOVB_NORMAL)) return NO;
  if (AfterVerbOfACause()) return NO;
  WriteInCase("para", zungl.infcomplact.tipoletra);
  return SI;
}

}  // namespace zuntradi
