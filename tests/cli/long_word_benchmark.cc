// Translation time of one word of 10, 100, 1,000 and 10,000 letters, in both
// directions, on the dictionaries imported from the open data when they are
// built (scripts/build-dictionaries.sh), else on the sample set: the time
// per word grows with its length, no faster.  Run by hand, not a test:
//   build/tests/cli/long_word_benchmark
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/document.h"
#include "cli/engine.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace {

// A word of `letters` letters that no dictionary holds, made of a word of
// the language over and over (vowels to retry with accents, the ending of a
// verb with a pronoun or of an adverb at its end), the same at every
// length: "xq" and then as much of the word as fits, then the word.
std::string LongWord(std::size_t letters, bool catalan) {
  const std::string_view base = catalan ? "muntanyosament" : "comiendolas";
  std::string word = "xq";
  while (word.size() + base.size() < letters) word += base;
  word.resize(letters > base.size() ? letters - base.size() : 2);
  word += base;
  word.resize(letters);
  return word;
}

// range(0): the word's letters; range(1): 0 Spanish to Catalan, 1 Catalan
// to Spanish.
void BM_TranslateALongWord(benchmark::State& state) {
  const bool catalan = state.range(1) == 1;
  std::string folder = ZUN_IMPORTED_DATA;
  if (!std::filesystem::exists(folder + "/d_metabas_IdMeta.db")) folder = ZUN_SAMPLE_DATA;
  const std::vector<const zungen::TableEntry*> missing = cli::UseDataFolder(folder, catalan);
  cli::Dictionaries dictionaries(missing);
  cli::Document doc;
  doc.Load(host::Text8{LongWord(static_cast<std::size_t>(state.range(0)), catalan), {}});
  const std::vector<zunfr::infopal> words = host::lspals.colTx;
  for (auto _ : state) {
    state.PauseTiming();
    host::lspals.colTx = words;
    host::lspals.ipa = 0;
    state.ResumeTiming();
    cli::TranslateDocument(catalan);
  }
  state.SetLabel(folder == ZUN_SAMPLE_DATA ? "sample set" : "imported set");
  state.counters["letters/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslateALongWord)
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
