// The syntax rules of the checker and their single entry, CoRe.
//
// CoRe picks for the current word the one rule, or the chain of rules, that
// applies: by its dictionary form (paldic(0): "a", "de", "compte"...), by its
// attached pronoun ("li" in infcomplact.pal2: donar-li), by its infinitive
// (deure, haver, tenir, donar), and at the quality level by its word class
// (a foreign word) and its verb class.  The rules are the rows of one table
// (`core_rules`, syntax_rules.cc); adding a rule is one row there:
//
//   {Trigger::kWord, "sí", 0, 0, "CoReSi", [](std::string_view) { return CoReSi(); }},
//   {Trigger::kInfinitive, "haver", 0, 0, "CoReHaver",
//    [](std::string_view pvb) { return CoReHaver(pvb); }},
//   {Trigger::kVerbClass, "", host::VB_GR5_MASK, host::VB_GR5 * host::VB_OP2, "CoReVbsPercep",
//    [](std::string_view) { return CoReVbsPercep(); }},
//
// What every rule keeps to.  It starts with InicioRegla (no run, no
// correction).  When one of its patterns applies it names the run of words
// to replace in the phrase-replacement registers: sustfrfin, the last word of
// the run counted from the current word (0 the word itself, 1 the next, -1
// the one before); sustfrnumpals, how many words the run has, counted
// leftwards from there; sustfrcorr, the words that replace it, joined by
// single blanks.  Its last step is AvisoRegla, which reports a pending
// correction and answers NO, or answers SI.  A rule reads the window and the
// word list, never edits them, never moves the cursor and never sets
// funcorract: CoRe has set it to CORR_REGLAS, so that the accepted text
// replaces the run (SubstituirPalabra) and the walk resumes before it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zuncorr {

inline constexpr std::string_view kMensajeSintaxi = "Error de sintaxi";

// What a row of the dispatcher answers to.  The rows stand in this order in
// the table, the word rows sorted by word.
enum class Trigger : std::uint8_t {
  kWord,        // the dictionary form paldic(0), exactly (accents included)
  kEnclitic,    // the attached part infcomplact.pal2, blanks trimmed
  kElided,      // the elided particle infcomplact.pre, trimmed and in lower
                // case (l of l'home), of a word with no row of its own; a
                // row that reports nothing lets the dispatch go on
  kInfinitive,  // the verb's infinitive, in lower case
  kVerbWithEn,  // the infinitive, in lower case, of a verb with a form of the
                // pronoun en next to it; a row that reports nothing lets the
                // rows after it run
  kVerbWithoutEn,  // the infinitive, in lower case, of a verb with no form of
                   // en next to it
  kWordClass,   // at the quality level: the whole word class of paldic(0)
  kVerbClass,   // at the quality level, for a verb: TipoVb & mask == value
  kPastAuxiliary,  // an auxiliary of the periphrastic past (kPastAuxiliaries):
                   // tried before every other row; one that reports nothing
                   // lets the dispatch go on
};

struct SyntaxRule {
  Trigger trigger;
  std::string_view word;  // kWord, kEnclitic, kInfinitive
  // kWordClass: `value` is the class and `mask` unused; kVerbClass: the group
  // mask and the group unit times the option.
  std::int64_t mask;
  std::int64_t value;
  std::string_view name;
  // The rule, given the verb's person code; SI: nothing reported.  A
  // kWordClass row without one ends the dispatch with SI (no rule runs for
  // that class).
  bool (*run)(std::string_view pvb);
};

// The dispatcher's rows (syntax_rules.cc).  Tests point it at a table of
// their own.
extern std::span<const SyntaxRule> core_rules;

// The syntax rules for the current word, with its window and record loaded.
// `ivb` is the infinitive of a verb form ("" for no verb) and `pvb` its
// person code ("INF", "PRI3"; "" for no verb).  At an auxiliary of the
// periphrastic past the kPastAuxiliary rows run first, and the first that
// reports decides.  Then, in order, the first that applies decides:
// 1. a row of the word's dictionary form;
// 2. a row of its attached part (donar-li);
// 2b. a row of its elided particle (l'home): when it reports, it decides;
//    when it answers SI the steps below go on;
// 3. a row of its infinitive; a word recognised as no verb (dona, a noun)
//    is tried as a Catalan verb form, and its first reading whose
//    infinitive has a row runs that row with the reading's person code;
// 4. for a verb form with a form of en before it, on it or before its
//    auxiliary (me'n, n', en, -se'n), a kVerbWithEn row of its infinitive
//    (a word recognised as another word tried as a Catalan verb form, as in
//    3): when it reports, it decides; when it answers SI the steps below go
//    on;
// 4b. for a verb form with no form of en there, a kVerbWithoutEn row of
//    its infinitive, found and deciding the same way;
// then, only at the quality level (ctvnivel CTV_QUALITAT):
// 5. a row of its word class (a quantifying determiner: the hundreds'
//    agreement; a foreign word: its check);
// 6. for a verb form, the verb-class rows in table order, each while the
//    ones before answered SI and only when the word, analysed afresh as a
//    Catalan verb form before each test, is of the row's group and option.
// Answers what the rule that ran last answered, SI when none ran.  Sets
// funcorract to CORR_REGLAS first; only the foreign-word check changes it.
bool CoRe(std::string_view ivb, std::string_view pvb);

// --- The contract of a rule ---

// The start of every rule: sustfrnumpals 0 and sustfrcorr "" (sustfrfin
// keeps its value until a pattern sets it).
void InicioRegla();

// Whether the run the registers name holds a line end before a word that
// opens the next line with a capital, or its one word is a trigger that
// ends its line so: the rule read a word of another message, item or
// sentence as the trigger's neighbour (... no està habilitat o es / No té
// cap efecte: no "és"; com a / Els arguments: no "als").  A run that ends
// its line is judged by its own words (s'ha produït un error al llegir).
// The end of a rule reports nothing then.
bool ATravesDeLinea();

// The end of every rule: when sustfrcorr holds a correction, marks the
// finding of `check` over the run the registers name, shows it with the
// message `mensaje` ("Error de sintaxi" but where the fault has a name of
// its own: en before an infinitive that takes a; a determiner, adjective or
// quantifier out of agreement with its noun, a verb with the subject after
// it), the shown text `mostrado` (the run as SustFrErr gives it when "") and
// sustfrcorr as the alternative, and answers NO; answers SI when there is no
// correction.
bool AvisoRegla(std::string_view check, std::string_view mostrado = {},
                std::string_view mensaje = kMensajeSintaxi);

}  // namespace zuncorr
