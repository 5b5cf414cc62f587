// Words per second of a whole Catalan-to-Spanish translation run over the
// test dictionary.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "catalan_fixture.h"
#include "host/wordlist.h"
#include "test_host.h"
#include "zuntrad/driver.h"

namespace zuntradi {
namespace {

constexpr long kWords = 10000;

// Sentences of the dictionary's words, one of them unknown; none asks the
// user (no Ui is installed and no unknown word is asked about).
constexpr std::string_view kSentences[] = {
    "L'home canta .",
    "L'àvia menja pomes i cantava .",
    "Dóna-m'ho ràpidament !",
    "Vull menjar-los les pomes .",
    "El ministre i l'exministre .",
    "La casa nord-americà de Joan .",
    "L'home blorft canta .",
    "Canteu-lo , homes !",
    "El cafe de la casa .",
    "L'ha vist i l'ha ajudat .",
};

void BM_TradCatalanToSpanish(benchmark::State& state) {
  testing::CatalanDictionary dictionary;
  const std::vector<zunfr::infopal> document = testing_host::SentencesDocument(kSentences, kWords);
  for (auto _ : state) {
    state.PauseTiming();
    host::lspals.colTx = document;
    host::lspals.ipa = 0;
    state.ResumeTiming();
    zuntrad::Trad();
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kWords), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TradCatalanToSpanish)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuntradi

BENCHMARK_MAIN();
