#include "zuncorr/driver.h"

#include <algorithm>

#include "checker_fixture.h"
#include "fixture_tables.h"
#include "host/errors.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "zuncorr/apply_choice.h"
#include "zuncorr/warnings.h"
#include "zungen/loop_guard.h"
#include "zungen/rset.h"
#include "zungen/warnings.h"

namespace zuncorr {
namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;
using testing_host::Answer;

// Points the walk at a table of test checks for the life of the object.
class ScopedChecks {
 public:
  // The span does not own its checks, so the table passed in must outlive this object; the tables
  // here are constexpr at namespace scope. Declare the guard as a local before the walk starts:
  // its destructor puts the former table back even when an ASSERT leaves the test early or the
  // walk throws.
  explicit ScopedChecks(std::span<const Check> checks) : saved_(corr1_checks) {
    corr1_checks = checks;
  }
  ~ScopedChecks() { corr1_checks = saved_; }

 private:
  std::span<const Check> saved_;
};

// What the test checks saw: "stage:word " per visit.
std::string g_trace;
// Appends for example "F:casa " when the first stage sees casa. The answer is SI, so a tracer
// never stops the walk, and a visit missing from g_trace means that the stage did not run for that
// word.
bool Trace(char stage) {
  g_trace += stage;
  g_trace += ':' + zungl.paltext(0) + ' ';
  return SI;
}

// --- A small lexical check standing in for the real ones ---

struct Misspelling {
  // The field wrong must be in lower case, because the word is lowered before the comparison.
  // right and gloss make one alternative with its explanation in brackets, and other is the plain
  // proposal given with the warning.
  std::string_view wrong, right, gloss, other;
};
constexpr Misspelling kMisspellings[] = {{"cotxo", "cotxe", "automòbil", "carro"}};

std::vector<std::string> g_seen;  // words the lexical check looked at
// The word is logged before it is judged, so g_seen also holds the words that pass. The glossed
// alternative has to be added before AvisoGeneral is called, since that call shows the warning
// with the entries gathered so far; this is why cotxe comes as number 1 and carro as number 2.
bool CoTestLexic() {
  const std::string pal = zungl.paltext(0);
  g_seen.push_back(pal);
  zungl.funcorract = host::CORR_PAL_NO_RECONOCIDA;
  for (const Misspelling& m : kMisspellings) {
    if (host::LCase(pal) != m.wrong) continue;
    CoAltDobleteSemantico(m.right, m.gloss);
    AvisoGeneral(pal, "Paraula no reconeguda", m.other);
    return NO;
  }
  return SI;
}

constexpr Check kLexicChecks[] = {
    {"CoTestLexic", Stage::kLastRecognised, nullptr, [](CheckState&) { return CoTestLexic(); }},
    {"skip", Stage::kSkip, nullptr, [](CheckState&) { return Trace('S'); }},
};

// g_trace and g_seen are globals that outlive a test, so the constructor empties them. It also
// installs the answer handler, without which a queued answer would not change the document.
class DriverTest : public testing::CheckerTest {
 protected:
  DriverTest() {
    g_trace.clear();
    g_seen.clear();
    // The host's handler: apply the choice, then empty the alternatives.
    host_.ui().on_answer = [](const std::string& answer) {
      SubstituirPalabra(answer);
      zungl.ls_alt.clear();
    };
  }
};

// Answers are used up in the order of the warnings. In "un Cotxo i un cotxo" the single answer
// replaces the first word, the walk resumes on Cotxe and checks it again because its text changed,
// and the last cotxo finds no answer and stays: two warnings, six words seen. An ignored word is
// not checked a second time on resuming, so it stands once in seen. The full stops go to the skip
// stage and never reach the lexical check.
TEST_F(DriverTest, WholeCheckStopsAppliesAndResumes) {
  const struct {
    std::string_view text;
    std::vector<std::string> answers;  // one per warning; none left: ignored
    std::string_view want;
    std::vector<std::string> seen;
    std::size_t warnings;
  } kCases[] = {
      {"El cotxo és blau .", {"cotxe"}, "El cotxe és blau .",
       {"El", "cotxo", "cotxe", "és", "blau"}, 1},  // the correction is checked again
      {"El cotxo és blau .", {}, "El cotxo és blau .", {"El", "cotxo", "és", "blau"}, 1},
      {"un Cotxo i un cotxo", {"Cotxe"}, "un Cotxe i un cotxo",
       {"un", "Cotxo", "Cotxe", "i", "un", "cotxo"}, 2},  // the last one ignored
      // The same words further on are checked again, though their windows
      // are alike: the third and the fourth cotxo stand in the same five words.
      {"la la la la la la la", {}, "la la la la la la la", {"la", "la", "la", "la", "la", "la", "la"}, 0},
      {"un cotxo . un cotxo . un cotxo . un cotxo .", {}, "un cotxo . un cotxo . un cotxo . un cotxo .",
       {"un", "cotxo", "un", "cotxo", "un", "cotxo", "un", "cotxo"}, 4},
      {"", {}, "", {}, 0},
  };
  ScopedChecks checks(kLexicChecks);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    host_.Load(c.text);
    host_.ui().Reset();
    g_seen.clear();
    // The answers must be queued before Corr is called, as the whole run, with its stops and
    // resumptions, happens inside that one call.
    for (const std::string& a : c.answers) host_.ui().Queue({a});
    Corr();
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.seen, g_seen);
    EXPECT_EQ(c.warnings, host_.ui().shown().size());
    // One run is started per Corr, however often the walk stops and resumes, and also for the
    // empty text. The count is compared with 1 in each case, so it relies on the Reset at the top
    // of the loop.
    EXPECT_EQ(1, host_.ui().runs_started());
    EXPECT_EQ(0, zungl.ctvmodocorrtrad);
    EXPECT_EQ(NO, zungl.ctverr);
  }
}

// The brackets in the loaded text put the cursor on Cotxo, and Render(true) shows it still there
// after the stop. The plain proposal carro takes the capital of the faulty word and becomes Carro,
// while the glossed entry keeps the letter case it was given.
TEST_F(DriverTest, FindingShowsMessageWordAndNumberedAlternatives) {
  ScopedChecks checks(kLexicChecks);
  host_.Load("El [Cotxo] és blau .");
  EXPECT_EQ(SI, Corr1());
  EXPECT_EQ("El [Cotxo] és blau .", host_.Render(true));
  ASSERT_EQ(1u, host_.ui().shown().size());
  const testing_host::Shown& shown = host_.ui().shown()[0];
  EXPECT_EQ("Paraula no reconeguda", shown.lb_mens);
  EXPECT_EQ("Cotxo", shown.tx_palerr);
  EXPECT_EQ((std::vector<std::string>{"1.cotxe [automòbil]", "2.Carro"}), shown.ls_alt);
}

// Every stage traced; the first-stage check plays the recogniser.
constexpr std::pair<std::string_view, int> kRecognitions[] = {
    {"coche", host::PALREC_SI_CASTERR}, {"pers", host::PALREC_SI_PERS}, {"xyz", host::PALREC_NO}};
// A word without an entry counts as recognised, so only the exceptions need listing. The result
// chooses the route: casa goes through the recognised stages, while coche, pers and xyz skip them
// and end in the stage for other words.
int FakeRecognition() {
  for (const auto& [word, result] : kRecognitions)
    if (zungl.paltext(0) == word) return result;
  return host::PALREC_SI;
}
// The check at the first stage has to store its result in the CheckState before the later stages,
// because that value decides which of them the word takes.
constexpr Check kStageChecks[] = {
    {"F", Stage::kFirst, nullptr,
     [](CheckState& w) {
       w.recognition = FakeRecognition();
       return Trace('F');
     }},
    {"R", Stage::kRecognised, nullptr, [](CheckState&) { return Trace('R'); }},
    {"P", Stage::kPronouns, nullptr, [](CheckState&) { return Trace('P'); }},
    {"L", Stage::kLastRecognised, nullptr, [](CheckState&) { return Trace('L'); }},
    {"O", Stage::kLastOther, nullptr, [](CheckState&) { return Trace('O'); }},
    {"S", Stage::kSkip, nullptr, [](CheckState&) { return Trace('S'); }},
};
// Only the stages are compared, so several checks may share a stage, but a check placed before one
// of an earlier stage would fail to compile.
static_assert(std::ranges::is_sorted(kStageChecks, {}, &Check::stage));

// The eight tokens have the indexes 0 to 7. The comma, the number 1984, km2 and the final a get
// the skip stage alone. Nothing answers NO, so the walk runs to the end and returns NO.
TEST_F(DriverTest, EachKindOfWordTakesItsStages) {
  ScopedChecks checks(kStageChecks);
  host_.Load("casa coche pers xyz , 1984 km2 a");
  EXPECT_EQ(NO, Corr1());
  EXPECT_EQ(
      "F:casa R:casa P:casa L:casa F:coche P:coche O:coche F:pers P:pers O:pers "
      "F:xyz P:xyz O:xyz S:, S:1984 S:km2 S:a ",  // after a word ending in a digit: skipped
      g_trace);
  EXPECT_EQ(7, lspals.ipa);  // the cursor stays on the last word
}

bool StopAtB() { return zungl.paltext(0) == "b" ? NO : SI; }
// No check here sets the recognition, yet the recognised stages are expected to run, so the test
// relies on a fresh CheckState counting as recognised. The stopping check sits between two
// tracers, which shows that the rest of its own stage is dropped too.
constexpr Check kStopChecks[] = {
    {"F", Stage::kFirst, nullptr, [](CheckState&) { return Trace('F'); }},
    {"stop", Stage::kRecognised, nullptr, [](CheckState&) { return StopAtB(); }},
    {"R", Stage::kRecognised, nullptr, [](CheckState&) { return Trace('R'); }},
    {"L", Stage::kLastRecognised, nullptr, [](CheckState&) { return Trace('L'); }},
};

// For b the trace ends at F, because the next check answers NO and neither R nor L is reached. The
// cursor stays on index 1, so the second call begins on b itself and has to pass over it to reach
// c.
TEST_F(DriverTest, FirstNoStopsAtTheWordAndTheNextCallSkipsIt) {
  ScopedChecks checks(kStopChecks);
  host_.Load("a b c");
  EXPECT_EQ(SI, Corr1());
  EXPECT_EQ("F:a R:a L:a F:b ", g_trace);
  EXPECT_EQ(1, lspals.ipa);
  g_trace.clear();
  EXPECT_EQ(NO, Corr1());  // b's window is unchanged: not checked again
  EXPECT_EQ("F:c R:c L:c ", g_trace);
}

constexpr Check kDoubletChecks[] = {
    {"F", Stage::kFirst, nullptr,
     [](CheckState& w) {
       w.recognition = FakeRecognition();
       return SI;
     }},
    {"D", Stage::kLastRecognised, GateDobleteSemantico, [](CheckState&) { return Trace('D'); }},
};

// The value of funcorract left by the previous stop closes the gate only if it is the doublet
// code. With "xyz a b" the unrecognised xyz leaves the gate closed, a is the recognised word that
// opens it again for those after it, and D runs for b alone. Both options are switched on because
// the gate would otherwise stay shut whatever the code.
TEST_F(DriverTest, DoubletCheckWaitsForOneRecognisedWordAfterADoubletStop) {
  const struct {
    int funcorract;
    std::string_view text, want;
  } kCases[] = {
      {0, "a b", "D:a D:b "},
      {host::CORR_DOBLETE_SEMANTICO, "a b", "D:b "},
      {host::CORR_DOBLETE_SEMANTICO, "xyz a b", "D:b "},  // an unrecognised word does not open it
      {host::CORR_APOSTROFE, "a b", "D:a D:b "},
  };
  ScopedChecks checks(kDoubletChecks);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.funcorract));
    host_.Load(c.text);
    zungl.optdsem = zungl.optopconfig = true;
    zungl.funcorract = c.funcorract;
    zungen::PalTextIni();
    g_trace.clear();
    EXPECT_EQ(NO, Corr1());
    EXPECT_EQ(c.want, g_trace);
  }
}

// --- Recognition, pronouns and the unrecognised-word report ---

// What the stand-in recognisers and pronoun check answer for a word.
struct FakeWord {
  // The word class matters when the source-language result is weighed in the pronoun step: Madrid,
  // a proper noun, passes, whereas hola, an interjection, is reported. Both recognisers have an
  // answer for each word, so como can fail as a word and still pass as a verb form.
  std::string_view word;
  int pal, vb;  // CoPalReconocida, CoVbReconocido
  int pron;     // CoPronoms
  int part;     // TrPartVal's word class
};
constexpr FakeWord kFakeWords[] = {
    {"casa", host::PALREC_SI, host::PALREC_NO, host::PR_NO, host::PART_SUBS},
    {"cantaba", host::PALREC_NO, host::PALREC_SI_CASTERR, host::PR_NO, 0},
    {"como", host::PALREC_SI_CASTERR, host::PALREC_SI, host::PR_NO, host::PART_VERB},
    {"Madrid", host::PALREC_SI_CASTERR, host::PALREC_NO, host::PR_NO, host::PART_NOMPR},
    {"hola", host::PALREC_SI_CASTERR, host::PALREC_NO, host::PR_NO, host::PART_INTER},
    {"lo", host::PALREC_SI_CASTERR, host::PALREC_NO, host::PR_CORR, host::PART_PRON},
    {"li", host::PALREC_SI, host::PALREC_NO, host::PR_ERR, host::PART_PRON},
    {"pers", host::PALREC_SI_PERS, host::PALREC_NO, host::PR_ERR, 0},  // no pronoun check
    {"xyz", host::PALREC_NO, host::PALREC_NO, host::PR_NO, 0},
    {"q", host::PALREC_NO, host::PALREC_NO, host::PR_NO, 0},
};
// A word missing from the table throws instead of getting a default answer, so a new test case
// needs a row here as well. The reference points into the constant table and stays valid.
const FakeWord& Fake() {
  for (const FakeWord& f : kFakeWords)
    if (zungl.paltext(0) == f.word) return f;
  throw host::KeyError(zungl.paltext(0));
}

// Keep fills this by position, so the order of the fields must match its return statement.
struct Group {
  int result;
  std::string infinitive, person;
  std::int64_t verb_type;
};
// A recogniser keeps its warning about a source-language form.
Group Keep(int result, std::string_view message) {
  const std::string pal = zungl.paltext(0);
  // The warning is only stored here, and the walk decides later whether to show it: for como it is
  // dropped once the verb recogniser answers yes. The two recognisers pass different messages, so
  // the test can tell whose warning was shown.
  if (result == host::PALREC_SI_CASTERR) zungen::PostAviso(NO, pal, message, pal + "-ca", "", 0, 0);
  return {result, result == host::PALREC_SI ? "inf" : "", "", 0};
}
Group FakePalReconocida(std::string_view, std::string_view, std::int64_t) {
  return Keep(Fake().pal, "Castellanisme");
}
Group FakeVbReconocido(std::string_view, std::string_view, std::int64_t) {
  return Keep(Fake().vb, "Forma verbal castellana");
}
// Only a pronoun error posts a warning. The row for pers also holds PR_ERR, so if the pronoun step
// called this function for that word, the warning would show up and fail the case.
int FakePronoms(int) {
  const std::string pal = zungl.paltext(0);
  if (Fake().pron == host::PR_ERR) zungen::PostAviso(NO, pal, "ús incorrecte de pronoms", "l'", "", 0, 0);
  return Fake().pron;
}
std::pair<int, int> FakePartVal(std::string_view, std::int64_t) { return {Fake().part, 0}; }

// The tracers stand right after the steps under test, so the trace tells where a word stopped. An
// empty trace means that recognition itself stopped it, as with cantaba; "F:hola " means that the
// pronoun step did, before P could run. Moving a tracer changes the expected strings.
constexpr Check kRecognitionChecks[] = {
    {"recognition", Stage::kFirst, nullptr,
     [](CheckState& w) { return Reconocer(w, FakePalReconocida, FakeVbReconocido); }},
    {"F", Stage::kFirst, nullptr, [](CheckState&) { return Trace('F'); }},
    {"R", Stage::kRecognised, nullptr, [](CheckState&) { return Trace('R'); }},
    {"pronouns", Stage::kPronouns, nullptr,
     [](CheckState& w) { return Pronombres(w, FakePronoms, FakePartVal, FakePalReconocida); }},
    {"P", Stage::kPronouns, nullptr, [](CheckState&) { return Trace('P'); }},
    {"L", Stage::kLastRecognised, nullptr, [](CheckState&) { return Trace('L'); }},
    {"O", Stage::kLastOther, nullptr, [](CheckState&) { return Trace('O'); }},
};

// The report on xyz comes after the pronoun stage and before the last one, hence "F:xyz P:xyz "
// without O. It needs optpades set, no revision under way and a word longer than one character; if
// one of these is missing, the word goes on to O and the walk does not stop.
TEST_F(DriverTest, SourceFormsPronounsAndUnrecognisedWords) {
  const struct {
    std::string_view word;
    int optpades;
    bool enrevisio;
    std::string_view trace;
    std::string_view warning;  // "" when the walk does not stop
    std::string_view check;    // that marked the finding
    int code;
  } kCases[] = {
      {"casa", 0, false, "F:casa R:casa P:casa L:casa ", "", "", 0},
      // A source-language conjugation.
      {"cantaba", 0, false, "", "Forma verbal castellana", "", 0},
      {"como", 0, false, "F:como R:como P:como L:como ", "", "", 0},  // also a Catalan verb form
      {"Madrid", 0, false, "F:Madrid P:Madrid O:Madrid ", "", "", 0},  // a proper noun
      {"hola", 0, false, "F:hola ", "Castellanisme", "", 0},
      {"lo", 0, false, "F:lo P:lo O:lo ", "", "", 0},  // a correct pronoun form
      {"li", 0, false, "F:li R:li ", "ús incorrecte de pronoms", "", 0},
      {"pers", 0, false, "F:pers P:pers O:pers ", "", "", 0},
      // The walk's own report, with its own code whatever check ran last.
      {"xyz", 1, false, "F:xyz P:xyz ", "Paraula no reconeguda", "Corr1", host::CORR_PAL_NO_RECONOCIDA},
      {"xyz", 1, true, "F:xyz P:xyz O:xyz ", "", "", 0},   // a revision reports no unknown word
      {"xyz", 0, false, "F:xyz P:xyz O:xyz ", "", "", 0},  // the options exclude it
      {"q", 1, false, "F:q P:q O:q ", "", "", 0},          // one character
  };
  ScopedChecks checks(kRecognitionChecks);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.word);
    host_.Load(c.word);
    host_.ui().Reset();
    // The case xyz comes three times in a row with the same one-word window, and each must be
    // checked afresh, although Corr1 passes over a word whose window has not changed.
    zungen::PalTextIni();
    zungl.optpades = c.optpades;
    zungl.enrevisio = c.enrevisio;
    zungl.ctverr = SI;  // left over: the walk clears it for an unreported unknown word
    g_trace.clear();
    EXPECT_EQ(c.warning.empty() ? NO : SI, Corr1());
    EXPECT_EQ(c.trace, g_trace);
    if (c.warning.empty()) {
      EXPECT_TRUE(host_.ui().shown().empty());
      if (!c.enrevisio && (c.word == "xyz" || c.word == "q")) {
        EXPECT_EQ(NO, zungl.ctverr);
      }
    } else {
      ASSERT_EQ(1u, host_.ui().shown().size());
      EXPECT_EQ(c.warning, host_.ui().shown()[0].lb_mens);
      EXPECT_EQ(c.word, host_.ui().shown()[0].tx_palerr);
      if (!c.check.empty()) {
        EXPECT_EQ(c.check, host_.ui().shown()[0].finding.check);
        EXPECT_EQ(c.code, host_.ui().shown()[0].finding.code);
        EXPECT_EQ(c.word, host_.ui().shown()[0].covered);
      }
    }
    // This holds for the dropped warnings as well as the shown ones: those kept for como, Madrid
    // and lo must be gone too, or they could surface at a later word.
    EXPECT_EQ("", zungl.papalerr);  // nothing kept behind
  }
}

// --- Gates ---

TEST_F(DriverTest, GatesOfTheChecks) {
  using Setup = void (*)(CheckState&);
  // Each setup changes only what its gate reads, on top of a fresh state. Some pairs differ in a
  // single point: the participle rows keep the verb group and change the option factor in TipoVb,
  // and "va" opens the gate for an infinitive where "anar" does not. The lower-case "part3" and
  // "pri3&" must be accepted like capitals, but the demonstratives are compared with their letter
  // case.
  const struct {
    std::string_view name;
    bool (*gate)(const CheckState&);
    Setup setup;
    bool want;
  } kCases[] = {
      {"fixed phrases at the quality level", GateLocuciones,
       [](CheckState&) { zungl.ctvnivel = host::CTV_QUALITAT; }, SI},
      {"fixed phrases below it", GateLocuciones, [](CheckState&) { zungl.ctvnivel = 1; }, NO},
      {"masculine plural", GatePluralAlt,
       [](CheckState&) { zungl.rmetaflex->f = {{"Flexio", host::FLX_MPLU}}; }, SI},
      {"alternative masculine plural", GatePluralAlt,
       [](CheckState&) { zungl.rmetaflex->f = {{"Flexio", host::FLX_MPLUALT}}; }, SI},
      {"feminine plural", GatePluralAlt,
       [](CheckState&) { zungl.rmetaflex->f = {{"Flexio", host::FLX_FPLU}}; }, NO},
      {"double accent", GateDobleAcc,
       [](CheckState&) { zungl.rmetabas->f = {{"DobleAcc", 1}}; }, SI},
      {"single accent", GateDobleAcc,
       [](CheckState&) { zungl.rmetabas->f = {{"DobleAcc", 0}}; }, NO},
      {"no lemma row", GateDobleAcc, [](CheckState&) {}, NO},
      {"participle of a group-8 verb", GateModParticipi,
       [](CheckState& w) {
         zungl.rmetabas->f = {{"Part", host::PART_VERBTR}, {"TipoVb", host::VB_GR8 * host::VB_OP1}};
         w.person = "part3";
       },
       SI},
      {"participle, other option", GateModParticipi,
       [](CheckState& w) {
         zungl.rmetabas->f = {{"Part", host::PART_VERB}, {"TipoVb", host::VB_GR8 * host::VB_OP2}};
         w.person = "PART3";
       },
       NO},
      {"participle of a noun", GateModParticipi,
       [](CheckState& w) {
         zungl.rmetabas->f = {{"Part", host::PART_SUBS}, {"TipoVb", host::VB_GR8 * host::VB_OP1}};
         w.person = "PART3";
       },
       NO},
      {"demonstrative", GateDemostratius, [](CheckState&) { zungl.paldic(0) = "aquesta"; }, SI},
      {"demonstrative, other case", GateDemostratius,
       [](CheckState&) { zungl.paldic(0) = "Aquesta"; }, NO},
      {"inchoative person", GateIncoatius,
       [](CheckState& w) {
         w.person = "pri3&";
         zungl.paldic(0) = "serveix";
       },
       SI},
      {"pareix", GateIncoatius,
       [](CheckState& w) {
         w.person = "PRI3";
         zungl.paldic(0) = "pareix";
       },
       NO},
      {"first person", GateIncoatius, [](CheckState& w) { w.person = "PRI1"; }, NO},
      {"subjunctive", GatePis,
       [](CheckState& w) {
         zungl.exereglesdesact = true;
         w.person = "FISS1";
       },
       SI},
      {"subjunctive, rules off", GatePis, [](CheckState& w) { w.person = "PIS1"; }, NO},
      {"simple past", GatePp,
       [](CheckState& w) {
         zungl.exereglesdesact = true;
         w.person = "PPS3";
       },
       SI},
      {"simple past variant", GatePp,
       [](CheckState& w) {
         zungl.exereglesdesact = true;
         w.person = "PPS3%";
       },
       NO},
      {"infinitive after va", GatePp,
       [](CheckState& w) {
         zungl.exereglesdesact = true;
         w.person = "INF";
         zungl.paldic(-1) = "va";
       },
       SI},
      {"infinitive after anar", GatePp,
       [](CheckState& w) {
         zungl.exereglesdesact = true;
         w.person = "INF";
         zungl.paldic(-1) = "anar";
       },
       NO},
      {"register, rules on", GateReglesDesact, [](CheckState&) { zungl.exereglesdesact = true; },
       SI},
      {"register, rules off", GateReglesDesact, [](CheckState&) {}, NO},
      {"official place name", GateToponim,
       [](CheckState&) {
         zungl.exereglesdesact = true;
         zungl.rmetabas->f = {{"Part", host::PART_TOPOFI}};
       },
       SI},
      {"place name, rules off", GateToponim,
       [](CheckState&) { zungl.rmetabas->f = {{"Part", host::PART_TOP}}; }, NO},
      {"divided word", GateSepSilabica, [](CheckState&) { zungl.infcomplact.sepsil = host::SI; },
       SI},
      {"whole word", GateSepSilabica, [](CheckState&) {}, NO},
      {"plain word", GateSinPronombre, [](CheckState&) {}, SI},
      {"correct pronoun form", GateConPronombre,
       [](CheckState& w) { w.pronouns = host::PR_CORR; }, SI},
      {"capitals", GateUsoMayuscula, [](CheckState&) { zungl.optma = true; }, SI},
      {"doublets", GateDobleteSemantico, [](CheckState&) { zungl.optdsem = true; }, SI},
      {"doublets, gate closed", GateDobleteSemantico,
       [](CheckState& w) {
         zungl.optdsem = true;
         w.doublet_gate = NO;
       },
       NO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (bool options : {true, false}) {
      // The whole global state is replaced so that no setup leaks into the next case or into the
      // second pass. The two record sets must then be created again, because the setups write
      // through these pointers; they start without fields, which is what the case with no lemma
      // row tests.
      zungl = host::Zungl();
      zungl.rmetabas = std::make_shared<zungen::RSet>();
      zungl.rmetaflex = std::make_shared<zungen::RSet>();
      zungl.optopconfig = options;
      CheckState w;
      c.setup(w);
      // The option checks run only under the master switch optopconfig.
      const bool option_check = c.gate != GateLocuciones && c.gate != GateSepSilabica &&
                                c.gate != GateSinPronombre && c.gate != GateConPronombre;
      // With the switch off, an option check must answer NO even where its setup would open it, as
      // for "capitals", while "plain word" still expects SI because its gate does not depend on
      // the switch.
      EXPECT_EQ(options || !option_check ? c.want : NO, c.gate(w)) << "optopconfig " << options;
    }
  }
}

// --- The run ---

bool g_run_mark_seen = false;
// On the first word it notes whether the run is marked and funcorract reset.
bool Throws() {
  // The error is thrown before the word reaches the lexical check. The run mark is noted only at
  // index 0, since later words could no longer show that funcorract was reset at the start.
  if (zungl.paltext(0) == "error") throw host::ValueError("a check failed");
  if (lspals.ipa == 0)
    g_run_mark_seen = zungl.ctvmodocorrtrad == host::CTV_ESCORR && zungl.funcorract == 0;
  return SI;
}
constexpr Check kFailingChecks[] = {
    {"throws", Stage::kLastRecognised, nullptr, [](CheckState&) { return Throws(); }},
    {"lexic", Stage::kLastRecognised, nullptr, [](CheckState&) { return CoTestLexic(); }},
};

// The code set beforehand makes the reset visible: without it, funcorract could be 0 on the first
// word by chance. Both the error and the cancel must leave Corr as exceptions, with the mode
// already back at 0. The true in the queued answer is the cancel, so its empty text is not written
// over cotxo.
TEST_F(DriverTest, RunMarkGoesBackAfterAnErrorOrACancel) {
  ScopedChecks checks(kFailingChecks);
  zungl.funcorract = host::CORR_GUION;
  host_.Load("una error");
  EXPECT_THROW(Corr(), host::ValueError);
  EXPECT_TRUE(g_run_mark_seen);
  EXPECT_EQ(0, zungl.ctvmodocorrtrad);
  EXPECT_EQ("una [error]", host_.Render(true));  // the cursor stays on the word

  host_.Load("el cotxo blau");
  host_.ui().Queue({"", true});
  EXPECT_THROW(Corr(), host::RunCancelled);
  EXPECT_EQ(0, zungl.ctvmodocorrtrad);
  EXPECT_EQ(NO, zungl.ctverr);
  EXPECT_EQ("el [cotxo] blau", host_.Render(true));  // nothing written

}

// The text is empty, so no word is checked and the real table can stay in place; what changes can
// only come from the start of the run. The phrase array shrinks from an upper bound of 3 to 1.
TEST_F(DriverTest, RunStartsWithEmptyLocutions) {
  zungl.locpals(3) = {"casa", 4};
  zungl.locfrases = host::BoundedArray<host::locfrase>(1, 3);
  host_.Load("");
  Corr();
  EXPECT_EQ("", zungl.locpals(3).palclave);
  EXPECT_EQ(0, zungl.locpals(3).primerafrase);
  EXPECT_EQ(1, host::UBound(zungl.locfrases));
}

// The counter is not reset between the two runs, so the final 1 comes from the second run alone.
TEST_F(DriverTest, RevisionRunDoesNotStartTheWordList) {
  ScopedChecks checks(kLexicChecks);
  host_.Load("bé");
  zungl.enrevisio = true;
  Corr();
  EXPECT_EQ(0, host_.ui().runs_started());
  zungl.enrevisio = false;
  Corr();
  EXPECT_EQ(1, host_.ui().runs_started());
}

// --- The temporary dictionary ---

TEST_F(DriverTest, TemporaryDictionaryIsEmptied) {
  testing_host::FixtureTables tables({{"p_temporal_VeuTemporal",
                                       "{'VeuTemporal': 'xamfrà'}\n{'VeuTemporal': 'zum'}\n"}});
  zungl.rtemporal->Seek({"xamfrà"});
  // Without this precondition, the later checks would also pass on a table that never held the
  // row.
  ASSERT_FALSE(zungl.rtemporal->noesta);
  BorraTemporal();  // without an SQL user database: only the keyed table
  EXPECT_TRUE(zungl.rtemporal->eof);  // on no row
  zungl.rtemporal->Seek({"xamfrà"});
  EXPECT_TRUE(zungl.rtemporal->eof);
  // A second record set, opened after the deletion, shows that the table itself is empty and not
  // just the view of the shared set. It also covers zum, which is not looked up by key.
  zungen::RSet all(zungl.bd_p_temporal_VeuTemporal);
  all.MoveFirst();
  EXPECT_TRUE(all.eof);
}

}  // namespace
}  // namespace zuncorr
