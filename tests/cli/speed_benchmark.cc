// The cost of a word in zun's translation from Spanish and in its checking,
// on the dictionaries imported from the open data (scripts/build-dictionaries.sh,
// or the folder in $ZUN_DATA), a piece at a time as zun runs them.  The text
// is a few paragraphs of running Spanish repeated up to the number of words
// asked for, cut into paragraphs (range(1) = 1) or run into one (0);
// checking reads the Catalan translation of the same text.  Run by hand,
// not a test:
//   build/tests/cli/speed_benchmark
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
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

// The word lists of the pieces of a text of at least `words` words, as zun
// loads them: one paragraph a piece, or the whole text in one.
struct Text {
  std::vector<std::string> texts;  // 8-bit, as the literals are
  std::vector<std::vector<zunfr::infopal>> pieces;
  long words = 0;
};

Text MakeText(long words, bool paragraphed) {
  std::vector<std::string> paragraphs;
  long counted = 0;
  for (std::size_t i = 0; counted < words; ++i) {
    const std::string_view p = kParagraphs[i % std::size(kParagraphs)];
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
  text.texts = pieces;
  for (const std::string& piece : pieces) {
    doc.Load(host::Text8{piece, {}});
    text.pieces.push_back(host::lspals.colTx);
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

void Load(const std::vector<zunfr::infopal>& piece) {
  host::lspals.colTx = piece;
  host::lspals.ipa = 0;
}

void Report(benchmark::State& state, long words) {
  const double all = static_cast<double>(state.iterations() * words);
  state.counters["words"] = static_cast<double>(words);
  state.counters["words/s"] = benchmark::Counter(all, benchmark::Counter::kIsRate);
  state.counters["us/word"] = benchmark::Counter(all / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// range(0) words, range(1) paragraphed.
void BM_TranslateEsCa(benchmark::State& state) {
  if (!Ready(state)) return;
  const std::vector<const zungen::TableEntry*> missing = cli::UseDataFolder(DataFolder());
  const Text text = MakeText(state.range(0), state.range(1) != 0);
  cli::Dictionaries dictionaries(missing);
  const Batch batch(true);
  for (auto _ : state) {
    for (const auto& piece : text.pieces) {
      state.PauseTiming();
      Load(piece);
      state.ResumeTiming();
      cli::TranslateDocument();
    }
  }
  Report(state, text.words);
}

void BM_Check(benchmark::State& state) {
  if (!Ready(state)) return;
  const std::vector<const zungen::TableEntry*> missing = cli::UseDataFolder(DataFolder());
  const Text spanish = MakeText(state.range(0), state.range(1) != 0);
  cli::Dictionaries dictionaries(missing);
  Text catalan;
  {
    // Each piece's translation as zun writes it, loaded as zun check loads it.
    const Batch batch(true);
    cli::Document doc;
    for (const std::string& piece : spanish.texts) {
      doc.Load(host::Text8{piece, {}});
      cli::TranslateDocument();
      doc.Load(doc.Render());
      catalan.pieces.push_back(host::lspals.colTx);
      catalan.words += static_cast<long>(host::lspals.colTx.size());
    }
  }
  const Batch batch(false);
  for (auto _ : state) {
    for (const auto& piece : catalan.pieces) {
      state.PauseTiming();
      Load(piece);
      state.ResumeTiming();
      cli::CheckDocument();
    }
  }
  Report(state, catalan.words);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const long words : {1000L, 10000L, 100000L})
    for (const long paragraphed : {1L, 0L}) b->Args({words, paragraphed});
  b->ArgNames({"words", "paragraphed"})->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_TranslateEsCa)->Apply(Sizes);
BENCHMARK(BM_Check)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
