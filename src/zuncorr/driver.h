// The checking run: Corr walks the document word by word through Corr1 and
// stops at each finding while the host shows it.
//
// Corr1 runs on each word the checks of the table `corr1_checks` in their
// fixed order (check_table.cc).  Every check belongs to one stage of the
// walk; the stages run in the order of `Stage`, and the walk itself decides
// which stages a word gets:
//
//   punctuation mark, number, or word after a word ending in a digit:
//     kSkip
//   any other word (the main path):
//     kFirst                  hyphens, then recognition
//     kRecognised             only when the word is recognised (PALREC_SI)
//     kPronouns               every recognition result
//     -- the walk shows any deferred warning still kept (PostAviso), without
//        stopping, and reports a word that nothing recognised ("Paraula no
//        reconeguda") unless the run is a revision or zungen's
//        PalDescoDetectar declines it
//     kLastRecognised         when recognised; then the doublet gate opens
//     kLastOther              any other recognition result
//
// Within a stage the checks run in table order; the first whose run answers
// NO stops the walk on the current word and Corr1 answers SI.
//
// Adding a check.  When the function of a check lands, add one row at its
// place in the table of check_table.cc (the rows there are kept in stage
// order, and a static_assert checks it).  A row names the check, its stage,
// its gate (one of the Gate... functions below, or nullptr when it always
// runs) and its run: a captureless lambda that calls the check with the
// working values it needs and answers SI to go on, NO to stop:
//
//   {"CoGuion", Stage::kFirst, nullptr, [](CheckState&) { return CoGuion(); }},
//   {"CoDobleAcc", Stage::kRecognised, GateDobleAcc,
//    [](CheckState& w) { return CoDobleAcc(w.person); }},
//   {"CoLocAnalisis", Stage::kRecognised, GateLocuciones,
//    [](CheckState&) {
//      CoLocCarga();
//      return CoLocAnalisis() == host::SI ? host::NO : host::SI;  // SI is a finding
//    }},
//
// The recognisers and the pronoun check change the working values, and the
// walk's course around them is its own; their rows hand the functions to the
// helpers Reconocer and Pronombres below, which hold that part of the walk:
//
//   {"CoPalReconocida", Stage::kFirst, nullptr,
//    [](CheckState& w) { return Reconocer(w, CoPalReconocida, CoVbReconocido); }},
//   {"CoPronoms", Stage::kPronouns, nullptr,
//    [](CheckState& w) { return Pronombres(w, CoPronoms, TrPartVal, CoPalReconocida); }},
//
// Recognition goes after CoGuion in kFirst; until it is listed every word
// counts as recognised.
//
// Reporting a finding.  Just before its warning (AvisoGeneral, or PostAviso
// with NO for a kept one) a check marks the finding with MarkFinding
// (warnings.h): its own name and CORR_ code and the words the finding covers,
// counted from the cursor, so that the report says where the finding stands
// and which check made it:
//
//   MarkFinding("CoContraccion", host::CORR_CONTRACCION, -2, 2);  // a el [mercat]
//   AvisoGeneral(preposicion + " " + articulo, "Error de contracció", propuesta);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/constants.h"
#include "host/zungl.h"

namespace zuncorr {

// One whole checking run over the word list, from the cursor on.  Marks the
// run (ctvmodocorrtrad is CTV_ESCORR while it lasts, and 0 again afterwards,
// also when the run ends by an error or a cancel), clears the loop guard,
// puts the shared record sets back on no row (nothing of an earlier text is
// read from them), starts the word list's run unless it is a revision, then
// calls Corr1 while it answers SI, letting the host run its events
// (DoEvents) for as long as a warning is open (ctverr is SI).
void Corr();

// The walk: from the cursor, word by word, skipping words whose window the
// loop guard has seen.  SI when it stopped at a finding (the cursor on that
// word, the warning shown or asked), NO at the end of the word list (the
// cursor on the last word).
bool Corr1();

// Whether the current word goes with the names and the pieces of code, not
// with the words of the prose, when nothing recognises it: a figure, a word
// with capitals inside it, a term set apart, a piece of code or of a
// notation, a program's name or message name, a technical loan, a word of
// a list of names or of code, a compound of hyphens two of whose parts are
// no words (driver.cc tells each).
bool ComoNombreOCodigo();
// The same for a word already found to be neither a term set apart nor a
// piece of code (EsTerminoCitado, EsCodigo): the rest of the tests alone.
bool ComoNombreOCodigoNiCitaNiCodigo();

// Empties the user's temporary dictionary: the keyed table
// bd_p_temporal_VeuTemporal that recognition reads (rtemporal then stands on
// no row) and, when the host has connected its SQL user database, the table
// temporal there.
void BorraTemporal();

// The working values of one Corr1 call.  All but the doublet gate are made
// afresh for each word of the main path.
struct CheckState {
  // Recognition result, a PALREC_ value.  A word counts as recognised until a
  // recogniser in the table says otherwise.
  int recognition = host::PALREC_SI;
  std::string infinitive;  // of a recognised verb form
  std::string person;      // person code of the verb tables ("PRI3", "INF")
  std::int64_t verb_type = 0;  // the lemma's TipoVb
  int pronouns = host::PR_NO;  // PR_NO, PR_CORR or PR_ERR from the pronoun check
  // The semantic-doublet check runs only while it is SI.  It starts NO when
  // the walk last stopped at a doublet finding, and opens once a recognised
  // word has passed all its checks.
  bool doublet_gate = host::SI;
};

enum class Stage : std::uint8_t {
  kFirst,
  kRecognised,
  kPronouns,
  kLastRecognised,
  kLastOther,
  kSkip,
};

struct Check {
  std::string_view name;
  Stage stage;
  bool (*gate)(const CheckState&);  // nullptr: always runs
  bool (*run)(CheckState&);         // SI: go on; NO: stop at this word
};

// The checks Corr1 runs, in order: the table of check_table.cc.  Tests point
// it at a table of their own, kept in stage order as well: a stage walks
// only its own rows.
extern std::span<const Check> corr1_checks;
// The rows of corr1_checks of one stage.
std::span<const Check> ChecksOfStage(Stage stage);

// --- The words the option checks look at, whatever the switches ---
// A masculine plural form (rmetaflex's Flexio FLX_MPLU or FLX_MPLUALT).
bool PluralAltWord();
// A lemma marked DobleAcc.
bool DobleAccWord();
// A participle (person code beginning VB_PRT) of a verb lemma whose group-8
// field is VB_OP1.
bool ModParticipiWord(const CheckState& w);
// One of the sixteen demonstrative dictionary forms (este, aquest, eixe,
// aqueix and their inflections).
bool DemostratiusWord();
// A place name (PART_TOP).
bool ToponimWord();

// --- Gates: when a check runs ---
// Fixed phrases: only at the quality level (ctvnivel is CTV_QUALITAT).
bool GateLocuciones(const CheckState& w);
// Alternative plurals: a masculine plural form (rmetaflex's Flexio FLX_MPLU
// or FLX_MPLUALT), with optopconfig.
bool GatePluralAlt(const CheckState& w);
// Accents by option: a lemma marked DobleAcc, with optopconfig.
bool GateDobleAcc(const CheckState& w);
// Participle model: a verb lemma whose group-8 field is VB_OP1, a participle
// person code (beginning VB_PRT), with optopconfig.
bool GateModParticipi(const CheckState& w);
// Demonstratives: one of the sixteen demonstrative dictionary forms (este,
// aquest, eixe, aqueix and their inflections), with optopconfig.
bool GateDemostratius(const CheckState& w);
// Inchoative forms: person codes PRI2, PRI3, PRI6, IMP2 but for pareix,
// pareixes, pareixen, with optopconfig.
bool GateIncoatius(const CheckState& w);
// Valencian forms: with the Valencian verb models and optopconfig, a
// central form their persons keep as a second one (EsPersonaCentral).
bool GateFormesValencianes(const CheckState& w);
// With exereglesdesact and optopconfig: imperfect or future subjunctive
// (PIS, FIS) ...
bool GatePis(const CheckState& w);
// ... simple past (PPS + person digit) or an infinitive after vaig, vas, va,
// vam, vau, van ...
bool GatePp(const CheckState& w);
// ... any word (lexical options and register) ...
bool GateReglesDesact(const CheckState& w);
// ... a place name (PART_TOP).
bool GateToponim(const CheckState& w);
// A word divided at a line end.
bool GateSepSilabica(const CheckState& w);
// The apostrophe check of plain words (no correct pronoun form) and the one
// of the other words.
bool GateSinPronombre(const CheckState& w);
bool GateConPronombre(const CheckState& w);
// Capitals: optma, with optopconfig (CapitalsChecked, capitals.h).
bool GateUsoMayuscula(const CheckState& w);
// Semantic doublets: optdsem, the doublet gate open, with optopconfig.
bool GateDobleteSemantico(const CheckState& w);

// --- The walk around the recognisers, the pronoun check and the report ---

// Shows the deferred warning kept by a recogniser or the pronoun check.
void MostrarAvisoGuardado();

// Takes a recogniser's answer, a group of exactly four values (recognition
// result, infinitive, person code, verb type), into the working values.
template <typename Group>
void TomarReconocimiento(CheckState& w, const Group& group) {
  const auto& [recognition, infinitive, person, verb_type] = group;
  w.recognition = recognition;
  w.infinitive = infinitive;
  w.person = person;
  w.verb_type = verb_type;
}

// Recognition of the current word by `palrec` (CoPalReconocida) and `vbrec`
// (CoVbReconocido), each called with the infinitive, the person code and the
// verb type.  An unrecognised word is tried as a verb form; when that finds a
// source-language conjugation, its kept warning is shown and the walk stops
// (NO).  A source-language form is tried as a Catalan verb form (its kept
// warning dropped) and, when that is not one, recognised again, which keeps
// the warning anew.
template <typename PalRec, typename VbRec>
bool Reconocer(CheckState& w, PalRec palrec, VbRec vbrec) {
  TomarReconocimiento(w, palrec(w.infinitive, w.person, w.verb_type));
  if (w.recognition == host::PALREC_NO) {
    TomarReconocimiento(w, vbrec(w.infinitive, w.person, w.verb_type));
    if (w.recognition == host::PALREC_SI_CASTERR) {
      MostrarAvisoGuardado();
      return host::NO;
    }
  } else if (w.recognition == host::PALREC_SI_CASTERR) {
    host::zungl.papalerr.clear();
    TomarReconocimiento(w, vbrec(w.infinitive, w.person, w.verb_type));
    if (w.recognition != host::PALREC_SI)
      TomarReconocimiento(w, palrec(w.infinitive, w.person, w.verb_type));
  }
  return host::SI;
}

// The pronoun check `pronoms` (CoPronoms, given the recognition result) and
// what the walk makes of it: a wrong group (PR_ERR) shows its kept warning
// and stops.  A source-language form is reported (recognised again by
// `palrec`, its warning shown, NO) unless it is a correct pronoun form or a
// proper noun by `partval` (TrPartVal on paldic(0), whose first value is the
// word class).  Words of the user's dictionaries get no pronoun check.
template <typename Pronoms, typename PartVal, typename PalRec>
bool Pronombres(CheckState& w, Pronoms pronoms, PartVal partval, PalRec palrec) {
  switch (w.recognition) {
    case host::PALREC_SI:
    case host::PALREC_NO:
      w.pronouns = pronoms(w.recognition);
      if (w.pronouns != host::PR_ERR) return host::SI;
      MostrarAvisoGuardado();
      return host::NO;
    case host::PALREC_SI_CASTERR: {
      host::zungl.papalerr.clear();
      w.pronouns = pronoms(w.recognition);
      if (w.pronouns == host::PR_ERR) {
        MostrarAvisoGuardado();
        return host::NO;
      }
      if (w.pronouns != host::PR_NO) return host::SI;
      const auto [part, flex] = partval(host::zungl.paldic(0), w.verb_type);
      if (part == host::PART_NOMPR) return host::SI;
      TomarReconocimiento(w, palrec(w.infinitive, w.person, w.verb_type));
      MostrarAvisoGuardado();
      return host::NO;
    }
    default:
      return host::SI;
  }
}

}  // namespace zuncorr
