// Speed of the record set: searches that load and parse a row, on a table of
// 100,000 rows shaped like the lexicon's (fourteen columns) built into a
// temporary folder, with the cache of the lexicon's large tables.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/zungl.h"
#include "temp_dir.h"
#include "test_tables.h"
#include "zungen/rset.h"

namespace {

using zungen::RSet;

constexpr int kRows = 100000;

std::string Word(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(3, 12), letter('a', 'z');
  std::string w;
  for (int n = length(rng); n > 0; --n) w += static_cast<char>(letter(rng));
  return w;
}

host::Row LexiconRow(const std::string& word, int id) {
  return {{"Veu", word},       {"IdMeta", id},    {"IdOri", id / 3},     {"Part", id % 40},
          {"TipoVb", 0},       {"ModelVb", 12},   {"ModelVbOri", host::None{}}, {"ComprCon", 0},
          {"DobleAcc", 0},     {"ApostrofDe", 1}, {"ApostrofLa", 1},     {"Majuscula", 0},
          {"Tipus", "n. m."},  {"Registre", host::None{}}};
}

struct Fixture {
  testing_host::TempDir dir;
  // The cache the lexicon's large tables get.
  zungen::testing::Table words{dir.File("metabas_Veu.db"), false, 5'000'000};
  std::vector<std::string> keys;  // the stored words, in random order
  // The same file read through a cache that holds all of it, to tell the
  // record set's own cost from the table layer's page reads.
  std::unique_ptr<zungen::testing::Table> cached;

  Fixture() {
    std::mt19937 rng(20240501);
    for (int i = 0; i < kRows; ++i) {
      keys.push_back(Word(rng) + std::to_string(i));  // unique
      RSet::Put(words, {keys.back()}, LexiconRow(keys.back(), i));
    }
    std::shuffle(keys.begin(), keys.end(), rng);
    words.get()->sync(0);
    cached = std::make_unique<zungen::testing::Table>(dir.File("metabas_Veu.db"), false, 256u << 20);
  }
};

void SeekAndParse(benchmark::State& state, Fixture& fx, Db* table) {
  RSet rs(table);
  RSet warm(table);  // one pass over the table first
  for (warm.MoveFirst(); !warm.eof; warm.MoveNext()) {
  }
  std::size_t i = 0;
  for (auto _ : state) {
    rs.Seek({fx.keys[i]});
    benchmark::DoNotOptimize(rs("Part"));
    if (++i == fx.keys.size()) i = 0;
  }
  if (rs.noesta) state.SkipWithError("a stored key was not found");
  state.SetItemsProcessed(state.iterations());
}

void SeekMiss(benchmark::State& state, Fixture& fx) {
  RSet rs(fx.words);
  std::size_t i = 0;
  for (auto _ : state) {
    rs.Seek({fx.keys[i] + "x"});  // lands on the next key: still loads and parses a row
    benchmark::DoNotOptimize(rs.noesta);
    if (++i == fx.keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void MoveNextAndParse(benchmark::State& state, Fixture& fx) {
  RSet rs(fx.words);
  rs.MoveFirst();
  for (auto _ : state) {
    rs.MoveNext();
    if (rs.eof) rs.MoveFirst();
    benchmark::DoNotOptimize(rs("Veu"));
  }
  state.SetItemsProcessed(state.iterations());
}

// A copy of a record set that a kept search answer stands on, then read,
// as the translation copies the lemma and form rows it chose for a word.
void CloneOfAKeptAnswer(benchmark::State& state, Fixture& fx) {
  host::zungl.caches.seekable.insert(fx.cached->get());
  RSet rs(fx.cached->get());
  std::size_t i = 0;
  for (auto _ : state) {
    rs.Seek({fx.keys[i % 64]});  // answered from the kept answers once read
    RSet copy = rs.Clone();
    benchmark::DoNotOptimize(copy("Part"));
    ++i;
  }
  host::zungl.caches.Clear();
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  Fixture fx;
  benchmark::RegisterBenchmark("RSet/SeekAndParse/cache5MB", SeekAndParse, std::ref(fx), fx.words.get());
  benchmark::RegisterBenchmark("RSet/SeekAndParse/wholeTableCached", SeekAndParse, std::ref(fx),
                               fx.cached->get());
  benchmark::RegisterBenchmark("RSet/SeekNextKey", SeekMiss, std::ref(fx));
  benchmark::RegisterBenchmark("RSet/MoveNextAndParse", MoveNextAndParse, std::ref(fx));
  benchmark::RegisterBenchmark("RSet/CloneOfAKeptAnswer", CloneOfAKeptAnswer, std::ref(fx));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
