// zun's runs with several jobs, end to end: the same varied text translated
// and checked in one process and in four, with the caches cold (the text
// first in its run) and warm (the text again after a copy of itself), must
// write the same bytes.  On the sample dictionary and, where
// scripts/build-dictionaries.sh has built them, on the imported ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::RunZun;
using testing_host::TempDir;
using testing_host::U8;
using testing_host::ZunRun;

// Paragraphs of different kinds, a blank line between them so that each is
// a piece of its own: dialogue with weak pronouns and dashes, instructions,
// figures and dates, set phrases, curly quotes and apostrophes, a word cut
// at a line end, capitals, a line of one word.
const std::string kSpanish = U8(
    u8"—¿Me lo dejas un momento? —preguntó ella.\n"
    u8"—Dámelo cuando lo hayas leído —contestó su hermano.\n\n"
    u8"Antes de instalar el programa, compruebe que el ordenador tiene suficiente memoria y siga "
    u8"las instrucciones que aparecen en la pantalla.\n\n"
    u8"El 3 de mayo de 2024 llegaron 1.500 personas; el 25 % de ellas venía de Madrid.\n\n"
    u8"Sin embargo, hay que tener en cuenta que el ayuntamiento ha aprobado un nuevo plan a lo largo "
    u8"de los próximos años, y echamos de menos las tardes de verano.\n\n"
    u8"«El informe», dijo el director, “no se publicará hasta el lunes”.\n\n"
    u8"Los investigadores estudiaron los efectos del cambio cli-\nmático sobre los bosques de la región.\n\n"
    u8"LA CIUDAD DE BARCELONA Y EL RÍO EBRO\n\n"
    u8"Adiós.\n\n"
    u8"Debía de estar cansado, porque se marchó sin despedirse y no quería prestárselo.\n");

// Catalan with faults for the checker: apostrophes, contractions, weak
// pronouns, agreement, Spanish words, a word doubled, punctuation.
const std::string kCatalan = U8(
    u8"La home va arribar a el poble amb la seva germana.\n\n"
    u8"Es van anar de la ciutat sense dir res, i el el problema no es va resoldre.\n\n"
    u8"Els nens petita jugaven a la plaça ,i l’avi els mirava.\n\n"
    u8"Vaig comprar unes cases vermells, però la ciudad estava lluny.\n\n"
    u8"Donarli les gràcies no costa res; em penso que en tenim prou.\n\n"
    u8"El 3 de maig de 2024 van venir 1.500 persones a l'HTTP de la universitat.\n\n"
    u8"Aquest és un text correcte, sense cap falta.\n");

std::string Data(bool imported) { return imported ? ZUN_IMPORTED_DATA : ZUN_SAMPLE_DATA; }

class JobsTest : public testing::Test {
 protected:
  // What zun writes on standard output for `args` on the files named, with
  // `jobs` jobs; fails the test when it exits non-zero.
  std::string Run(std::vector<std::string> args, const std::vector<std::string>& files, int jobs, bool imported) {
    args.insert(args.end(), {"--data", Data(imported), "--jobs", std::to_string(jobs)});
    for (const std::string& f : files) args.push_back(tmp_.File(f));
    const ZunRun run = RunZun(tmp_.path(), args);
    EXPECT_EQ(0, run.status) << run.err;
    return run.out;
  }

  TempDir tmp_;
};

TEST_F(JobsTest, OneJobAndFourWriteTheSameBytesColdAndWarm) {
  tmp_.Write("es.txt", kSpanish);
  tmp_.Write("es-again.txt", kSpanish);
  tmp_.Write("ca.txt", kCatalan);
  tmp_.Write("ca-again.txt", kCatalan);
  const struct {
    std::vector<std::string> args;
    std::string file, again;
  } kRuns[] = {
      {{"translate", "es-ca"}, "es.txt", "es-again.txt"},
      {{"translate", "es-ca", "--check"}, "es.txt", "es-again.txt"},
      {{"translate", "es-ca", "--variety", "valencian"}, "es.txt", "es-again.txt"},
      {{"translate", "ca-es"}, "ca.txt", "ca-again.txt"},
      {{"check"}, "ca.txt", "ca-again.txt"},
      {{"check", "--json"}, "ca.txt", "ca-again.txt"},
  };
  std::vector<bool> sets = {false};
  if (fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db")) sets.push_back(true);
  for (const bool imported : sets) {
    for (const auto& r : kRuns) {
      std::string name = imported ? "imported:" : "sample:";
      for (const std::string& a : r.args) name += " " + a;
      SCOPED_TRACE(name);
      const std::string cold = Run(r.args, {r.file}, 1, imported);
      ASSERT_FALSE(cold.empty());
      EXPECT_EQ(cold, Run(r.args, {r.file}, 4, imported));
      // The text again after itself: its second run meets every word in the
      // caches.  The findings name the file each was found in.
      const std::string warm = Run(r.args, {r.file, r.again}, 1, imported);
      EXPECT_EQ(warm, Run(r.args, {r.file, r.again}, 4, imported));
      if (r.args.back() == "--json") continue;  // one document for both files
      std::string second = warm.substr(std::min(cold.size(), warm.size()));
      for (std::size_t at; (at = second.find(r.again)) != std::string::npos;) second.replace(at, r.again.size(), r.file);
      EXPECT_EQ(cold, warm.substr(0, cold.size()));
      EXPECT_EQ(cold, second);
    }
  }
  // A first input of one piece keeps the whole run in one process.
  tmp_.Write("one.txt", U8(u8"Una frase.\n"));
  const std::string here = Run({"translate", "es-ca"}, {"one.txt", "es.txt"}, 1, false);
  EXPECT_EQ(here, Run({"translate", "es-ca"}, {"one.txt", "es.txt"}, 4, false));
  EXPECT_EQ(here.substr(0, here.find('\n') + 1) + Run({"translate", "es-ca"}, {"es.txt"}, 1, false), here);
}

// A paragraph comes out after another as it comes out alone, with one job
// and with four: nothing that translating the first left behind (the rows
// the shared record sets of the dictionary stand on) reaches the second.
// After a verb, parc, which Spanish lacks, was read from the verb's rows:
// parc, not agreed as when the paragraph came first.
TEST_F(JobsTest, AParagraphComesOutAfterAnotherAsAlone) {
  const struct {
    std::vector<std::string> args;
    std::string before, paragraph;
  } kCases[] = {
      {{"translate", "es-ca"}, "para\n", "un poco\nparc\nparque\n"},
      {{"translate", "es-ca"}, "vuelva\n", "un poco\nparc\nparque\n"},
      {{"translate", "es-ca"}, "teclear\n", "un poco\nparc\nparque\n"},
      {{"translate", "es-ca"}, "deseaba\n", "un poco\nparc\nparque\n"},
      {{"translate", "es-ca", "--check"}, "para\n", "un poco\nparc\nparque\n"},
      {{"translate", "ca-es"}, U8(u8"torni\n"), U8(u8"una mica\nparc\nl'home\n")},
  };
  std::vector<bool> sets = {false};
  if (fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db")) sets.push_back(true);
  for (const bool imported : sets) {
    for (const auto& c : kCases) {
      std::string name = imported ? "imported:" : "sample:";
      for (const std::string& a : c.args) name += " " + a;
      SCOPED_TRACE(name + " after " + c.before);
      tmp_.Write("before.txt", c.before);
      tmp_.Write("paragraph.txt", c.paragraph);
      tmp_.Write("both.txt", c.before + "\n" + c.paragraph);
      const std::string alone = Run(c.args, {"paragraph.txt"}, 1, imported);
      ASSERT_FALSE(alone.empty());
      const std::string after = Run(c.args, {"before.txt"}, 1, imported) + "\n" + alone;
      EXPECT_EQ(after, Run(c.args, {"both.txt"}, 1, imported));
      EXPECT_EQ(after, Run(c.args, {"both.txt"}, 4, imported));
    }
  }
}

// Pieces of uneven lengths, more than the workers hold at once and, with
// two and three jobs, more than zun lets run ahead of the next it writes
// (four batches of eight for each job): a long piece first (too long for zun to run it
// itself before the workers start) keeps one worker busy while the others
// send back many short ones, which must still be written after it, in the
// order of the input, with their findings' lines and columns, whatever the
// number of jobs.
TEST_F(JobsTest, UnevenPiecesComeBackInOrderWhateverTheJobs) {
  // The text's first paragraph over and over as one paragraph longer than
  // zun's pieces and than one read of a worker's socket (64 KiB), then the
  // text twenty times (some three hundred short pieces).
  const auto uneven = [](const std::string& text) {
    std::string out;
    while (out.size() <= 70 * 1024) out += text.substr(0, text.find("\n\n")) + "\n";
    out += "\n";
    for (int i = 0; i < 20; ++i) out += text + "\n";
    return out;
  };
  const std::string spanish = uneven(kSpanish);
  const std::string catalan = uneven(kCatalan);
  tmp_.Write("es.txt", spanish);
  tmp_.Write("ca.txt", catalan);
  const struct {
    std::vector<std::string> args;
    std::string file;
  } kRuns[] = {
      {{"translate", "es-ca"}, "es.txt"},
      {{"check"}, "ca.txt"},
  };
  for (const auto& r : kRuns) {
    const std::string one = Run(r.args, {r.file}, 1, false);
    ASSERT_FALSE(one.empty());
    for (const int jobs : {2, 3, 8}) {
      SCOPED_TRACE(r.args.front() + " with " + std::to_string(jobs) + " jobs");
      EXPECT_EQ(one, Run(r.args, {r.file}, jobs, false));
    }
  }
}

// check --fix writes each file over itself: the same files with four jobs.
TEST_F(JobsTest, FixWritesTheSameFilesWithFourJobs) {
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    tmp_.Write("a.txt", kCatalan);
    tmp_.Write("b.txt", kCatalan + "\n" + kCatalan);
    EXPECT_EQ("", Run({"check", "--fix"}, {"a.txt", "b.txt"}, jobs, false));
    if (jobs == 1) {
      tmp_.Write("a-one-job.txt", tmp_.Read("a.txt"));
      tmp_.Write("b-one-job.txt", tmp_.Read("b.txt"));
    } else {
      EXPECT_NE(kCatalan, tmp_.Read("a.txt"));
      EXPECT_EQ(tmp_.Read("a-one-job.txt"), tmp_.Read("a.txt"));
      EXPECT_EQ(tmp_.Read("b-one-job.txt"), tmp_.Read("b.txt"));
    }
  }
}

// A failure in a job ends the run as in one process: one line, a non-zero
// status, and the output file left as it was.
TEST_F(JobsTest, AFailureEndsTheRunAsInOneProcess) {
  tmp_.Write("es.txt", kSpanish);
  tmp_.Write("out.txt", "before");
  const std::string missing = tmp_.File("no-tables");
  fs::create_directory(missing);
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    const ZunRun run = RunZun(tmp_.path(), {"translate", "es-ca", "--data", missing, "--jobs", std::to_string(jobs),
                                            "-o", tmp_.File("out.txt"), tmp_.File("es.txt")});
    EXPECT_NE(0, run.status);
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
    EXPECT_EQ("before", tmp_.Read("out.txt"));
  }
}

}  // namespace
