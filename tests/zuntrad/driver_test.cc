#include "zuntrad/driver.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "doubles.h"
#include "host/constants.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/cursor.h"
#include "zungen/rset.h"

namespace zuntrad {
namespace {

using host::lspals;
using host::NO;
using host::SI;
using host::zungl;
using testing::Doubles;

// Doubles of the later passes and the other direction.
struct Passes {
  static inline std::deque<bool> trad3_answers;  // false once exhausted
  static inline long trad3_empties_at = 1;       // Trad3(n) empties the queue at this n (1: never)
  static inline int tritrad_steps = 0;           // TriTrad(TR_NORMAL) answers SI this often

  static bool Trad3(long n, bool&) {
    Doubles::calls.push_back("Trad3 " + std::to_string(n));
    if (n == trad3_empties_at) Doubles::queue = ":";
    if (trad3_answers.empty()) return false;
    const bool answer = trad3_answers.front();
    trad3_answers.pop_front();
    return answer;
  }
  // Writes "+" before the word under the cursor, leaving the cursor on it
  // (up to a bound, so that a cursor that goes back fails the test quickly).
  static void Trad2Inserts() {
    if (lspals.colTx.size() < 20) lspals.InsertarAnt("+");
  }
  // Deletes the word before the word under the cursor when it is "X".
  static void Trad2DeletesX() {
    if (zungen::Palabra(-1) != "X") return;
    zungen::DamePalabra(-1);
    zungen::ModificaPalabra("", host::MODO_BORRAR);
  }
  static bool TriTrad(int modo) {
    Doubles::calls.push_back("TriTrad " + std::to_string(modo));
    if (modo == host::TR_RESET) return SI;
    return tritrad_steps-- > 0 ? SI : NO;
  }
};

class TranslationRunTest : public testing::StepsTest {
 protected:
  TranslationRunTest() {
    Passes::trad3_answers.clear();
    Passes::trad3_empties_at = 1;
    Passes::tritrad_steps = 0;
    Doubles::dictionary = {{"cuándo", "en quin moment"}, {"dónde", "quin lloc"}};
  }
};

TEST_F(TranslationRunTest, EachWordTakesItsRoad) {
  const struct {
    std::string_view text, want, calls;
    bool notradint = true;  // spans from "ini" to "final" stay as written
    std::string_view ini = "ini", fi = "final";
  } kCases[] = {
      {"el perro come", "EL PERRO COME", "TradMec el; TradMec perro; TradMec come"},
      {"hola , amigo .", "HOLA , AMIGO .", "TradMec hola; TradMec amigo"},  // punctuation stays
      // A figure token taken by a closing step gets the number rules...
      {"tengo 3 perros", "TENGO 3 PERROS",
       "TradMec tengo; TrReAbrNum2 3; TrRe2000 3; TrReBarraLos 3; TradMec perros"},
      {"3 perros", "3 PERROS", "TradMec perros"},  // ...but not as the first word
      {"o ini b c final d", "O ini b c final D", "TradMec o; TradMec d"},
      {"o ini b c", "O ini B C", "TradMec o; TradMec b; TradMec c"},  // never closed
      {"o ini b final c", "O INI B FINAL C",
       "TradMec o; TradMec ini; TradMec b; TradMec final; TradMec c", false},
      // Opening and closing word alike: the jump ends on the opening word.
      {"o x b", "O x B", "TradMec o; TradMec b", true, "x", "x"},
      // The inverted mark just before the word, or two or three words
      // before it.
      {"¿ dónde hora era ?", "quin lloc HORA ERA ?", "TradMec dónde; TradMec hora; TradMec era"},
      {"¿ cuándo era ?", "en quin moment ERA ?", "TradMec cuándo; TradMec era"},
      {"¿ ¡ hola", "HOLA", "TradMec hola"},
      {"¿ cómo ?", "CÓMO ?", "TradMec cómo"},
      {"hola ¿", "HOLA ¿", "TradMec hola"},
      // Points, hyphens and double hyphens.
      {"etc. bien-estar o--b", "etc. bien-estar O--B",
       "TrPunto etc.; TrGuion bien-estar; TradMec o--b"},
      {"x.-y", "x.-y", "TrPunto x.-y"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    zungl.optnotradint = c.notradint;
    zungl.optnotradini = c.ini;
    zungl.optnotradfi = c.fi;
    Doubles::calls.clear();
    Load(c.text);
    Trad();
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.calls, Calls());
  }
}

TEST_F(TranslationRunTest, CodeOneWordIsLeftAloneWhenAClosingStepTakesIt) {
  const struct {
    std::string_view text, calls;  // TrLocCarga shows each word that goes on
  } kCases[] = {
      {"o \x01 b", "TrLocCarga o; TradMec o; TrLocCarga b; TradMec b"},
      {"\x01 b", "TrLocCarga \x01; TrLocCarga b; TradMec b"},  // the first word goes on
  };
  late.TrLocCarga.Bind(Doubles::TrLocCarga);
  late.TrLocAnalisis.Bind(Doubles::TrLocAnalisis);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.calls);
    Doubles::calls.clear();
    Load(c.text);
    Trad();
    EXPECT_EQ(c.calls, Calls());
  }
}

TEST_F(TranslationRunTest, AddressesStayAsWritten) {
  const struct {
    std::string_view text;
    std::vector<std::string> carfinpal;  // per word
    std::string_view want;
  } kCases[] = {
      {"visite www . ejemplo . com hoy",
       {" ", ".", "", ".", "", " ", " "},
       "VISITE www . ejemplo . com HOY"},
      {"o ana@correo . es ya", {" ", ".", "", " ", " "}, "O ana@correo . es YA"},
      {"http : // web", {":", "/", "", " "}, "http : // web"},
      // Every word up to the end continues the address: only its first word
      // is passed over.
      {"www . com", {".", "", "."}, "www . COM"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    ASSERT_EQ(c.carfinpal.size(), lspals.colTx.size());
    for (std::size_t i = 0; i < c.carfinpal.size(); ++i) lspals.colTx[i].carfinpal = c.carfinpal[i];
    Trad();
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(TranslationRunTest, FormatPlaceholdersStayAsWritten) {
  const struct {
    std::string_view text;
    std::string_view gaps;  // per word: 'b' a blank after it, '-' none
    std::string_view want;
  } kCases[] = {
      {"escribe % lu veces", "b-bb", "ESCRIBE % lu VECES"},
      {"% s y % d", "-bb-b", "% s Y % d"},
      {"% 1$s", "-b", "% 1$s"},
      {"% -10s", "-b", "% -10s"},
      {"% 5 . 2f", "---b", "% 5 . 2f"},
      {"% . * s", "---b", "% . * s"},
      // A blank after the mark: a word of the text.
      {"el 5 % gatos", "b-bb", "EL 5 % GATOS"},
      {"% lu", "bb", "% LU"},
      // Letters that make no conversion, or a conversion with more after it.
      {"% hola", "-b", "% HOLA"},
      {"% lux", "-b", "% LUX"},
      {"% s . gatos", "--bb", "% s . GATOS"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Load(c.text);
    ASSERT_EQ(c.gaps.size(), lspals.colTx.size());
    host::txBlankAfter.clear();
    for (std::size_t i = 0; i < c.gaps.size(); ++i) {
      lspals.colTx[i].nordori = static_cast<std::int32_t>(i + 1);
      host::txBlankAfter.push_back(c.gaps[i] == 'b');
    }
    Trad();
    EXPECT_EQ(c.want, host_.Render());
  }
}

TEST_F(TranslationRunTest, SecondPassEditsBehindTheCursorSkipNoWordAndRepeatNone) {
  const struct {
    void (*trad2)();
    std::string_view text, want, calls;
  } kCases[] = {
      {Passes::Trad2Inserts, "o b c", "+ O + B + C", "TradMec o; TradMec b; TradMec c"},
      {Passes::Trad2DeletesX, "x o x b", "O B", "TradMec x; TradMec o; TradMec x; TradMec b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    late.Trad2.Bind(c.trad2);
    Doubles::calls.clear();
    Load(c.text);
    Trad();
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.calls, Calls());
  }
}

TEST_F(TranslationRunTest, ClosingStepRunsTheThirdPassWhileTheQueueHoldsAWord) {
  const struct {
    std::string_view queue;
    long empties_at;
    std::string_view calls;
  } kCases[] = {
      {"", 0, ""},
      {"::", 0, ""},  // shorter than 3: nothing queued
      {":x:", 0, "Trad3 -1; Trad3 -2; Trad3 -3; Trad3 -4; Trad3 -5"},
      {":x:", -2, "Trad3 -1; Trad3 -2"},
  };
  late.Trad3.Bind(Passes::Trad3);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.queue);
    Doubles::calls.clear();
    Doubles::queue = c.queue;
    Passes::trad3_empties_at = c.empties_at;
    Load("o b c d e f [g] h");
    _TrTrad_estado = host::TR_OTRAPAL;
    EXPECT_EQ(SI, TrTrad(host::TR_NORMAL));
    EXPECT_EQ(c.calls, Calls());
    EXPECT_EQ("o b c d e f g [h]", host_.Render(true));
  }
}

TEST_F(TranslationRunTest, FlushGoesBackFromTheLastWordUntilAThirdPassCallAnswersFalse) {
  const struct {
    std::string_view text;
    std::deque<bool> answers;
    std::string_view calls;
  } kCases[] = {
      // From the last word back: the last word is seen once the text ends.
      {"", {}, "Trad3 0"},  // an empty list: one call
      {"o b", {false}, "Trad3 0"},
      {"o b c", {true, true, false}, "Trad3 0; Trad3 -1; Trad3 -2"},
      {"o b c d j f g",
       {true, true, true, true, true, true},
       "Trad3 0; Trad3 -1; Trad3 -2; Trad3 -3; Trad3 -4; Trad3 -5"},
  };
  late.Trad3.Bind(Passes::Trad3);
  late.TradMec.Bind(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Doubles::calls.clear();
    Passes::trad3_answers = c.answers;
    Load(c.text);
    Trad();
    EXPECT_EQ(c.calls, Calls());
    EXPECT_EQ(0, zungl.ctvmodocorrtrad);
  }
}

TEST_F(TranslationRunTest, QueueOfAnEarlierRunDoesNotReachTheNextDocument) {
  late.Trad3.Bind(Passes::Trad3);
  late.TradMec.Bind(nullptr);
  Doubles::queue = ":gato:perro:";
  Load("el perro");
  Trad();
  EXPECT_EQ("", Doubles::queue);
  EXPECT_EQ("Trad3 0", Calls());  // the flush only: no closing step saw a queue
}

// Records the run kind while a word is translated, or fails.
struct RunKindProbe {
  static inline std::vector<int> seen;
  static void Records(std::optional<bool>, std::optional<bool>) {
    seen.push_back(zungl.ctvmodocorrtrad);
  }
  static void Fails(std::optional<bool>, std::optional<bool>) { throw host::KeyError("Veu"); }
};

TEST_F(TranslationRunTest, RunKindIsTranslationDuringTheRunAndZeroAfterIt) {
  RunKindProbe::seen.clear();
  late.TradMec.Bind(RunKindProbe::Records);
  Load("tres palabras");  // words without a rule of their own
  Trad();
  EXPECT_EQ((std::vector<int>{host::CTV_ESTRAD, host::CTV_ESTRAD}), RunKindProbe::seen);
  EXPECT_EQ(0, zungl.ctvmodocorrtrad);
}

TEST_F(TranslationRunTest, RunKindIsZeroAlsoAfterAnError) {
  late.TradMec.Bind(RunKindProbe::Fails);
  Load("o b");
  EXPECT_THROW(Trad(), host::KeyError);
  EXPECT_EQ(0, zungl.ctvmodocorrtrad);
  EXPECT_EQ(0.0, zungl._t[9]);  // a failed run books no time
}

TEST_F(TranslationRunTest, RoutesByDirection) {
  late.Trad3.Bind(Passes::Trad3);
  late.TriTrad.Bind(Passes::TriTrad);
  const struct {
    std::string_view dtr;
    std::string_view want, calls;
  } kCases[] = {
      // Catalan to Spanish: apostrophes made plain, then TriTrad; no third pass.
      {"valcas", "l'home a", "TriTrad 0; TriTrad 1; TriTrad 1; TriTrad 1"},
      {"otra", "l\x92home a", ""},  // neither direction: nothing translated
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.dtr);
    Doubles::calls.clear();
    Passes::tritrad_steps = 2;
    zungl.dtractual = c.dtr;
    Load("l\x92home a");
    Trad();
    EXPECT_EQ(c.want, host_.Render());
    EXPECT_EQ(c.calls, Calls());
    EXPECT_EQ(0, zungl.ctvmodocorrtrad);
  }
}

TEST_F(TranslationRunTest, RunStartsWithEmptyPerRunState) {
  zungl.locpals(3) = {"casa", 4};
  zungl.locfrases = host::BoundedArray<host::locfrase>(1, 3);
  zungl.locfrases(1).frasecast = "de vez en cuando";
  zungl.paltextant(-1, 0) = "vieja";
  zungl.colval["casa"] = {std::make_shared<zungen::RSet>(), std::make_shared<zungen::RSet>()};
  Load("");
  Trad();
  for (long i = host::LBound(zungl.locpals); i <= host::UBound(zungl.locpals); ++i) {
    EXPECT_EQ("", zungl.locpals(i).palclave);
    EXPECT_EQ(0, zungl.locpals(i).primerafrase);
  }
  EXPECT_EQ(0, host::LBound(zungl.locpals));
  EXPECT_EQ(host::kLocWindowLast, host::UBound(zungl.locpals));
  EXPECT_EQ(1, host::LBound(zungl.locfrases));
  EXPECT_EQ(1, host::UBound(zungl.locfrases));
  EXPECT_EQ("", zungl.locfrases(1).frasecast);
  EXPECT_EQ("", zungl.paltextant(-1, 0));
  EXPECT_TRUE(zungl.colval.empty());
}

TEST_F(TranslationRunTest, ResetOnlySetsTheState) {
  Load("a [b]");
  _TrTrad_estado = host::TR_TRADMEC;
  EXPECT_EQ(SI, TrTrad(host::TR_RESET));
  EXPECT_EQ(host::TR_INICIO, _TrTrad_estado);
  EXPECT_EQ("a [b]", host_.Render(true));
  EXPECT_EQ((std::array<double, 10>{}), zungl._t);
}

TEST_F(TranslationRunTest, StepsOfOneWord) {
  const struct {
    std::string_view name;
    int ctvnivel;
    bool locution;                            // the locution matcher answers SI
    std::vector<std::pair<int, bool>> steps;  // state after each step, answer
  } kCases[] = {
      {"dictionary",
       host::CTV_QUALITAT,
       NO,
       {{host::TR_FRHECHAS, SI},
        {host::TR_REGLAS, SI},
        {host::TR_TRADMEC, SI},
        {host::TR_OTRAPAL, SI},
        {host::TR_OTRAPAL, NO}}},
      {"locution",
       host::CTV_QUALITAT,
       SI,
       {{host::TR_FRHECHAS, SI}, {host::TR_OTRAPAL, SI}, {host::TR_OTRAPAL, NO}}},
      // Below the quality level no expression is tried.
      {"low level",
       host::CTV_QUALITAT - 1,
       SI,
       {{host::TR_FRHECHAS, SI},
        {host::TR_REGLAS, SI},
        {host::TR_TRADMEC, SI},
        {host::TR_OTRAPAL, SI},
        {host::TR_OTRAPAL, NO}}},
  };
  late.TrLocCarga.Bind(Doubles::TrLocCarga);
  late.TrLocAnalisis.Bind(Doubles::TrLocAnalisis);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    zungl.ctvnivel = c.ctvnivel;
    Doubles::handling =
        c.locution ? std::vector<std::string>{"TrLocAnalisis"} : std::vector<std::string>{};
    Load("casa");
    TrTrad(host::TR_RESET);
    for (const auto& [state, answer] : c.steps) {
      EXPECT_EQ(answer, TrTrad(host::TR_NORMAL));
      EXPECT_EQ(state, _TrTrad_estado);
    }
  }
}

TEST_F(TranslationRunTest, AnyModeButResetStepsAndAnEmptyListEndsAtOnce) {
  Load("casa");
  TrTrad(host::TR_RESET);
  EXPECT_EQ(SI, TrTrad(7));
  EXPECT_EQ(host::TR_FRHECHAS, _TrTrad_estado);
  Load("");
  TrTrad(host::TR_RESET);
  EXPECT_EQ(NO, TrTrad(host::TR_NORMAL));
  EXPECT_EQ(host::TR_OTRAPAL, _TrTrad_estado);
}

TEST_F(TranslationRunTest, StepTimeIsChargedToTheStateItLeaves) {
  const struct {
    int from, to;
  } kCases[] = {
      {host::TR_INICIO, host::TR_FRHECHAS},
      {host::TR_REGLAS, host::TR_TRADMEC},  // no rule handled the word
      {host::TR_TRADMEC, host::TR_OTRAPAL},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.from);
    Load("casa");
    zungl._t = {};
    _TrTrad_estado = c.from;
    TrTrad(host::TR_NORMAL);
    ASSERT_EQ(c.to, _TrTrad_estado);
    for (int s = 0; s < 10; ++s) {
      if (s == c.to) {
        EXPECT_GT(zungl._t[s], 0.0);
      } else {
        EXPECT_EQ(0.0, zungl._t[s]) << "state " << s;
      }
    }
  }
}

}  // namespace
}  // namespace zuntrad
