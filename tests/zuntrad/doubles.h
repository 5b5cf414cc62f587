// Test doubles for what the translation steps reach and is not written yet,
// and a fixture that binds them.  Every double writes what it was asked into
// `calls`, one line per call ("TradMec perro", "Trad3 -2"), so a test checks
// which steps ran on which words, in which order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/constants.h"
#include "host/vbfunctions.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "zuncorr/window.h"
#include "zungen/cursor.h"
#include "zungen/direction.h"
#include "zuntrad/bindings.h"
#include "zuntrad/lookups_forms.h"

namespace zuntrad::testing {

struct Doubles {
  static inline std::vector<std::string> calls;
  // What TradMec writes for a word (its text as written); any other word is
  // written in capitals, so the rendered list shows which words it reached.
  static inline std::map<std::string, std::string> dictionary;
  // The third pass's queue and look-back.
  static inline std::string queue;
  // Fallback rules that answer SI; the others answer NO.
  static inline std::vector<std::string> handling;

  static const std::string& Word() { return host::zungl.paltext(0); }
  static void Log(const std::string& step) { calls.push_back(step + " " + Word()); }
  static bool Handles(const std::string& rule) {
    Log(rule);
    for (const auto& h : handling)
      if (h == rule) return host::SI;
    return host::NO;
  }

  static void TradMec(std::optional<bool>, std::optional<bool>) {
    Log("TradMec");
    const auto it = dictionary.find(Word());
    zungen::ModificaPalabra(it != dictionary.end() ? it->second : host::UCase(Word()),
                            host::MODO_MODIFICAR);
  }
  static void TrPunto() { Log("TrPunto"); }
  static void TrGuion() { Log("TrGuion"); }
  static void TrLocCarga() { Log("TrLocCarga"); }
  // Answers without writing a call: TrLocCarga has written one.
  static bool TrLocAnalisis() { return std::ranges::count(handling, "TrLocAnalisis") > 0; }
  static void TrReAbrNum2() { Log("TrReAbrNum2"); }
  static void TrRe2000() { Log("TrRe2000"); }
  static bool TrReBarraLos() { return Handles("TrReBarraLos"); }
  static bool TrReApoTop() { return Handles("TrReApoTop"); }
  static bool TrReSelo2() { return Handles("TrReSelo2"); }
  static bool TrReLo() { return Handles("TrReLo"); }
  static bool TrRePalDu() { return Handles("TrRePalDu"); }
  static bool TrReVbDu() { return Handles("TrReVbDu"); }
  static void Tr3ALista(std::string_view pal) {
    if (queue.empty()) queue = ":";
    queue += host::LCase(pal) + ":";
  }
  // A queue of fewer than 3 characters (":" once emptied) holds no word.
  static bool Tr3QueueHoldsWord() { return queue.size() >= 3; }
  static void Tr3ClearQueue() { queue.clear(); }
  static long tr3NumPalsRetardo() { return 5; }
};

// A document on the test host, Spanish to Catalan, with the names that ini
// binds and these doubles: TradMec, TrPunto, TrGuion, the number rules and the third
// pass's queue.  Tests bind the others as they need them.
class StepsTest : public ::testing::Test {
 protected:
  StepsTest() {
    // A state of its own, with no tables: a suite before this one may have
    // opened tables and closed them again, which leaves their handles closed
    // rather than empty.
    host::zungl = host::Zungl();
    late = LateBound{};
    ini();
    late.Trad2.Bind(nullptr);  // the second pass has tests of its own; a test binds a double
    late.Trad3.Bind(nullptr);  // and so has the third
    late.TrLocCarga.Bind(nullptr);  // so have the multi-word expressions
    late.TrLocAnalisis.Bind(nullptr);
    late.TrLocOpensPhrase.Bind(nullptr);
    late.TrReVbDu.Bind(nullptr);  // it reads a table; BindFallbacks binds a double
    Doubles::calls.clear();
    Doubles::dictionary.clear();
    Doubles::queue.clear();
    Doubles::handling.clear();
    late.TradMec.Bind(Doubles::TradMec);
    late.TrPunto.Bind(Doubles::TrPunto);
    late.TrGuion.Bind(Doubles::TrGuion);
    late.TrReAbrNum2.Bind(Doubles::TrReAbrNum2);
    late.TrRe2000.Bind(Doubles::TrRe2000);
    late.TrReBarraLos.Bind(Doubles::TrReBarraLos);
    late.Tr3QueueHoldsWord.Bind(Doubles::Tr3QueueHoldsWord);
    late.Tr3ClearQueue.Bind(Doubles::Tr3ClearQueue);
    late.tr3NumPalsRetardo.Bind(Doubles::tr3NumPalsRetardo);
    zuntrad::late.Tr3ALista.Bind(Doubles::Tr3ALista);
    zungen::CreateSharedRecordSets();
    auto& z = host::zungl;
    z.dtractual = z.dtrcasval;
    z.ctvnivel = host::CTV_QUALITAT;
    z.ctvmodocorrtrad = 0;
    z.optnotradint = false;
    z.optnotradini = "<<";
    z.optnotradfi = ">>";
    z._t = {};
  }
  ~StepsTest() override {
    late = LateBound{};
    zuntrad::late.Tr3ALista.Bind(nullptr);
  }

  static void BindFallbacks() {
    late.TrReApoTop.Bind(Doubles::TrReApoTop);
    late.TrReSelo2.Bind(Doubles::TrReSelo2);
    late.TrReLo.Bind(Doubles::TrReLo);
    late.TrRePalDu.Bind(Doubles::TrRePalDu);
    late.TrReVbDu.Bind(Doubles::TrReVbDu);
  }
  // The calls joined by "; ".
  static std::string Calls() {
    std::string out;
    for (const auto& c : Doubles::calls) out += (out.empty() ? "" : "; ") + c;
    return out;
  }

  // Loads `text` and puts the window and infcomplact on the current word.
  void Load(std::string_view text) {
    host_.Load(text);
    if (zungen::DamePalabra(0)) zuncorr::CoInfCompl();
  }

  testing_host::TestHost host_;
};

}  // namespace zuntrad::testing
