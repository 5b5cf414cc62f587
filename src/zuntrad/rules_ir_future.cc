#include "zuntrad/rules_ir_future.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/document.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/weak_pronouns.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lists.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_ir.h"
#include "zuntrad/rules_verbs_phrases.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"
#include "zuntrad/verb_types.h"
#include "zuntrad/word_rules.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// The tense the periphrasis stands for, by the tense of ir: the present
// looks ahead from now (future), the imperfect from a past (conditional).
// "" for any other tense.
std::string TargetPerson(const std::string& person) {
  const std::string upper = host::UCase(person);
  if (upper.size() < 4) return "";
  const std::string tense = upper.substr(0, 3);
  if (tense == "PRI") return "FS" + upper.substr(upper.size() - 1);
  if (tense == "PII") return "CS" + upper.substr(upper.size() - 1);
  return "";
}

// The target person of the form `pal` of ir, from its reading as a verb
// (TrEsVb) or, when that is another tense, from its first reading that is a
// present or an imperfect: vamos is also the imperative, which the verb
// analysis lists after the present.
std::string TargetPersonOf(std::string_view pal) {
  zungen::ByRef cell;
  if (TrEsVb(pal, cell.a({"", 0, 0, 0, ""})) != SI) return "";
  std::string target = TargetPerson(std::string(cell.Unpack<5>()[0].TextOr()));
  zuncorr::VbLecturas readings;
  if (target.empty() && zuncorr::CoAnalizaVb(zungl.tbvbmodori, pal, readings)) {
    for (int i = 0; i < host::VB_NTREP && target.empty() && !readings.pers[i].empty(); ++i)
      target = TargetPerson(readings.pers[i]);
  }
  return target;
}

// The pronouns that change their shape from after the verb to before it,
// by their shape after it (the hyphen or apostrophe left out): -lo and 'l
// are el before the verb, -me and 'm em...  The others keep it (la, li, ho).
struct FullForm {
  std::string_view after, before;
};
constexpr FullForm kFullForms[] = {
    {"l", "el"},  {"lo", "el"},  {"los", "els"}, {"ls", "els"}, {"m", "em"}, {"me", "em"},
    {"n", "en"},  {"ne", "en"},  {"nos", "ens"}, {"ns", "ens"}, {"s", "es"}, {"se", "es"},
    {"t", "et"},  {"te", "et"},  {"vos", "us"},
};
static_assert(std::ranges::is_sorted(kFullForms, {}, &FullForm::after));

// The group `attached` (as written after an infinitive: -ho, -se, 'l,
// -li-ho, -los-ho) in the form it takes before the verb form `verb` (ho,
// es, el, li ho, els ho; l' before a vowel), "" when the pronoun tables
// hold no such group there.
std::string GroupBefore(std::string_view attached, std::string_view verb) {
  if (attached.size() < 2) return "";
  std::string group = host::LCase(attached.substr(1));
  const auto full = std::ranges::lower_bound(kFullForms, group, {}, &FullForm::after);
  if (full != std::end(kFullForms) && full->after == group) {
    group = full->before;
  } else {
    std::ranges::replace(group, '-', ' ');  // -li-ho: li ho
    // The plural indirect object before another pronoun: -los-ho, 'ls-ho: els ho.
    for (const std::string_view plural : {"los ", "ls "})
      if (group.starts_with(plural)) group = "els " + group.substr(plural.size());
  }
  group = zuncorr::PonPronCorr(group, "a", verb);
  if (zuncorr::BuscaPron(group, zuncorr::PronPosition("a", verb)) != host::PR_CORR) return "";
  return group;
}

// The future or conditional `target` of the Catalan infinitive written
// `written` (its dictionary form `dic`), with the pronouns attached to it moved before the form (fer-ho
// -> ho faré, obrir-lo -> l'obrirà); "" when the verb has no such form or
// its pronouns no form before it.
std::string FormOf(std::string_view written, const std::string& dic, const std::string& target) {
  const std::string attached = zuncorr::DamePron(written);
  if (attached.empty()) return TrDamePersVb(dic, target);
  if (!written.ends_with(attached) || (attached[0] != '-' && attached[0] != '\'')) return "";
  const std::string form = TrDamePersVb(host::LCase(written.substr(0, written.size() - attached.size())), target);
  if (form.empty()) return "";
  const std::string group = GroupBefore(attached, form);
  if (group.empty()) return "";
  return group.ends_with('\'') ? group + form : group + " " + form;
}

// `pal` is a Spanish infinitive, alone or with its pronouns attached
// (hacer, hacerlo, tratarse, decírselo).
bool ReadsAsInfinitive(const std::string& pal) {
  return TrVerTipoVbCas(pal, 0, host::VB_INF, "", "", SI, 0, 0, host::TIPOVB_NORMAL) || IsSourceInfinitive(pal);
}

// The word two places ahead is one.
bool InfinitiveAhead() { return ReadsAsInfinitive(zungl.paldic(2)); }

// The weak pronouns that can be the reflexive of ir (me voy, se va), as the
// first pass wrote them before the verb, with the persons of ir they go with.
struct Reflexive {
  std::string_view pronoun, persons;
  std::string_view with_en;  // with en, before the vowel of anar's future
};
constexpr Reflexive kReflexives[] = {
    {"em", "1", "me n'"}, {"ens", "4", "ens n'"}, {"es", "36", "se n'"}, {"et", "2", "te n'"}, {"us", "5", "us n'"},
};
static_assert(std::ranges::is_sorted(kReflexives, {}, &Reflexive::pronoun));

// The pronoun en as written, alone or elided after another (me'n, ens en):
// ir's own rule has written it before ir.
bool WithEn(std::string_view written) { return written == "en" || written.ends_with("'n"); }

// The weak pronoun `before` ir, whose periphrasis stands for the tense
// `target`, is ir's own: the reflexive of its person before an infinitive
// of what one goes off to do (se va a dormir: se'n va a dormir; me voy a
// comer: me'n vaig a menjar).  Before any other infinitive the pronoun is
// the infinitive's (lo va a hacer: ho farà; te voy a decir: et diré; me
// voy a duchar: em dutxaré; se va a utilizar: s'utilitzarà).
bool ReflexiveOfIr(std::string_view before, const std::string& target) {
  const auto found = std::ranges::lower_bound(kReflexives, before, {}, &Reflexive::pronoun);
  if (found == std::end(kReflexives) || found->pronoun != before || target.empty() ||
      found->persons.find(target.back()) == std::string_view::npos)
    return false;
  return GoesOffTo(zungl.paldic(2));
}

// The weak pronoun `before` ir is the reflexive of the person of `target`:
// its text with en before the future of anar (me voy a ir: me n'aniré),
// "" for any other word.
std::string_view ReflexiveWithEn(std::string_view before, const std::string& target) {
  const auto found = std::ranges::lower_bound(kReflexives, before, {}, &Reflexive::pronoun);
  if (found == std::end(kReflexives) || found->pronoun != before || target.empty() ||
      found->persons.find(target.back()) == std::string_view::npos)
    return "";
  return found->with_en;
}

// The Spanish conjunctions that join a second infinitive to the one of the
// periphrasis (voy a comer y descansar).
constexpr const auto& kCoordinating = kSpanishCoordinatingConjunctions;

// The adverbs that may stand between the conjunction and the second
// infinitive (voy a comer y después descansar: menjaré i després
// descansaré).
constexpr std::string_view kBeforeSecondInfinitive[] = {"además", "después", "entonces", "finalmente",
                                                        "luego",  "no",      "también"};
static_assert(std::ranges::is_sorted(kBeforeSecondInfinitive));


// The infinitive `ahead` words after the cursor, translated in place as a
// verb, and the cursor then on its first word.  Its own verb rule may write
// several words (dormir al niño: adormir el nen; tener que: haver de), the
// Catalan verb the first of them, and an attached lo is masculine or neuter
// by the verb (hacerlo: fer-ho), as the rule step decides it.  Answers how
// many words stand after the last word it became.
long TranslateInfinitiveAhead(long ahead) {
  const long at = host::lspals.ipa + ahead;
  zungen::DamePalabra(ahead);
  zuncorr::CoInfCompl();
  if (!TryAttachedLo()) late.TradMec(host::VBMissingArgument, true);
  const long last_from_end = WordsAfterCursor();
  host::lspals.ipa = at;
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  return last_from_end;
}

// The Spanish infinitive after the cursor, translated in place, in the
// tense and person `target`, written over the `run` words that end with it
// (the infinitive, or the "a" before it too: pintarem la casa i arreglarem
// el jardí).  Without such a form of the Catalan verb it stays the
// infinitive, the cursor on its last word.
void InfinitiveAheadInTense(const std::string& target, long run) {
  const long last_from_end = TranslateInfinitiveAhead(1);
  const std::string form =
      zuncorr::PonMayuscula(FormOf(zungl.paltext(0), zungl.paldic(0), target), zuncorr::VerMayuscula(zungl.paltext(0)));
  if (form.empty()) {
    CursorWithWordsAfter(last_from_end);
    return;
  }
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = run;
  zungl.sustfrcorr = form;
  ReplaceRun(form, true);
}

// With the cursor on the form the periphrasis became: a conjunction and
// another Spanish infinitive after it, or an adverb and the infinitive,
// are ir's too, and that infinitive takes the same tense (vamos a comer y
// descansar -> menjarem i descansarem; voy a devolverlo y pedir otro -> ho
// retornaré i demanaré un altre; voy a comer y luego descansar ->
// menjaré i després descansaré).  The conjunction, the adverb and the
// infinitive are translated in place and the cursor ends on the last word
// written; nothing changes without them, and the infinitive stays one when
// the Catalan verb has no such form.
void CoordinatedInfinitive(const std::string& target) {
  if (!host::InList(zungl.paldic(1), kCoordinating)) return;
  const bool adverb = host::InListLowered(zungl.paldic(2), kBeforeSecondInfinitive);
  if (!ReadsAsInfinitive(adverb ? host::LCase(zungen::PalabraEnLista(3)) : zungl.paldic(2))) return;
  SecondPassHere();  // the form, before the cursor leaves it (es extrauran: s'extrauran)
  zungen::DamePalabra(1);
  zuncorr::CoInfCompl();
  TranslateHere();
  if (adverb) {
    zungen::DamePalabra(1);
    zuncorr::CoInfCompl();
    TranslateHere();
  }
  InfinitiveAheadInTense(target, 1);
}

// The Spanish words before the imperfect of ir that tell a habit (todos los
// veranos, cada día, siempre, a menudo, los domingos): the periphrasis is
// then where one went to do something, no conditional (todos los veranos
// íbamos a pescar: tots els estius anàvem a pescar).  todos and todas count
// before an article only (todos íbamos a comer: menjaríem).
constexpr std::string_view kHabitWords[] = {"cada",   "domingos",    "frecuencia", "habitualmente",
                                            "menudo", "normalmente", "siempre",    "sábados"};
static_assert(std::ranges::is_sorted(kHabitWords));
constexpr std::string_view kAll[] = {"todas", "todos"};
constexpr std::string_view kPluralArticles[] = {"las", "los"};
static_assert(std::ranges::is_sorted(kAll) && std::ranges::is_sorted(kPluralArticles));
constexpr std::string_view kSentenceMarks[] = {"!", ".", ":", ";", "?"};
static_assert(std::ranges::is_sorted(kSentenceMarks));

// Before the present of ir the words of a habit make the periphrasis where
// one goes to do something too (cada verano vamos a verlos: cada estiu anem
// a veure'ls; los domingos voy a correr), but siempre, which also tells a
// future for good (siempre voy a estar contigo: sempre estaré amb tu), and
// cada vez, the growing of what comes (cada vez va a ser más difícil).
bool HabitBefore(bool present) {
  const long ipa = host::lspals.ipa;
  // A line of its own is a sentence of its own (one message a line).
  for (long k = ipa - 1; k >= 0 && !host::LineEndAfter(k - ipa); --k) {
    const std::string word = host::LCase(host::lspals.colTx[static_cast<std::size_t>(k)].palori);
    if (host::InList(word, kSentenceMarks)) return false;
    if (present && (word == "siempre" ||
                    (word == "cada" && k + 1 < ipa &&
                     host::LowersTo(host::lspals.colTx[static_cast<std::size_t>(k + 1)].palori, "vez"))))
      continue;
    if (host::InList(word, kHabitWords)) return true;
    if (host::InList(word, kAll) && k + 1 < ipa &&
        host::InListLowered(host::lspals.colTx[static_cast<std::size_t>(k + 1)].palori, kPluralArticles))
      return true;
  }
  return false;
}

// What may stand before a si that opens a condition: the si opens its
// sentence or line, or follows one of these (si vas a venir, avísame; pero si
// va a llover, ...).  After a verb si opens an indirect question, which
// keeps the future (no sé si va a venir: no sé si vindrà).
constexpr std::string_view kBeforeConditionalSi[] = {",", ":", ";", "aunque", "e", "o", "pero", "porque", "pues",
                                                     "y", "\xA1", "\xBF"};
static_assert(std::ranges::is_sorted(kBeforeConditionalSi));
// The words that open a clause of their own between si and ir, whose verb
// ir then is (si dices que vas a venir: si dius que vindràs).
constexpr std::string_view kClauseOpeners[] = {"como", "cuando", "cuándo", "cómo", "donde", "dónde",
                                               "que",  "quien",  "quién",  "qué"};
static_assert(std::ranges::is_sorted(kClauseOpeners));
// How many words back from ir the si is sought (si mi hermano no me lo va
// a dar).
constexpr long kConditionReach = 8;

// The form of ir at the cursor stands in a condition opened by si.
bool InConditionWithSi() {
  const long ipa = host::lspals.ipa;
  const auto source = [](long k) {
    return host::LCase(host::lspals.colTx[static_cast<std::size_t>(k)].palori);
  };
  for (long k = ipa - 1; k >= 0 && k >= ipa - kConditionReach && !host::LineEndAfter(k - ipa); --k) {
    const std::string word = source(k);
    if (word == "si") {
      if (k == 0 || host::LineEndAfter(k - 1 - ipa)) return true;
      const std::string before = source(k - 1);
      return host::InList(before, kSentenceMarks) || host::InList(before, kBeforeConditionalSi);
    }
    if (host::InList(word, kSentenceMarks) || word == "," || host::InList(word, kClauseOpeners)) return false;
  }
  return false;
}

// The Spanish pronouns before ir that make its estar estar-se (me voy a
// estar en casa).
constexpr std::string_view kReflexivesOfEstar[] = {"me", "nos", "os", "se", "te"};
static_assert(std::ranges::is_sorted(kReflexivesOfEstar));

}  // namespace

long WordsAfterCursor() { return static_cast<long>(host::lspals.colTx.size()) - 1 - host::lspals.ipa; }

void CursorWithWordsAfter(long from_end) {
  host::lspals.ipa = static_cast<long>(host::lspals.colTx.size()) - 1 - from_end;
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
}

void SecondPassHere() {
  if (!late.Trad2.bound()) return;
  const long from_end = WordsAfterCursor();
  late.Trad2();
  CursorWithWordsAfter(from_end);
}

void TranslateHere() {
  late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
  SecondPassHere();
}

namespace {

// How many words may stand between the future the periphrasis became and
// the y before a second "a" and infinitive: the first infinitive's object
// (vamos a pintar la casa y a arreglar el jardín).
constexpr long kFirstObjectReach = 6;
// The Catalan articles, which the class look-up may read as pronouns (la
// casa), and the classes of the other words of that object.
constexpr std::string_view kArticles[] = {"el", "els", "l'", "la", "les", "un", "una", "unes", "uns"};
static_assert(std::ranges::is_sorted(kArticles));
constexpr int kObjectClasses[] = {host::PART_ART,  host::PART_ADJ,  host::PART_DET, host::PART_SUBS,
                                  host::PART_PREP, host::PART_NOMPR, host::PART_SUBSADJ};
// The Catalan verbs of going somewhere, whose place an "a" and an
// infinitive after it may follow as what one goes there to do (voy a ir al
// cine y a cenar: aniré al cinema i a sopar).
constexpr std::string_view kGoingSomewhere[] = {"anar", "baixar", "passar", "pujar", "sortir", "tornar", "venir"};
static_assert(std::ranges::is_sorted(kGoingSomewhere));

// The target person of the future or the conditional a periphrasis of ir
// became before the "a" at the cursor, which y and an infinitive frame, in
// its clause past the first infinitive's object; "" where there is none.
std::string TargetBeforeSecondA() {
  if (host::LineEndAfter(-1) || host::LineEndAfter(0) || !host::EqualIgnoringCase(zungen::PalabraOri(-1), "y") ||
      !ReadsAsInfinitive(zungl.paldic(1)))
    return {};
  for (long k = -2; k >= -2 - kFirstObjectReach; --k) {
    if (host::LineEndAfter(k)) return {};
    const std::string source = host::LCase(zungen::PalabraOri(k));
    const std::string catalan = host::LCase(zungen::Palabra(k));
    if (source.empty()) {
      if (catalan.empty()) return {};  // the start of the text
      continue;                        // a word the translation added
    }
    zungen::ByRef ir;
    const bool of_ir = TrEsVb(source, ir.a({"", 0, 0, 0, ""})) == SI && ir.Unpack<5>()[4].TextOr() == "ir";
    if (std::string target = of_ir ? TargetPersonOf(source) : std::string(); !target.empty()) {
      // The periphrasis became the one form of another verb than anar.
      zungen::ByRef cell;
      if (TrEsVbVal(catalan, cell.a({"", 0, 0, 0, ""})) != SI) return {};
      const auto values = cell.Unpack<5>();
      const std::string person = host::UCase(values[0].TextOr());
      if (host::InList(values[4].TextOr(), kGoingSomewhere) || !person.starts_with(target.substr(0, 2))) return {};
      return target;
    }
    // A noun that spells a verb form too is read by its neighbours (la casa).
    const int part = LowClass(TrPartValSubsAdj(catalan, host::LCase(zungen::Palabra(k - 1)),
                                               host::LCase(zungen::Palabra(k + 1)), 0));
    if (!host::InList(catalan, kArticles) && std::ranges::find(kObjectClasses, part) == std::end(kObjectClasses))
      return {};
  }
  return {};
}

}  // namespace

bool TrReSecondAOfIrFuture() {
  const std::string target = TargetBeforeSecondA();
  if (target.empty()) return NO;
  // The infinitive is translated in place, then the "a" and it become its
  // form in the same tense and person (pintarem la casa i arreglarem el
  // jardí); without such a form the "a" stays, as in Catalan.
  InfinitiveAheadInTense(target, 2);
  return SI;
}

bool TrReIr2() {
  zungl.sustfrcorr.clear();
  if (zungl.paldic(1) != "a" || !InfinitiveAhead()) return NO;
  std::string target = TargetPersonOf(zungl.paldic(0));
  if (target.empty()) return NO;
  if ((target.starts_with("CS") || target.starts_with("FS")) && HabitBefore(target.starts_with("FS"))) return NO;
  // A condition takes no future: the present, and the imperfect for the
  // conditional (si vas a estar fuera: si ets fora; si iba a llover: si
  // plovia).
  if (InConditionWithSi()) target = (target.starts_with("FS") ? "PRI" : "PII") + target.substr(2);
  // The word before is already Catalan: ir's own reflexive there makes it
  // pronominal (se'n va a dormir); another weak pronoun goes before the
  // future (la voy a borrar: l'esborraré).
  if (WithEn(host::LCase(zungl.paltext(-1)))) return NO;  // me'n, ens en: ir's own rule has seen to it
  if (IsWeakPronounBefore(zungl.paldic(-1)) && ReflexiveOfIr(zungl.paldic(-1), target)) return NO;
  const int ir_case = zuncorr::VerMayuscula(zungl.paltext(0));
  const std::string ir_written = zungl.paltext(0);
  const long ir_index = host::lspals.ipa;

  // The infinitive, two words ahead, is translated in place as a verb.
  const long last_from_end = TranslateInfinitiveAhead(2);
  std::string form;
  if (zungl.paltext(-2) == ir_written && zungl.paldic(-1) == "a") {
    // estar that says where someone will be is ser, as in the present (voy
    // a estar en casa: seré a casa; estoy en casa: sóc a casa); with a
    // reflexive before ir it is estar-se, staying there (me voy a estar en
    // casa: m'estaré a casa).
    const bool ser = zungl.paltext(0) == "estar" && host::EqualIgnoringCase(zungen::PalabraOri(0), "estar") &&
                     !host::InListLowered(zungen::PalabraOri(-3), kReflexivesOfEstar) &&
                     EstarSaysWhere(target);
    form = zuncorr::PonMayuscula(ser ? TrDamePersVb("ser", target) : FormOf(zungl.paltext(0), zungl.paldic(0), target),
                                 ir_case);
  }
  if (form.empty()) {
    // No such form of the Catalan verb: ir is translated as the dictionary
    // has it, "a" stays, and the cursor ends on the last word of the
    // translated infinitive, which is not translated again.
    host::lspals.ipa = ir_index;
    zungen::DamePalabra(0);
    zuncorr::CoInfCompl();
    late.TradMec(host::VBMissingArgument, host::VBMissingArgument);
    CursorWithWordsAfter(last_from_end);
    return SI;
  }
  // me voy a ir: the reflexive before ir is anar-se'n's, which takes en
  // (me n'aniré, se n'aniran), and goes into the run.
  const std::string_view with_en =
      zungl.paldic(0) == "anar" ? ReflexiveWithEn(host::LCase(zungen::PalabraEnLista(-3)), target) : "";
  std::string run = zungl.paltext(-2) + " " + zungl.paltext(-1) + " " + zungl.paltext(0);
  std::string text = form;
  if (!with_en.empty()) {
    run = zungen::Palabra(-3) + " " + run;
    text = std::string(with_en) + host::LCase(form);
  }
  zungl.sustfrfin = 0;
  zungl.sustfrnumpals = with_en.empty() ? 3 : 4;
  zungl.sustfrcorr = text;
  ReplaceRun(zuncorr::PonMayuscula(text, zuncorr::VerMayuscula(run)), true);
  CoordinatedInfinitive(target);
  return SI;
}

}  // namespace zuntrad
