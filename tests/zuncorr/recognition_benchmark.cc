// Speed of the per-word recognition steps over the verb fixture.
#include <benchmark/benchmark.h>

#include "host/zungl.h"
#include "verb_fixture.h"
#include "zungen/frame.h"
#include "zuncorr/bindings.h"
#include "zuncorr/recognition.h"
#include "zuncorr/verb_analysis.h"

namespace {

using testing_host::VerbFixture;

void Bind() {
  zungen::ini();
  zuncorr::ini();
}

void BM_CoAnalizaVb(benchmark::State& state) {
  VerbFixture fixture;
  zuncorr::VbLecturas l;
  for (auto _ : state) benchmark::DoNotOptimize(zuncorr::CoAnalizaVb("vbmodval", "cantava", l));
}
BENCHMARK(BM_CoAnalizaVb);

// Words met for the first time in a run: every cut looked up and each
// candidate infinitive confirmed, most of them no word at all
// (cansonetar, cansonetir), with nothing kept of an earlier analysis.
void BM_CoAnalizaVbFirstMeeting(benchmark::State& state, const char* word) {
  VerbFixture fixture;
  zuncorr::VbLecturas l;
  host::Caches& caches = host::zungl.caches;
  for (auto _ : state) {
    caches.ForgetDirection();
    caches.seeks.clear();
    caches.seek_entries = 0;
    ++caches.seeks_emptied;
    benchmark::DoNotOptimize(zuncorr::CoAnalizaVb("vbmodval", word, l));
  }
}
BENCHMARK_CAPTURE(BM_CoAnalizaVbFirstMeeting, verb, "cantaven");
BENCHMARK_CAPTURE(BM_CoAnalizaVbFirstMeeting, no_verb, "cansonetes");

// A known word, an unknown one (every step tried) and a Spanish verb form.
void BM_Recognise(benchmark::State& state, const char* word, bool verb) {
  Bind();
  VerbFixture fixture;
  VerbFixture::Palabra(word);
  for (auto _ : state) {
    zuncorr::PalRec r = zuncorr::CoPalReconocida("", "", 0);
    if (verb && r.palrec == host::PALREC_NO) r = zuncorr::CoVbReconocido("", "", 0);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK_CAPTURE(BM_Recognise, known, "taula", false);
BENCHMARK_CAPTURE(BM_Recognise, unknown, "cansonetes", true);
BENCHMARK_CAPTURE(BM_Recognise, spanish_verb, "cantaba", true);

}  // namespace

BENCHMARK_MAIN();
