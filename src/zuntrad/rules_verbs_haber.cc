// The verb rules whose Catalan verb is fixed: haber, always haver, and
// tener que + infinitive, haver de.  Neither moves the shared record sets:
// the caller reads the form back from the lemma it had chosen.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/weak_pronouns.h"
#include "zungen/cursor.h"
#include "zungen/frame.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_choice.h"
#include "zuntrad/verb_predicates.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

void Queue(std::string_view pal) {
  if (late.Tr3ALista.bound()) late.Tr3ALista(pal);
}

}  // namespace

// Every form of haber is the same person of haver: hemos comido -> hem
// menjat, hay -> ha (the third pass makes it "hi ha"); haberlo -> haver-lo.
bool TrReHaber(std::string_view persona, std::string_view pro) {
  std::string form = TrDamePersVb("haver", persona);
  if (form.empty()) return NO;  // no such person of haver: left to the dictionary
  if (!pro.empty()) form += zuncorr::PonPronCorr(pro, "p", form);
  WriteCurrent(form);
  // A form of two words (vaig haver) is queued by its second word.
  const std::size_t blank = form.find(' ');
  Queue(blank == std::string::npos ? form : host::Trim(std::string_view(form).substr(blank)));
  return SI;
}

// tener que + infinitive is an obligation, "haver de": tengo que comer ->
// he de menjar; tener que ver con is a relation, "tenir a": tiene que ver
// con -> té a veure amb, with "tindre" where the option of tener asks for
// it, as every other form of tener.  The cursor ends on the word that
// replaced "que".
bool TrReTener(std::string_view persona) {
  if (zungl.paldic(1) != "que") return NO;
  const std::optional<std::string> infinitive = SourceInfinitive(zungl.paldic(2));
  if (!infinitive) return NO;  // que + a conjugated verb: no obligation

  const bool relation = *infinitive == "ver" && host::LCase(zungen::Palabra(3)) == "con";
  const std::string form = TrDamePersVb(relation ? (zungl.opttener ? "tindre" : "tenir") : "haver", persona);
  if (form.empty()) return NO;  // nothing sound to write
  WriteCurrent(form);
  WriteNextWord(relation ? "a" : "de");  // over "que"
  Queue(form);
  return SI;
}

}  // namespace zuntrad
