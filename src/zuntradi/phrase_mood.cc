#include "zuntradi/phrase_mood.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/verb_analysis.h"
#include "zungen/cursor.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"
#include "zuntradi/verb_readings.h"

namespace zuntradi {
namespace {

constexpr std::string_view kImperativeSingular = "IMP2";
constexpr std::string_view kImperativePlural = "IMP5";
constexpr std::string_view kSubjunctivePlural = "PRS5";
constexpr std::string_view kSubjunctiveSingular = "PRS2";
constexpr std::string_view kPresentIndicative = "PRI";
constexpr std::string_view kPastSubjunctive = "PIS";

// The Spanish words after which a past subjunctive says what might have
// been (que usara, si usara, como si usara).
constexpr std::string_view kPastSubjunctiveAfter[] = {"que", "si"};
static_assert(std::ranges::is_sorted(kPastSubjunctiveAfter));

// The word before the phrase at the cursor, Spanish already, is one that
// asks for the past subjunctive.
bool AsksForThePast() {
  const std::string before = host::LCase(zungen::PalabraEnLista(-1));
  return std::ranges::binary_search(kPastSubjunctiveAfter, std::string_view(before));
}

// The person code of the command or prohibition that the Catalan `verb`
// gives at the cursor, "" when it gives none: for a second person plural
// that is also the imperative, the imperative where it gives a command and
// the present subjunctive where it forbids or the subjunctive is asked
// for; for a form that reads as the imperative of the second person
// singular and as no present indicative, that imperative where the word
// opens its clause, since no subjunctive opens a sentence unasked (Fes
// servir: Usa, not Usara, of the past subjunctive fes; Tingues en compte:
// Ten en cuenta), and, where the phrase holds the past subjunctive
// (`past_written`), wherever no "que" or "si" before it asks for that: a
// program's messages give commands far more often than they tell what
// might have been (-l  fes servir el fitxer: usa el fichero; que fes
// servir: que usara).  A present subjunctive inside its clause stays
// (quan tingues: cuando tengas).  A form that is also the present
// indicative (posa: pone, pon) is left as a word alone reads.  A form of
// the second person singular that is the present subjunctive too, as the
// Valencian one is, forbids in that subjunctive after "no" (No truques per
// telèfon: No llames por teléfono, not llamas), and takes it after a "que"
// that asks for it (Vull que tingues cura: Quiero que tengas cuidado, not
// the command ten).
std::string CommandPerson(std::string_view verb, bool past_written) {
  if (ReadsAsPluralImperative(verb)) {
    if (GivesCommand()) return std::string(kImperativePlural);
    if (Forbids() || TimeClauseBeforeCommand() || SubjunctiveAfterQue()) return std::string(kSubjunctivePlural);
    return "";
  }
  if (ReadsAsSubjunctiveOfTu(verb) && (Forbids() || SubjunctiveAfterQue())) return std::string(kSubjunctiveSingular);
  if (!OpensClauseAfterAdverb() && (!past_written || AsksForThePast())) return "";
  zuncorr::VbLecturas vb;
  if (zuncorr::CoAnalizaVb(host::zungl.tbvbmodval, verb, vb) != host::SI) return "";
  bool imperative = false;
  for (int i = 0; i < host::VB_NTREP && !vb.pers[i].empty(); ++i) {
    if (vb.pers[i].starts_with(kPresentIndicative)) return "";
    imperative = imperative || vb.pers[i].starts_with(kImperativeSingular);
  }
  return imperative ? std::string(kImperativeSingular) : "";
}

}  // namespace

void SetPhraseMood(long first, std::string_view verb) {
  if (first < 0 || first > host::lspals.ipa) return;
  const long back = host::lspals.ipa - first;
  zungen::DamePalabra(-back);
  const std::string written = host::zungl.paltext(0);
  const VerbReading spanish = SpanishVerb(host::LCase(written));
  if (const std::string person = CommandPerson(verb, spanish.persona.starts_with(kPastSubjunctive));
      !person.empty()) {
    const std::string form = spanish.verb && spanish.persona != person ? TriDamePersVb(spanish.infinitive, person) : "";
    if (!form.empty())
      zungen::ModificaPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(written)), host::MODO_MODIFICAR);
  }
  zungen::DamePalabra(back);
}

void SetPhrasePerson(long first, std::string_view written_in, std::string_view person) {
  if (person.empty() || first < 0 || first > host::lspals.ipa) return;
  const long back = host::lspals.ipa - first;
  zungen::DamePalabra(-back);
  const std::string written = host::zungl.paltext(0);
  const VerbReading spanish = SpanishVerb(host::LCase(written));
  // Only the form of `written_in` is rewritten: one a rule has put in
  // another tense or mood keeps it.
  if (spanish.verb && host::LCase(written) == TriDamePersVb(spanish.infinitive, TriPersonaMeta(written_in))) {
    const std::string form = TriDamePersVb(spanish.infinitive, TriPersonaMeta(person));
    if (!form.empty())
      zungen::ModificaPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(written)), host::MODO_MODIFICAR);
  }
  zungen::DamePalabra(back);
}

}  // namespace zuntradi
