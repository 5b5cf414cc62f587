// Words per second of the checking during translation, walked to the end of
// a translated document with a finding in every other sentence.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "fixture_tables.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "test_host.h"
#include "walk_fixture.h"
#include "zuncorr/bindings.h"
#include "zungen/frame.h"
#include "zungen/loop_guard.h"
#include "zunloc/bindings.h"
#include "zuntrad/bindings.h"
#include "zuntrad/checking.h"

namespace zuntrad {
namespace {

constexpr long kWords = 10000;

// Sentences of the fixture's words; the second and fourth need a correction.
constexpr std::string_view kSentences[] = {
    "el mercat i l'escola nova .",
    "la casa bonic i el mercat .",
    "a la casa bonica de l'home .",
    "la escola nova i les cases .",
    "els mercats i la casa .",
};

void BM_TrCorr2(benchmark::State& state) {
  host::zungl = host::Zungl();
  host::zungl.dtractual = host::zungl.dtrcasval;
  zungen::ini();
  zuncorr::ini();
  zunloc::ini();
  ini();
  testing_host::FixtureTables tables{{"d_metabas_IdMeta", kWalkMetaBas}, {"d_metaflex_IdMetaFlex", kWalkMetaFlex}};
  const std::vector<zunfr::infopal> document = testing_host::SentencesDocument(kSentences, kWords);
  for (auto _ : state) {
    state.PauseTiming();
    host::lspals.colTx = document;
    host::lspals.ipa = 0;
    zungen::PalTextIni();
    host::zungl.funcorract = 0;
    state.ResumeTiming();
    while (TrCorr2(host::CTV_ACTIVAR) == std::optional<bool>(host::SI)) {
    }
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kWords), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrCorr2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuntrad

BENCHMARK_MAIN();
