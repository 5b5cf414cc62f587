// The working values of one Catalan-to-Spanish dictionary translation and
// the stages that share them (tradmectradi.cc holds the frame and the
// stages that are no verb stages, tradmectradi_verbs.cc the verb stages,
// tradmeci.cc the retries on other dictionary forms).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "zuncorr/verb_analysis.h"
#include "zuntradi/tradmeci.h"

namespace zuntradi {

struct TriTranslation {
  bool handled = host::NO;  // a stage has found the word; later stages are skipped
  std::string text;         // the translation so far
  bool EsRegla = host::NO;  // a verb rule has written the word
  zuncorr::VbLecturas vb;   // the verb analyses of the verb stages

  // A stage found the word and made `form` of it.  An empty form does not
  // replace a translation found before: a reading that gives no Spanish
  // form has found nothing worth keeping.
  void Found(std::string form);
  // A verb rule answered SI for person code `pers`: it has written the word,
  // and the text is the chosen verb's form for that code.
  void RuleWrote(std::string_view pers);
};

// One look-up as TradMecTradi makes it.  `others` lets the hyphen and point
// translation of zuntrad write a word no stage found; the retries of
// TradMeci and the parts of a hyphenated word look up without it, so that
// a word is put to the user once.  `wrote` tells the caller that it did.
struct LookUp {
  TradMecTradiResult result;
  bool wrote = false;
};
LookUp TradMecTradiLookUp(bool LlDesdeRegla, bool esvb, bool others);

// The verb stages.  Each reads `roriflex` and `rmetabas` as the frame or the
// previous look-up left them.
// The source form on `roriflex` is an infinitive whose chosen target lemma
// is a verb: its verb rule with VB_INF.
void InfinitiveRule(TriTranslation& t);
// `pal` read as a conjugated Catalan verb, reading by reading.
void ConjugatedVerb(TriTranslation& t, std::string_view pal);
// `pal`, after jo, is the Valencian first person of a verb in -bre or -tre,
// spelt as the third person's (jo combat, jo rep), whatever noun it spells
// as well (el combat).
bool ValencianFirstPersonAfterJo(std::string_view pal);
// The current word read as a conjugated Catalan verb whose infinitive has a
// verb rule, for a doubtful verb, whose row knows the form alone (agafa:
// toma), while the rule reads the words after it (agafa un refredat: coge
// un resfriado).  The readings go to the rules of their infinitives in
// order; SI when one of them wrote the word.
bool VerbRuleReading();
// The reading of the current Catalan verb form that the subject pronoun or
// the reflexive before it chooses, where that reading is of another person
// than the form's first (em sent bé: PRI1#, the Valencian first person of
// sentir, where the first reading is PRI3): the person codes of both, ""
// elsewhere.  A doubtful verb's row, which knows the form alone, is written
// in the first reading's person.
struct PersonChoice {
  std::string first;   // the person code of the form's first reading
  std::string chosen;  // that of the reading chosen
};
PersonChoice PersonChosenBefore();
// A verb with attached pronouns: the verb part `verb` and the pronoun part
// `pronoun` of the written word.
void VerbWithPronouns(TriTranslation& t, const std::string& verb, const std::string& pronoun);

}  // namespace zuntradi
