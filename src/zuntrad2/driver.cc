#include "zuntrad2/driver.h"

#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"
#include "zuncorr/recognition.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zuntrad2/contractions.h"
#include "zuntrad2/elision.h"

namespace zuntrad2 {

namespace {

using host::NO;
using host::zungl;

// What the rules are told about the current word.
struct WordState {
  zuncorr::PalRec rec;     // recognition code, infinitive, person code, verb type
  int pron = host::PR_NO;  // what the weak-pronoun rule found at the verb
  bool Recognised() const { return rec.palrec == host::PALREC_SI; }
};

// Word recognition, then verb recognition for a word it does not accept.  A
// Spanish form that turns out to be no Catalan verb form is recognised once
// more, from the verb triple the verb recognition left.
zuncorr::PalRec Recognise() {
  zuncorr::PalRec r = zuncorr::CoPalReconocida("", "", 0);
  if (r.palrec == host::PALREC_NO) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
  } else if (r.palrec == host::PALREC_SI_CASTERR) {
    r = zuncorr::CoVbReconocido(r.ivb, r.pvb, r.tvb);
    if (r.palrec != host::PALREC_SI) r = zuncorr::CoPalReconocida(r.ivb, r.pvb, r.tvb);
  }
  return r;
}

struct Step {
  std::string_view name;
  bool (*when)(const WordState&);
  void (*rule)(WordState&);
};

// A known word with no weak-pronoun group is elided by the lexicon; any
// other word by its first letters.
bool KnownWithoutPronouns(const WordState& w) { return w.Recognised() && w.pron == host::PR_NO; }
bool UnknownOrPronouns(const WordState& w) { return !KnownWithoutPronouns(w); }
bool Always(const WordState&) { return true; }

// The rules run on a word past the gate, in this order; each runs whatever
// the ones before it answered.  Rules to come, in their places:
// - before recognition: hyphenated prefixes and compounds;
// - before elision: queueing of li, lo and an attached li for the third
//   pass; the rule on riure, or at the quality level the foreign-word rule
//   and the verb-complement chain (perception, pronominal, de-pronominalised,
//   dative and reflexive-or-dative verbs, potser, venir + gerund); the
//   word-form rules (alternative masculine plurals, accent on e, participle
//   model, participle plurals, demonstratives, toponyms); weak pronouns,
//   which set `pron`;
// - after contraction: capitals, queueing of agreement words (ComprCon) for
//   the third pass, adverbs in -ment, the thousands point in years.
constexpr Step kSteps[] = {
    {"elision before a known word", KnownWithoutPronouns, [](WordState&) { Tr2Apostrofe(); }},
    {"elision by initials", UnknownOrPronouns, [](WordState&) { Tr2ApostrofePalNoRec(); }},
    {"contraction", Always, [](WordState&) { Tr2Contraccion(); }},
};

}  // namespace

void Trad2() {
  zungen::DamePalabra(0);
  zuncorr::CoInfCompl();
  // Punctuation and what follows a figure (25 km) need only the contraction
  // of the words before them.
  if (zungl.infcomplact.signopunt != NO || zuncorr::CoEsAbrNum() != NO) {
    Tr2Contraccion();
    return;
  }
  WordState word{Recognise()};
  for (const Step& step : kSteps)
    if (step.when(word)) step.rule(word);
}

}  // namespace zuntrad2
