#include "zuntradi/phrase_mood.h"

#include <string>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/letter_case.h"
#include "zungen/cursor.h"
#include "zuntradi/rule_context.h"
#include "zuntradi/verb_person.h"
#include "zuntradi/verb_readings.h"

namespace zuntradi {
namespace {

constexpr std::string_view kPresentPlural = "PRI5";
constexpr std::string_view kImperativePlural = "IMP5";
constexpr std::string_view kSubjunctivePlural = "PRS5";

// The Spanish form that the phrase's verb `written` takes for a command
// (`command`) or in the subjunctive; "" when it is no present indicative of
// the second person plural or the verb lacks the form.
std::string Recast(const std::string& written, bool command) {
  const VerbReading verb = SpanishVerb(host::LCase(written));
  if (!verb.verb || verb.persona != kPresentPlural) return "";
  return TriDamePersVb(verb.infinitive, command ? kImperativePlural : kSubjunctivePlural);
}

}  // namespace

void SetPhraseMood(long first, std::string_view verb) {
  if (first < 0 || first > host::lspals.ipa || !ReadsAsPluralImperative(verb)) return;
  const long back = host::lspals.ipa - first;
  zungen::DamePalabra(-back);
  const bool command = GivesCommand();
  if (command || Forbids() || TimeClauseBeforeCommand() || SubjunctiveAfterQue()) {
    const std::string written = host::zungl.paltext(0);
    const std::string form = Recast(written, command);
    if (!form.empty())
      zungen::ModificaPalabra(zuncorr::PonMayuscula(form, zuncorr::VerMayuscula(written)), host::MODO_MODIFICAR);
  }
  zungen::DamePalabra(back);
}

}  // namespace zuntradi
