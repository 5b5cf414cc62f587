// Words per second of a whole Catalan-to-Spanish translation run over the
// test dictionary.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalan_fixture.h"
#include "host/wordlist.h"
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

void BM_TradCatalanToSpanish(benchmark::State& state) {
  testing::CatalanDictionary dictionary;
  const std::vector<zunfr::infopal> document = Document();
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
