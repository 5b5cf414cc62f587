// The verb rule of deber: an obligation before an infinitive (haver de), a
// guess before "de" and an infinitive or before tener que ver con (deure), and the cause of "se debe a
// que" (es deu al fet que).  It conjugates with record sets of its own and
// leaves the shared ones where it found them.
#include <algorithm>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_verbs.h"
#include "zuntrad/verb_choice.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// "se" before the verb, as the first pass wrote it (es, s') or left it.
constexpr std::string_view kSe[] = {"es", "s'", "se"};
static_assert(std::ranges::is_sorted(kSe));

}  // namespace

bool TrReDeber(std::string_view persona) {
  // debe tener que ver con -> deu tenir a veure amb: a relation is guessed,
  // not owed; tener's own rule makes the rest of the idiom.
  // The dictionary forms reach two words on: the last two are read as written.
  if (zungl.paldic(1) == "tener" && zungl.paldic(2) == "que" && host::LowersTo(zungen::PalabraEnLista(3), "ver") &&
      host::EqualIgnoringCase(zungen::PalabraEnLista(4), "con")) {
    const std::string form = TrDamePersVb("deure", persona);
    if (form.empty()) return NO;
    WriteCurrent(form);
    return SI;
  }
  // debe comer -> ha de menjar: "haver", put right against the words before
  // it (es ha: s'ha), then "de", in capitals only after a verb in capitals.
  if (IsSourceInfinitive(zungl.paldic(1))) {
    const std::string form = TrDamePersVb("haver", persona);
    if (form.empty()) return NO;  // no such person of haver: left to the dictionary
    WriteCurrent(form);
    if (late.Trad2.bound()) late.Trad2();
    const bool capitals = zungl.infcomplact.tipoletra == host::TL_TODOMAYUS;
    InsertAfter("de", capitals ? host::TL_TODOMAYUS : host::TL_TODOMINUS);
    zungen::DamePalabra(1);
    return SI;
  }
  // debe de ser -> deu ser: the "de" goes.
  if (zungl.paldic(1) == "de" && IsSourceInfinitive(zungl.paldic(2))) {
    const std::string form = TrDamePersVb("deure", persona);
    if (form.empty()) return NO;
    WriteCurrent(form);
    zungen::DamePalabra(1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
    zungen::DamePalabra(-1);
    return SI;
  }
  // se debe a que -> es deu al fet que: the cursor ends on "fet".
  if (InWords(zungl.paldic(-1), kSe) && zungl.paldic(1) == "a" && zungl.paldic(2) == "que") {
    const std::string form = TrDamePersVb("deure", persona);
    if (form.empty()) return NO;
    WriteCurrent(form);
    WriteNextWord("al fet");
    return SI;
  }
  return NO;
}

}  // namespace zuntrad
