// Words per second of a whole translation run over the test dictionary.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "dictionary_fixture.h"
#include "host/wordlist.h"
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

// The sentences in a fixed shuffled order until the document has kWords words.
std::vector<zunfr::infopal> Document() {
  std::vector<zunfr::infopal> words;
  unsigned state = 12345;
  while (static_cast<long>(words.size()) < kWords) {
    state = state * 1103515245u + 12345u;
    std::istringstream in{std::string(kSentences[(state >> 16) % std::size(kSentences)])};
    std::string word;
    while (in >> word && static_cast<long>(words.size()) < kWords) {
      zunfr::infopal record = host::lspals.MakeRecord(word);
      record.palori = word;
      words.push_back(std::move(record));
    }
  }
  return words;
}

void BM_Trad(benchmark::State& state) {
  testing::Dictionary dictionary;
  const std::vector<zunfr::infopal> document = Document();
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
