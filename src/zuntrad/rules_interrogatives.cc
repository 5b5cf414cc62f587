// The interrogative "cuál" and the relative "quien" after a name.  Catalan
// asks with "quin", which agrees with the noun it asks about (cuál
// prefieres: quin prefereixes; cuáles de las casas: quines de les cases), and
// after a name and a comma resumes it with "el qual" or "la qual" (Juan,
// quien vino: Joan, el qual va venir); "quienes" that stands for no noun
// before it is "els qui" (quienes lo sepan: els qui ho sàpiguen).
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zuntrad/lookups_class.h"
#include "zuntrad/rule_edits.h"
#include "zuntrad/rules_relatives.h"

namespace zuntrad {
namespace {

using host::NO;
using host::SI;
using host::zungl;

// A word whose gender the interrogative takes.
bool GivesGender(const PartFlexio& answer) {
  const int low = LowClass(answer);
  return low == host::PART_SUBS || low == host::PART_ADJ || low == host::PART_SUBSADJ || low == host::PART_PRON ||
         answer.part == host::PART_DETQUAN;
}

bool Feminine(int flexio) {
  return flexio == host::FLX_FSIN || flexio == host::FLX_FPLU || flexio == host::FLX_FPLUALT;
}

// The class and inflection of the translated word two places back: by its
// dictionary form, Spanish then Catalan; a name the translation changed is
// held only as written (Joan, where joan is no word).
PartFlexio NameBefore() {
  PartFlexio name = TrPart(zungl.paldic(-2), 0);
  if (name.part == 0) name = TrPartVal(zungl.paldic(-2), 0);
  if (name.part == host::PART_NOMPR) return name;
  const std::string written = zungen::Palabra(-2);
  const PartFlexio as_written = TrPartVal(written, 0);
  return as_written.part != 0 ? as_written : TrPart(written, 0);
}

}  // namespace

bool TrReCual() {
  const std::string& pal = zungl.paldic(0);
  bool feminine = false;
  for (long i = 1; i <= 3; ++i) {
    const PartFlexio answer = TrPart(zungen::Palabra(i), 0);
    if (!GivesGender(answer)) continue;
    feminine = Feminine(answer.flexio);
    break;
  }
  std::string_view form = pal == "cuál" ? "quin" : "quins";
  if (pal == "cuál" && feminine) form = "quina";
  if (pal == "cuáles" && feminine) form = "quines";
  WriteCurrent(form);
  return SI;
}

bool TrReQuienes() {
  // The word before, or the one before its preposition: Catalan by now.
  long k = -1;
  if (TrEsPrepVal(zungl.paldic(-1))) k = -2;
  const std::string& before = zungl.paldic(k);
  if (before == ",") {
    // los alumnos, quienes llegaron: els alumnes, els quals van arribar.
    // After a comma that no noun, adjective or name stands before, quienes
    // stands for no noun (sin embargo, quienes se quedan: no obstant això,
    // els qui es queden).
    if (k != -1) return NO;
    const PartFlexio noun = NameBefore();
    if (LowClass(noun) == host::PART_SUBS || noun.part == host::PART_NOMPR) {
      WriteCurrent(Feminine(noun.flexio) ? "les quals" : "els quals");
      return SI;
    }
    if (LowClass(noun) == host::PART_SUBSADJ || LowClass(noun) == host::PART_ADJ) return NO;
    WriteCurrent("els qui");
    return SI;
  }
  const PartFlexio word = TrPartVal(before, 0);
  const int low = LowClass(word);
  // A noun of a thing before the preposition is no person quienes stands
  // for: the preposition is the verb's, and quienes names whoever it says
  // (ofrecer ayudas a quienes quieran: oferir ajudes als qui vulguin).
  if (k == -2 && word.part == host::PART_SUBS) {
    WriteCurrent("els qui");
    return SI;
  }
  if (low == host::PART_SUBS || low == host::PART_NOMPR || low == host::PART_PRON || low == host::PART_SUBSADJ)
    return NO;
  WriteCurrent("els qui");
  return SI;
}

bool TrReQuien() {
  const PartFlexio name = NameBefore();
  if (name.part != host::PART_NOMPR || zungl.paltext(-1) != ",") return NO;
  WriteCurrent(name.flexio == host::FLX_FSIN ? "la qual" : "el qual");
  return SI;
}

}  // namespace zuntrad
