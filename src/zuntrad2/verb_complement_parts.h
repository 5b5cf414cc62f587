// What the verb-complement rules share: the words of the checker's rules on
// the same verb classes (zuncorr/verb_class_words.h) and the final
// replacement.
#pragma once

#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/text.h"
#include "host/vbfunctions.h"
#include "host/zungl.h"
#include "zuncorr/verb_class_words.h"
#include "zungen/frame.h"
#include "zuntrad/verb_types.h"
#include "zuntrad2/phrase.h"

namespace zuntrad2::verb_parts {

using zuncorr::verb_words::AttachedPronouns;
using zuncorr::verb_words::Cased;
using zuncorr::verb_words::D;
using zuncorr::verb_words::InColonList;
using zuncorr::verb_words::IsVerb;
using zuncorr::verb_words::Join;
using zuncorr::verb_words::Proposal;
using zuncorr::verb_words::SeparatorAt;
using zuncorr::verb_words::T;

// Every rule starts with no proposal in the registers.
inline void ClearRegisters() {
  host::zungl.sustfrnumpals = 0;
  host::zungl.sustfrcorr.clear();
}

// Puts the proposal in the registers and, when it changes the words,
// applies it: NO then, SI when it leaves them as they are.
inline bool Apply(const Proposal& p) {
  host::Zungl& z = host::zungl;
  z.sustfrfin = 0;
  z.sustfrnumpals = static_cast<int>(p.words);
  z.sustfrcorr = p.replacement;
  if (z.sustfrcorr == p.covered) return host::SI;
  Tr2Modif(z.sustfrfin, z.sustfrnumpals, z.sustfrcorr);
  return host::NO;
}

}  // namespace zuntrad2::verb_parts
