#include "zuntrad2/recognise.h"

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "zuncorr/recognition.h"
#include "zuncorr/verb_class_words.h"

namespace zuntrad2 {
namespace {

using zuncorr::verb_words::D;
using zuncorr::verb_words::InColonList;
using zuncorr::verb_words::SeparatorAt;
using zuncorr::verb_words::T;

// The reflexive pronouns written onto a verb, separator included, and those
// before it: no noun carries them.
constexpr std::string_view kAttachedReflexives = ":-me:'m:-te:'t:-se:'s:-nos:'ns:-vos:-us:";
constexpr std::string_view kReflexivesBefore = ":em:es:et:ens:me:se:te:us:";

// The current word stands with a reflexive pronoun, before it or written
// onto it (es marxa, marxa't, marxant-se), so it is a verb even where a
// noun spells it too (la marxa, el marxant, el cau).
bool WithReflexive() {
  const std::string& written = T(0);
  const long p = SeparatorAt(written);
  if (p > 1 && InColonList(kAttachedReflexives, host::LCase(host::Mid(written, p)))) return true;
  return InColonList(kReflexivesBefore, D(-1));
}

}  // namespace

zuncorr::PalRec Recognise() {
  zuncorr::PalRec r = zuncorr::CoPalReconocida("", "", 0);
  if (r.palrec == host::PALREC_NO) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
  } else if (r.palrec == host::PALREC_SI_CASTERR) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
    if (r.palrec != host::PALREC_SI) r = zuncorr::CoPalReconocida(r.ivb, r.pvb, r.tvb);
  } else if (r.palrec == host::PALREC_SI && r.ivb.empty() && WithReflexive()) {
    // A noun that spells a verb form, with a reflexive: the verb's reading.
    const zuncorr::PalRec verb = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
    if (verb.palrec == host::PALREC_SI && !verb.ivb.empty()) return verb;
    r = zuncorr::CoPalReconocida("", "", 0);
  }
  return r;
}

}  // namespace zuntrad2
