#include "zuntrad/checking.h"

#include <algorithm>
#include <memory>
#include <string>

#include "host/constants.h"
#include "host/text.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zuncorr/agreement.h"
#include "zuncorr/apostrophe_checks.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/capitals.h"
#include "zuncorr/contractions.h"
#include "zuncorr/driver.h"
#include "zuncorr/hyphens.h"
#include "zuncorr/letter_case.h"
#include "zuncorr/option_checks.h"
#include "zuncorr/pronoun_check.h"
#include "zuncorr/records.h"
#include "zuncorr/recognition.h"
#include "zuncorr/syntax_rules.h"
#include "zuncorr/verb_analysis.h"
#include "zuncorr/window.h"
#include "zuntrad/english_sentences.h"
#include "zungen/cursor.h"
#include "zungen/loop_guard.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"

namespace zuntrad {

int _TrCorr2_estado = 0;
int _TrCorr_estado = host::TRC_CORR;

namespace {

using host::NO;
using host::SI;
using host::zungl;
using zuncorr::Check;
using zuncorr::CheckState;
using zuncorr::Stage;

// The checks whose proposals are written as they are: they come in the
// letter case the check gave them (capitals, apostrophes across two words,
// runs of words, a contraction in the letter case of its preposition: a
// El Corte Inglés -> al Corte Inglés).
constexpr int kWrittenAsGiven[] = {host::CORR_APOSTROFE, host::CORR_CONCORDANCIA, host::CORR_CONTRACCION,
                                   host::CORR_LOCS,      host::CORR_REGLAS,       host::CORR_USO_MAYUSCULAS};
static_assert(std::ranges::is_sorted(kWrittenAsGiven));

// The warning panel's proposal and alternatives, emptied before each check
// and once applied.
void EmptyPanel() {
  zungl.tx_pal.clear();
  zungl.ls_alt.clear();
}

// Recognition of the current word: a word no dictionary holds is tried as a
// verb form; a source-language word as a Catalan verb form, and when it is
// none, recognised again.  Nothing is shown: a kept warning of a source-
// language word is dropped.
bool Recognise(CheckState& w) {
  using zuncorr::CoPalReconocida;
  using zuncorr::CoVbReconocido;
  using zuncorr::TomarReconocimiento;
  TomarReconocimiento(w, CoPalReconocida(w.infinitive, w.person, w.verb_type));
  if (w.recognition == host::PALREC_NO) {
    TomarReconocimiento(w, CoVbReconocido(w.infinitive, w.person, w.verb_type));
  } else if (w.recognition == host::PALREC_SI_CASTERR) {
    zungl.papalerr.clear();
    TomarReconocimiento(w, CoVbReconocido(w.infinitive, w.person, w.verb_type));
    if (w.recognition != host::PALREC_SI)
      TomarReconocimiento(w, CoPalReconocida(w.infinitive, w.person, w.verb_type));
  }
  return SI;
}

// The weak pronouns of a word of the dictionaries or of none (not of the
// user's own): a wrong group shows the warning the check kept and stops.
bool Pronouns(CheckState& w) {
  switch (w.recognition) {
    case host::PALREC_SI_CASTERR:
      zungl.papalerr.clear();
      [[fallthrough]];
    case host::PALREC_SI:
    case host::PALREC_NO:
      w.pronouns = zuncorr::CoPronoms(w.recognition);
      if (w.pronouns != host::PR_ERR) return SI;
      zuncorr::MostrarAvisoGuardado();
      return NO;
    default:
      return SI;
  }
}

// A lemma whose noun phrase agrees (ComprCon): the lemma the translation
// chose for the word when it kept one (a possessive written with its
// article, els seus, is no noun seu), else the one recognition left on
// rmetabas.
bool GateConcord(const CheckState&) {
  const auto chosen = zungl.colval.find(zungl.paldic(0));
  const std::shared_ptr<zungen::RSet>& lemma = chosen != zungl.colval.end() ? chosen->second.first : zungl.rmetabas;
  return zuncorr::IsTrue(zuncorr::Column(lemma, "ComprCon"));
}

// The option checks run on the words they look at without the option
// checks' switch (optopconfig), the place names also without exereglesdesact:
// each still tests its own option.
bool GatePluralAlt(const CheckState&) { return zuncorr::PluralAltWord(); }
bool GateDobleAcc(const CheckState&) { return zuncorr::DobleAccWord(); }
bool GateModParticipi(const CheckState& w) { return zuncorr::ModParticipiWord(w); }
bool GateDemostratius(const CheckState&) { return zuncorr::DemostratiusWord(); }
bool GateToponim(const CheckState&) { return zuncorr::ToponimWord(); }

// The checks of one word, in order; see checking.h.
// Capitals in translation: with optma alone.
bool GateCapitals(const CheckState&) { return zungl.optma; }

constexpr Check kChecks[] = {
    {"CoGuion", Stage::kFirst, nullptr, [](CheckState&) { return zuncorr::CoGuion(); }},
    {"CoPalReconocida", Stage::kFirst, nullptr, Recognise},
    {"CoRe", Stage::kRecognised, nullptr, [](CheckState& w) { return zuncorr::CoRe(w.infinitive, w.person); }},
    {"CoPluralAlt", Stage::kRecognised, GatePluralAlt, [](CheckState&) { return zuncorr::CoPluralAlt(); }},
    {"CoDobleAcc", Stage::kRecognised, GateDobleAcc, [](CheckState& w) { return zuncorr::CoDobleAcc(w.person); }},
    {"CoModParticipi", Stage::kRecognised, GateModParticipi,
     [](CheckState& w) { return zuncorr::CoModParticipi(w.infinitive, w.person); }},
    {"CoDemostratius", Stage::kRecognised, GateDemostratius, [](CheckState&) { return zuncorr::CoDemostratius(); }},
    {"CoToponim", Stage::kRecognised, GateToponim, [](CheckState&) { return zuncorr::CoToponim(); }},
    {"CoPronoms", Stage::kPronouns, nullptr, Pronouns},
    {"CoApostrofe", Stage::kLastRecognised, zuncorr::GateSinPronombre,
     [](CheckState&) { return zuncorr::CoApostrofe(); }},
    {"CoApostrofePalNorec", Stage::kLastRecognised, zuncorr::GateConPronombre,
     [](CheckState&) { return zuncorr::CoApostrofePalNorec(); }},
    {"CoContraccion", Stage::kLastRecognised, nullptr, [](CheckState&) { return zuncorr::CoContraccion(); }},
    {"CoUsoMayuscula", Stage::kLastRecognised, GateCapitals,
     [](CheckState& w) { return zuncorr::CoUsoMayuscula(w.recognition); }},
    {"CoConcord", Stage::kLastRecognised, GateConcord,
     [](CheckState&) { return zuncorr::CoConcord(host::CTV_ESTRAD); }},
    {"CoApostrofePalNorec", Stage::kLastOther, nullptr, [](CheckState&) { return zuncorr::CoApostrofePalNorec(); }},
    {"CoContraccion", Stage::kLastOther, nullptr, [](CheckState&) { return zuncorr::CoContraccion(); }},
    {"CoContraccion", Stage::kSkip, nullptr, [](CheckState&) { return zuncorr::CoContraccion(); }},
};
static_assert(std::ranges::is_sorted(kChecks, {}, &Check::stage), "rows out of stage order");

// Only the rows of the stage, which stand together in the table's stage
// order, are walked.
bool RunStage(Stage stage, CheckState& w) {
  for (const Check& check : std::ranges::equal_range(kChecks, stage, {}, &Check::stage)) {
    if (check.gate != nullptr && !check.gate(w)) continue;
    EmptyPanel();
    if (check.run(w) == NO) return NO;
  }
  return SI;
}

// The checks of a word that is neither a mark nor a number; NO at a finding.
bool CheckWord(CheckState& w) {
  if (RunStage(Stage::kFirst, w) == NO) return NO;
  if (w.recognition == host::PALREC_SI && RunStage(Stage::kRecognised, w) == NO) return NO;
  if (RunStage(Stage::kPronouns, w) == NO) return NO;
  return RunStage(w.recognition == host::PALREC_SI ? Stage::kLastRecognised : Stage::kLastOther, w);
}

// What TrCoSubs did.
enum class Applied { kWritten, kMovedOn, kAtEnd };

Applied ApplyProposal() {
  if (!zungl.ls_alt.empty() && zungl.tx_pal.empty()) {
    std::string first = zungen::DamePalEnLista(zungl.ls_alt.front());
    if (!first.empty()) zungl.tx_pal = std::move(first);
  }
  std::string text = host::Trim(zungl.tx_pal);
  EmptyPanel();
  if (text.empty()) return zungen::DamePalabra(1) ? Applied::kMovedOn : Applied::kAtEnd;
  if (!std::ranges::binary_search(kWrittenAsGiven, zungl.funcorract))
    text = zuncorr::PonMayuscula(text, zungl.infcomplact.tipoletra);
  zuncorr::SubstituirPalabra(text);
  return Applied::kWritten;
}

}  // namespace

std::optional<bool> TrCorr2(int modo) {
  _TrCorr2_estado = modo;
  if (modo == host::CTV_CANCELAR) return std::nullopt;
  bool walking = zungen::DamePalabra(0);
  while (walking && _TrCorr2_estado == host::CTV_ACTIVAR) {
    if (zungen::PalTextComprobarBucle() == NO) {
      walking = NO;
      break;
    }
    zungen::PalTextGuardar();
    zuncorr::CoInfCompl();
    const zunfr::infopal& act = zungl.infcomplact;
    // A sentence in English, which the translation wrote as it stands, is no
    // Catalan to check (simulate is no simula-te).
    const bool word =
        act.signopunt == NO && act.xi == NO && zuncorr::CoEsAbrNum() == NO && !InEnglishSentence();
    CheckState w;
    if ((word ? CheckWord(w) : RunStage(Stage::kSkip, w)) == NO) break;  // a finding
    walking = zungen::DamePalabra(1);
    host::DoEvents();
  }
  if (walking == NO) return NO;
  return TrCoSubs();
}

bool TrCoSubs() { return ApplyProposal() != Applied::kAtEnd; }

bool TrCorr() {
  switch (_TrCorr_estado) {
    case host::TRC_OTRAPAL:
      if (zungen::DamePalabra(1) == NO) return NO;
      zuncorr::CoInfCompl();
      _TrCorr_estado = host::TRC_CORR;
      return SI;
    case host::TRC_CORR:
      EmptyPanel();
      // The check reads the word's dictionary rows, which no recognition has
      // loaded here: whatever rows an earlier step left would decide.
      zuncorr::BuscaPalVal(zungl.paldic(0));
      if (zuncorr::CoApostrofe() == NO && ApplyProposal() == Applied::kMovedOn) {
        // Nothing to write: the cursor already stands on the next word, which
        // the next step checks rather than passes over.
        zuncorr::CoInfCompl();
        return SI;
      }
      _TrCorr_estado = host::TRC_OTRAPAL;
      return SI;
    default:
      // A state the walk never sets: answering SI would keep a host that
      // steps until NO calling for ever.
      return NO;
  }
}

}  // namespace zuntrad
