// The cost of a word in zun's translation from Spanish and in its checking,
// on the dictionaries imported from the open data (scripts/build-dictionaries.sh,
// or the folder in $ZUN_DATA), a piece at a time as zun runs them.  The text
// is a few paragraphs of running Spanish repeated up to the number of words
// asked for, cut into paragraphs (paragraphed:1) or run into one
// (paragraphed:0); checking reads the Catalan translations of the same
// paragraphs, repeated and cut in the same way.
// The tables are open and the caches as a run leaves them: before the timed
// runs, 10,000 words of the same kind go through untimed.  Run by hand, not a
// test:
//   build/tests/cli/speed_benchmark
// times 1,000, 10,000 and 100,000 words; --words=N,... times those sizes
// instead (each run once where it takes longer than a second):
//   build/tests/cli/speed_benchmark --words=1000000
//   build/tests/cli/speed_benchmark --words=1000,1000000 --benchmark_filter=Check
// The figure to read is us/word, of processor time.  The instructions a
// word costs, which the host's load does not change, are counted by running
// one size under callgrind, collecting in the timed runs alone:
//   valgrind --tool=callgrind --toggle-collect='*RunPieces*' build/tests/cli/speed_benchmark --words=10000 --benchmark_filter='Check/.*/paragraphed:1'
// (the events collected, divided by the iterations and the words).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/document.h"
#include "cli/engine.h"
#include "cli/ui.h"
#include "host/encoding.h"
#include "host/wordlist.h"
#include "host/zungl.h"

namespace {

// Paragraphs of different kinds: narrative in the past, instructions,
// administrative prose with set phrases, dialogue with weak pronouns.
constexpr std::string_view kParagraphs[] = {
    "Cuando llegamos al pueblo, la plaza estaba llena de gente que esperaba la procesión. Mi abuela se "
    "había sentado en un banco de piedra y nos saludó con la mano; después nos contó que había vivido allí "
    "durante más de cuarenta años y que conocía a todos los vecinos.",
    "Antes de instalar el programa, compruebe que el ordenador tiene suficiente memoria. Abra la carpeta "
    "de descargas, haga doble clic en el archivo y siga las instrucciones que aparecen en la pantalla. Si "
    "el sistema le pide una contraseña, escríbala y pulse la tecla de entrada.",
    "Sin embargo, el ayuntamiento ha aprobado un nuevo plan para la ciudad a lo largo de los próximos años. "
    "Hay que tener en cuenta que los ciudadanos podrán participar en las decisiones y que las obras "
    "empezarán en primavera, aunque el coste será mayor de lo previsto.",
    "—¿Me lo dejas un momento? —preguntó ella. —Dámelo cuando lo hayas leído —contestó su hermano, que no "
    "quería prestárselo. Se lo guardó en el bolsillo y se marchó sin despedirse, porque tenía prisa y "
    "debía de estar cansado.",
    "Los investigadores estudiaron los efectos del cambio climático sobre los bosques de la región. Según "
    "sus conclusiones, las temperaturas seguirán subiendo y muchas especies tendrán que desplazarse hacia "
    "el norte para sobrevivir, mientras otras desaparecerán.",
};

std::string DataFolder() {
  const char* data = std::getenv("ZUN_DATA");
  return data != nullptr && *data != '\0' ? data : ZUN_IMPORTED_DATA;
}

// The pieces of a text of at least `words` words, as zun reads them: one
// paragraph a piece, or the whole text in one.  Only their texts are kept,
// and each is loaded into the word list when it is run, as zun does: the
// word lists of a million words kept side by side would make the timed runs
// read memory that zun never holds.
struct Text {
  std::vector<host::Text8> pieces;  // 8-bit, as the literals are
  long words = 0;
};

Text MakeText(long words, bool paragraphed, std::span<const std::string_view> kinds = kParagraphs) {
  std::vector<std::string> paragraphs;
  long counted = 0;
  for (std::size_t i = 0; counted < words; ++i) {
    const std::string_view p = kinds[i % kinds.size()];
    paragraphs.emplace_back(p);
    counted += std::count(p.begin(), p.end(), ' ') + 1;
  }
  std::vector<std::string> pieces;
  if (paragraphed) {
    pieces = std::move(paragraphs);
  } else {
    std::string all;
    for (const std::string& p : paragraphs) all += (all.empty() ? "" : " ") + p;
    pieces.push_back(std::move(all));
  }
  cli::Document doc;
  Text text;
  for (std::string& piece : pieces) {
    text.pieces.push_back(host::Text8{std::move(piece), {}});
    doc.Load(text.pieces.back());
    text.words += static_cast<long>(host::lspals.colTx.size());
  }
  return text;
}

bool Ready(benchmark::State& state) {
  if (std::filesystem::exists(DataFolder() + "/d_frfetes_IdOri.db")) return true;
  state.SkipWithError("no imported dictionaries (scripts/build-dictionaries.sh, or ZUN_DATA)");
  return false;
}

// The Ui of zun's batch runs for as long as it lives: translation takes
// each choice's proposal unasked, checking reports and writes nothing.
struct Batch {
  explicit Batch(bool take) {
    ui.take_answers = take;
    host::SetUi(&ui);
  }
  ~Batch() { host::SetUi(nullptr); }
  cli::BatchUi ui;
};

void Report(benchmark::State& state, long words) {
  const double all = static_cast<double>(state.iterations() * words);
  state.counters["words"] = static_cast<double>(words);
  state.counters["words/s"] = benchmark::Counter(all, benchmark::Counter::kIsRate);
  state.counters["us/word"] = benchmark::Counter(all / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The words of the warm-up run before the timed ones.
constexpr long kWarmUpWords = 10000;

// Runs each piece of `text` with `run`, the loading of each untimed.  Never
// inlined, so that a profiler can count the timed runs alone.
template <class Run>
[[gnu::noinline]] void RunPieces(benchmark::State& state, const Text& text, Run run) {
  cli::Document doc;
  for (const host::Text8& piece : text.pieces) {
    state.PauseTiming();
    doc.Load(piece);
    state.ResumeTiming();
    run();
  }
}

// range(0) words, range(1) paragraphed.
void BM_TranslateEsCa(benchmark::State& state) {
  if (!Ready(state)) return;
  const std::vector<const zungen::TableEntry*> missing = cli::UseDataFolder(DataFolder());
  const bool paragraphed = state.range(1) != 0;
  const Text text = MakeText(state.range(0), paragraphed);
  cli::Dictionaries dictionaries(missing);
  const Batch batch(true);
  cli::Document doc;
  for (const host::Text8& piece : MakeText(kWarmUpWords, paragraphed).pieces) {
    doc.Load(piece);
    cli::TranslateDocument();
  }
  for (auto _ : state) RunPieces(state, text, [] { cli::TranslateDocument(); });
  Report(state, text.words);
}

// The Catalan text of at least `words` words: each of the paragraphs
// translated once, as zun writes it, then repeated and cut into pieces as
// MakeText does with the Spanish.  Translating the whole text instead would
// cost more than the checking timed, a minute for a million words.
Text Translated(long words, bool paragraphed) {
  const Batch batch(true);
  cli::Document doc;
  std::vector<std::string> translations;
  for (const std::string_view paragraph : kParagraphs) {
    doc.Load(host::Text8{std::string(paragraph), {}});
    cli::TranslateDocument();
    translations.push_back(doc.Render().text);
  }
  const std::vector<std::string_view> kinds(translations.begin(), translations.end());
  return MakeText(words, paragraphed, kinds);
}

void BM_Check(benchmark::State& state) {
  if (!Ready(state)) return;
  const std::vector<const zungen::TableEntry*> missing = cli::UseDataFolder(DataFolder());
  const bool paragraphed = state.range(1) != 0;
  cli::Dictionaries dictionaries(missing);
  const Text catalan = Translated(state.range(0), paragraphed);
  const Text warm_up = Translated(kWarmUpWords, paragraphed);
  const Batch batch(false);
  cli::Document doc;
  for (const host::Text8& piece : warm_up.pieces) {
    doc.Load(piece);
    cli::CheckDocument();
  }
  for (auto _ : state) RunPieces(state, catalan, [] { cli::CheckDocument(); });
  Report(state, catalan.words);
}

// The sizes of --words=N,..., else 1,000 to 100,000; each paragraphed and in
// one paragraph.
std::vector<long> Sizes(int& argc, char** argv) {
  std::vector<long> sizes = {1000, 10000, 100000};
  constexpr std::string_view kFlag = "--words=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with(kFlag)) continue;
    sizes.clear();
    for (std::string_view list = arg.substr(kFlag.size()); !list.empty();) {
      const std::size_t comma = std::min(list.find(','), list.size());
      sizes.push_back(std::stol(std::string(list.substr(0, comma))));
      list.remove_prefix(std::min(comma + 1, list.size()));
    }
    std::copy(argv + i + 1, argv + argc, argv + i);
    --argc;
    --i;
  }
  return sizes;
}

void Register(const std::vector<long>& sizes) {
  for (auto* b : {benchmark::RegisterBenchmark("BM_TranslateEsCa", BM_TranslateEsCa),
                  benchmark::RegisterBenchmark("BM_Check", BM_Check)}) {
    for (const long words : sizes)
      for (const long paragraphed : {1L, 0L}) b->Args({words, paragraphed});
    b->ArgNames({"words", "paragraphed"})->Unit(benchmark::kMillisecond)->MinTime(1.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register(Sizes(argc, argv));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
