// Translation speed with the set-phrase tables and without them, on the
// dictionaries imported from the open data (scripts/build-dictionaries.sh)
// and the same 100,000-word Spanish text, translated a paragraph at a time
// as zun translates it.  Run by hand, not a test:
//   build/tests/zunloc/phrase_benchmark
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/document.h"
#include "cli/engine.h"
#include "host/constants.h"
#include "host/wordlist.h"
#include "host/zungl.h"
#include "zungen/catalog.h"

namespace {

constexpr long kWords = 100000;

// A paragraph of running Spanish with set phrases among ordinary words.
constexpr std::string_view kParagraph =
    "Sin embargo, el informe que el consejo llevó a cabo el año pasado se publicó a pie de página y "
    "de vez en cuando los vecinos lo leen en la plaza. A menudo echamos de menos las tardes de verano, "
    "cuando los niños jugaban en la calle hasta muy tarde. No obstante, hay que tener en cuenta que el "
    "ayuntamiento ha aprobado un nuevo plan para la ciudad, a lo largo de los próximos años, y que por "
    "supuesto los ciudadanos podrán participar en las decisiones. El alcalde dijo ayer que la obra "
    "empezará en primavera y que el coste será menor de lo previsto.";

// The word lists of the paragraphs of the text, as zun loads them.
struct Text {
  std::vector<std::vector<zunfr::infopal>> paragraphs;
  long words = 0;
};

Text MakeText() {
  cli::Document doc;
  doc.Load(host::Text8{std::string(kParagraph), {}});
  Text text;
  while (text.words < kWords) {
    text.paragraphs.push_back(host::lspals.colTx);
    text.words += static_cast<long>(host::lspals.colTx.size());
  }
  return text;
}

// range(0): 0 the set-phrase tables loaded, 1 the same set without them
// (their tables empty), 2 no multi-word expressions at all (another level).
void BM_Translate(benchmark::State& state) {
  const std::string folder = ZUN_IMPORTED_DATA;
  if (!std::filesystem::exists(folder + "/d_frfetes_IdOri.db")) {
    state.SkipWithError("no imported dictionaries (scripts/build-dictionaries.sh)");
    return;
  }
  std::vector<const zungen::TableEntry*> missing = cli::UseDataFolder(folder);
  if (state.range(0) == 1)
    for (const char* name : {"d_frfetes_IdOri", "i_frfetes_IdOri"}) missing.push_back(zungen::FindTable(name));
  host::zungl.ctvnivel = state.range(0) == 2 ? 0 : host::CTV_QUALITAT;
  const Text text = MakeText();
  cli::Dictionaries dictionaries(missing);
  for (auto _ : state) {
    for (const std::vector<zunfr::infopal>& paragraph : text.paragraphs) {
      state.PauseTiming();
      host::lspals.colTx = paragraph;
      host::lspals.ipa = 0;
      state.ResumeTiming();
      cli::TranslateDocument();
    }
  }
  host::zungl.ctvnivel = host::CTV_QUALITAT;
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * text.words), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Translate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
