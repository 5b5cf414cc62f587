// Words per second of a whole translation run over the test dictionary.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dictionary_fixture.h"
#include "host/wordlist.h"
#include "test_host.h"
#include "zuntrad/driver.h"

namespace zuntrad {
namespace {

constexpr long kWords = 10000;

// Sentences of the dictionary's words, one of them unknown; none asks the
// user (no Ui is installed).
constexpr std::string_view kSentences[] = {
    "El perro negro mira la casa .",
    "El perrito miraba la casa blanca .",
    "Un alumno desea mirarla .",
    "Un exalumno mira rápidamente la casa .",
    "En la posguerra el perro miraba comúnmente .",
    "Un alumno manda un wasap .",
    "El perro blorft mira la casa .",
    "Los perros miran las casas .",
    "La casa negra y la casa blanca .",
    "El perrito desea mirarla rápidamente .",
};

void BM_Trad(benchmark::State& state) {
  testing::Dictionary dictionary;
  const std::vector<zunfr::infopal> document = testing_host::SentencesDocument(kSentences, kWords);
  for (auto _ : state) {
    state.PauseTiming();
    host::lspals.colTx = document;
    host::lspals.ipa = 0;
    state.ResumeTiming();
    Trad();
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kWords), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Trad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuntrad

BENCHMARK_MAIN();
