// A weak-pronoun group that comes out of the pronouns' Spanish forms one by
// one but is no Spanish group (le lo for li'l) takes the correction the
// wrong-pronoun table gives it: se lo.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "host/constants.h"
#include "zuntrad/lookups_class.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"
#include "zungen/rule_tables.h"
#include "zuntrad2/phrase.h"
#include "zuntrad2i/rules.h"
#include "zuntradi/enclitics.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"

namespace zuntrad2i {
namespace {

using host::zungl;

// The word "en" alone before a verb is a preposition, not a pronoun.
constexpr std::string_view kNoPronoun = "en";

// Stands on the first row of `group` (its rows sort first under its key) and
// answers whether it lists a correction for it.  The table also holds the
// first pass's Catalan groups, with their Spanish form but no correction.
bool Corrects(zungen::RSet& table, zungen::KeyParts key, std::string_view group) {
  // Most words before the cursor are no group of the table: its groups,
  // read once a run, tell so without a search.
  if (zuncorr::InNoPronounTable(group)) return false;
  table.Seek(key);
  return !table.eof && table("Veu").TextOr() == group && table("VeuCorr").IsText();
}

// The table's correction in the letter case of `written`.
std::string Correction(const zungen::RSet& table, std::string_view written) {
  return zuncorr::PonMayuscula(table("VeuCorr").TextOr(), zuncorr::VerMayuscula(written));
}

// The impersonal participle of the set phrase fer-se fosc, and the third
// persons of haber that make its compound tenses.
constexpr std::string_view kImpersonalParticiple = "oscurecido";
constexpr std::string_view kMade = "fet";
constexpr std::string_view kThirdPersonsOfHaber[] = {"ha", "habrá", "habría", "había", "haya", "hubiera", "hubiese"};
static_assert(std::ranges::is_sorted(kThirdPersonsOfHaber));

// The Spanish weak pronouns, and how many of them a group before a verb
// holds at most (se me lo).
constexpr std::string_view kWeakPronouns[] = {"la", "las", "le", "les", "lo", "los", "me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kWeakPronouns));
constexpr long kLongestGroup = 3;

// The marks that end a sentence, or open a line of dialogue, before a
// clause; and the words that, opening the sentence before a comma, let a
// command of usted follow (sí, bé, doncs, vinga: sí, bien, pues, venga),
// as por favor does (si us plau).
constexpr std::string_view kSentenceOpenings[] = {"!", ".", "?", "\x97"};
static_assert(std::ranges::is_sorted(kSentenceOpenings));
constexpr std::string_view kWordsBeforeACommand[] = {"bien", "bueno", "pues", "sí", "vale", "venga"};
static_assert(std::ranges::is_sorted(kWordsBeforeACommand));
constexpr std::string_view kPor = "por";
constexpr std::string_view kFavor = "favor";
// The adverbs of the order of steps that, opening the sentence, let a
// command of usted follow with no comma (ara s'estiri: ahora estírese;
// primer es renti les mans: primero lávese las manos).
constexpr std::string_view kStepsBeforeACommand[] = {"ahora", "después", "luego", "primero"};
static_assert(std::ranges::is_sorted(kStepsBeforeACommand));

bool OpensSentence(long k) {
  const std::string before = zungen::Palabra(k - 1);
  return before.empty() || host::LineEndAfter(k - 1) || std::ranges::binary_search(kSentenceOpenings, before);
}

// The words before the group at `first` are a comma and one of
// kWordsBeforeACommand, or por favor, that open the sentence; or one of
// kStepsBeforeACommand opens it, a comma after it or not.
bool AfterOpeningWordAndComma(long first) {
  if (!host::LineEndAfter(first - 1) &&
      std::ranges::binary_search(kStepsBeforeACommand, host::LCase(zungen::Palabra(first - 1))))
    return OpensSentence(first - 1);
  if (zungen::Palabra(first - 1) != "," || host::LineEndAfter(first - 2)) return false;
  const std::string word = host::LCase(zungen::Palabra(first - 2));
  if (std::ranges::binary_search(kWordsBeforeACommand, word) || std::ranges::binary_search(kStepsBeforeACommand, word))
    return OpensSentence(first - 2);
  return word == kFavor && !host::LineEndAfter(first - 3) &&
         host::EqualIgnoringCase(zungen::Palabra(first - 3), kPor) && OpensSentence(first - 3);
}

// How far back before y the command of usted it joins is looked for, and
// the Spanish words that open a clause between them, whose subjunctive the
// y may join instead (dígale que venga y me llame: that he call too).
constexpr long kJoinedCommandReach = 8;
constexpr std::string_view kSubordinating[] = {"aunque", "como", "cuando", "donde", "mientras", "para", "porque",
                                               "que",    "si"};
static_assert(std::ranges::is_sorted(kSubordinating));

// The word before the group at `first` is y: the words before it in its
// sentence are walked back, up to a clause opening, and `decides` is asked
// of each one's Spanish verb form until it tells whether a command it joins
// stands there.
template <typename Decides>
bool JoinedByYTo(long first, Decides decides) {
  if (host::LineEndAfter(first - 1) || !host::EqualIgnoringCase(zungen::Palabra(first - 1), "y")) return false;
  for (long k = first - 2; k >= first - 1 - kJoinedCommandReach && !host::LineEndAfter(k); --k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || std::ranges::binary_search(kSentenceOpenings, word) ||
        std::ranges::binary_search(kSubordinating, word))
      return false;
    if (const std::optional<bool> told = decides(zuntradi::SpanishVerbAndPronouns(word))) return *told;
  }
  return false;
}

// Before the y stands a command of usted with its pronouns written after
// it (siéntese aquí y explíqueme: s'assegui aquí i m'expliqui): the
// subjunctive is a command joined to that one.
bool JoinedToACommand(long first) {
  return JoinedByYTo(first, [](const zuntradi::SpanishVerbForm& form) -> std::optional<bool> {
    // A finite form with its pronouns after it, which only a command takes.
    if (form.verb.verb && !form.pronouns.empty()) return !host::IsNonFinitePerson(form.verb.persona);
    return std::nullopt;
  });
}

// The Spanish command of vosotros and the present it takes the place of.
constexpr std::string_view kCommandOfVosotros = "IMP5";
constexpr std::string_view kPresentOfVosotros = "PRI5";

// Before the y stands a command of vosotros, its pronouns after it or none
// (echad la pasta y la removéis, of the Catalan present with its pronoun
// before: the present is a second command, removedla).
bool JoinedToACommandOfVosotros(long first) {
  return JoinedByYTo(first, [](const zuntradi::SpanishVerbForm& form) -> std::optional<bool> {
    if (form.verb.persona.starts_with(kCommandOfVosotros)) return true;
    return std::nullopt;
  });
}

// The words after which the present subjunctive is no command: o of a
// choice left open (li agradi o no: le guste o no).
constexpr std::string_view kChoiceLeftOpen = "o";
// How far ahead the Catalan verb may come again in its own clause: a
// concession, no command (em digui el que em digui: me diga lo que me diga).
constexpr long kConcessionReach = 5;

bool VerbComesAgain(const std::string& source) {
  for (long k = 1; k <= kConcessionReach && !host::LineEndAfter(k - 1); ++k) {
    const std::string word = host::LCase(zungen::Palabra(k));
    if (word.empty() || std::ranges::none_of(word, host::IsLetter)) return false;
    if (word == source) return true;
  }
  return false;
}

// The third person of the present subjunctive, singular or plural, among
// the readings of the Spanish form `spanish`, also where its first reading
// is another verb's (siente: sentir's present, and sentar's subjunctive);
// "" when it reads as none.
std::string ThirdPersonOfSubjunctive(const std::string& spanish) {
  zuncorr::VbLecturas vb;
  if (!zuncorr::CoAnalizaVb(zungl.tbvbmodmeta, spanish, vb)) return "";
  // The code may carry the mark of a variant after it (PRS3&).
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i)
    for (const std::string_view third : {"PRS3", "PRS6"})
      if (vb.pers[i].starts_with(third)) return std::string(third);
  return "";
}

// The place of the first of the weak pronouns that stand right before the
// verb at the cursor, on its line; 0 when none does.
long FirstOfTheGroup() {
  long first = 0;
  while (first > -kLongestGroup && !host::LineEndAfter(first - 1) &&
         std::ranges::binary_search(kWeakPronouns, host::LCase(zungen::Palabra(first - 1))))
    --first;
  return first;
}

// The weak pronouns from `first` to the verb at the cursor, in small letters
// and joined as the verb takes them, and the words they and the verb are
// written as now.
struct PronounGroup {
  std::string pronouns;
  std::string old;
};
PronounGroup GroupBeforeTheVerb(long first) {
  PronounGroup group;
  for (long k = first; k < 0; ++k) {
    group.pronouns += host::LCase(zungen::Palabra(k));
    group.old += zungen::Palabra(k) + " ";
  }
  group.old += zungen::Palabra(0);
  return group;
}

}  // namespace

void Tr2iMandatoUsted() {
  // Weak pronouns stand before the verb (asked first: most words have none).
  if (host::LineEndAfter(-1) || !std::ranges::binary_search(kWeakPronouns, host::LCase(zungen::Palabra(-1)))) return;
  // A third person of the present subjunctive, read so in Catalan too.
  const std::string spanish = host::LCase(zungl.paldic(0));
  const std::string persona = ThirdPersonOfSubjunctive(spanish);
  if (persona.empty()) return;
  // The Catalan verb, its pronoun elided before it or not (s'assegui), with
  // none written after it.
  std::string source = host::LCase(zungen::PalabraOri(0));
  const bool elided = source.size() > 2 && source[1] == '\'';
  if (elided) source.erase(0, 2);
  if (source.empty() || source.find_first_of("-'") != std::string::npos) return;
  const std::string source_person = zuntradi::CatalanVerb(source).persona;
  if (source_person != "PRS3" && source_person != "PRS6") return;
  if (host::EqualIgnoringCase(zungen::Palabra(1), kChoiceLeftOpen) || VerbComesAgain(source)) return;
  const long first = FirstOfTheGroup();
  // The group stands for weak pronouns of the Catalan, written before the
  // verb there too; a Catalan group of one word (m'ho: me lo) is the source
  // of one of its Spanish words.
  if (first == 0) return;
  bool sourced = elided;
  for (long k = first; k < 0 && !sourced; ++k) sourced = !zungen::PalabraOri(k).empty();
  if (!sourced) return;
  if (!OpensSentence(first) && !AfterOpeningWordAndComma(first) && !JoinedToACommand(first)) return;
  const PronounGroup group = GroupBeforeTheVerb(first);
  zuntrad2::Tr2Modif(0, 1 - first, zuntradi::TriJuntaVbPron(spanish, group.pronouns, persona), group.old);
}

void Tr2iMandatoVosotros() {
  // Weak pronouns stand before the verb (asked first: most words have none).
  if (host::LineEndAfter(-1) || !std::ranges::binary_search(kWeakPronouns, host::LCase(zungen::Palabra(-1)))) return;
  const zuntradi::VerbReading present = zuntradi::SpanishVerb(host::LCase(zungl.paldic(0)));
  if (!present.verb || !present.persona.starts_with(kPresentOfVosotros)) return;
  // The Catalan verb, with no pronoun written after it.
  const std::string source = host::LCase(zungen::PalabraOri(0));
  if (source.empty() || source.find_first_of("-'") != std::string::npos) return;
  const long first = FirstOfTheGroup();
  bool sourced = false;
  for (long k = first; k < 0 && !sourced; ++k) sourced = !zungen::PalabraOri(k).empty();
  if (!sourced || !JoinedToACommandOfVosotros(first)) return;
  const std::string command = zuntradi::TriDamePersVb(present.infinitive, kCommandOfVosotros);
  if (command.empty()) return;
  const PronounGroup group = GroupBeforeTheVerb(first);
  const std::string written = zuntradi::TriJuntaVbPron(command, group.pronouns, kCommandOfVosotros);
  zuntrad2::Tr2Modif(0, 1 - first, zuncorr::PonMayuscula(written, zuncorr::VerMayuscula(zungen::Palabra(first))), group.old);
}

void Tr2iSinSeImpersonal() {
  if (host::LCase(zungl.paldic(0)) != kImpersonalParticiple || !host::EqualIgnoringCase(zungl.paldic(-2), "se")) return;
  // The Catalan the participle was written for: fet, of the phrase fet fosc.
  if (host::LCase(zungen::PalabraOri(0)) != kMade) return;
  const std::string haber = host::LCase(zungl.paldic(-1));
  if (!std::ranges::binary_search(kThirdPersonsOfHaber, std::string_view(haber))) return;
  const std::string old = zungl.paltext(-2) + " " + zungl.paltext(-1);
  zuntrad2::Tr2Modif(-1, 2, zuncorr::PonMayuscula(haber, zuncorr::VerMayuscula(zungl.paltext(-2))), old);
}

namespace {

// The Catalan subject pronouns of the third person, persons all.
constexpr std::string_view kPersonsSubjects[] = {"ell", "ella", "elles", "ells"};
static_assert(std::ranges::is_sorted(kPersonsSubjects));
// The marks that end the clause before se.
constexpr std::string_view kClauseMarks[] = {"!", ",", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kClauseMarks));
// The rule class of the first names.
constexpr std::string_view kFirstNameClass = "ant";
// How far back from se the subject of its clause is sought.
constexpr long kSubjectReach = 10;

// The subject of the clause before se, `at` places from the cursor, is a
// person or persons: a subject pronoun, a noun of persons, or the relative
// qui of those who (els qui hi vulguin participar); the nearest noun or
// pronoun decides, and a noun of things makes se the passive's (els llibres
// s'han de tornar).  The words are read in the Catalan they were written in,
// a noun elided onto its article too (l'alumne s'ha d'esforçar: el alumno
// debe esforzarse), and a first name is a person's (la Maria s'ha de
// preparar: María debe prepararse).
bool PersonsSubjectBefore(long at) {
  for (long k = at - 1; k >= at - kSubjectReach; --k) {
    if (host::LineEndAfter(k)) return false;
    const std::string written = zungen::Palabra(k);
    if (written.empty() || std::ranges::binary_search(kClauseMarks, std::string_view(written))) return false;
    std::string written_source = zungen::PalabraOri(k);
    std::string source = host::LCase(written_source);
    if (source.empty()) continue;
    if (source == "qui" || std::ranges::binary_search(kPersonsSubjects, std::string_view(source))) return true;
    // A noun after the elided article is read without it (l'alumne).
    if (source.size() > 2 && source[1] == '\'') {
      source.erase(0, 2);
      written_source.erase(0, 2);
    }
    // A first name written with its capital is a person (la Maria).
    if (zuncorr::VerMayuscula(written_source) == host::TL_PRIMERAMAYUS &&
        zungen::VerReglaPalId(source, kFirstNameClass))
      return true;
    const int part = zuntrad::TrPart(source, 0).part;
    if ((part & 255) == host::PART_SUBS || (part & 255) == host::PART_SUBSADJ)
      return part == host::PART_SUBSPERS || part == host::PART_SADJPERS;
  }
  return false;
}

}  // namespace

void Tr2iReflexivoTrasDeber() {
  if (!host::EqualIgnoringCase(zungl.paldic(-2), "se") || host::LineEndAfter(-2) || host::LineEndAfter(-1)) return;
  const std::string infinitive = zungl.paltext(0);
  if (infinitive.find_first_of(" -'") != std::string::npos || host::LCase(infinitive) != host::LCase(zungl.paldic(0)))
    return;
  if (zuntradi::SpanishVerb(host::LCase(infinitive)).persona != host::VB_INF) return;
  const zuntradi::VerbReading deber = zuntradi::SpanishVerb(host::LCase(zungl.paldic(-1)));
  if (deber.infinitive != "deber" || host::IsNonFinitePerson(deber.persona)) return;
  if (!PersonsSubjectBefore(-2)) return;
  const std::string old = zungl.paltext(-2) + " " + zungl.paltext(-1) + " " + infinitive;
  const std::string modal = zuncorr::PonMayuscula(host::LCase(zungl.paltext(-1)), zuncorr::VerMayuscula(zungl.paltext(-2)));
  zuntrad2::Tr2Modif(0, 3, modal + " " + infinitive + "se", old);
}

void Tr2iPronoms() {
  zungen::RSet table(zungl.bd_pronerr_VeuPos);
  zungl.sustfrcorr = "";
  std::string old;
  const std::string pair = zungl.paldic(-2) + " " + zungl.paldic(-1);
  const std::string single = zungl.paldic(-1);
  if (Corrects(table, {pair, 0}, pair)) {
    zungl.sustfrcorr = Correction(table, zungl.paltext(-2));
    zungl.sustfrfin = -1;
    zungl.sustfrnumpals = 2;
    old = zungl.paltext(-2) + " " + zungl.paltext(-1);
  } else if (single != kNoPronoun && Corrects(table, {single}, single)) {
    zungl.sustfrcorr = Correction(table, zungl.paltext(-1));
    zungl.sustfrfin = -1;
    zungl.sustfrnumpals = 1;
    old = zungl.paltext(-1);
  }
  if (zungl.sustfrcorr != old) zuntrad2::Tr2Modif(zungl.sustfrfin, zungl.sustfrnumpals, zungl.sustfrcorr, old);
}

}  // namespace zuntrad2i
