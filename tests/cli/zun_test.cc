// The zun program end to end: the built binary run on files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "utf8.h"
#include "zungen/catalog.h"

namespace {

namespace fs = std::filesystem;
using cli_test::U8;

struct Result {
  int status = -1;  // the exit status; -1 when the program did not exit (a crash)
  std::string out, err;
  long out_lines = 0;
  std::string last_line;
};

class ZunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zun_e2e_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    for (const zungen::TableEntry& table : zungen::kTables) {
      if (table.set != 'p') std::ofstream(dir_ / "data" / (std::string(table.name) + ".db"));
    }
    Write("good.txt", U8(u8"L’home diu: «Hola»!\n\nAdéu 😀\n"));
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Data() const { return Path("data"); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  long FilesInDir() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }

  // Runs zun with `args` (shell words), standard input from `input`, and
  // ZUN_DATA unset unless `env` sets it.  With `keep_output` off only the
  // count and the last line of standard output are kept.
  Result Zun(const std::string& args, const std::string& input = "/dev/null", const std::string& env = "",
             bool keep_output = true) const {
    const std::string err = Path("stderr");
    const std::string command = "env -u ZUN_DATA " + env + " '" ZUN_BINARY "' " + args + " <'" + input +
                                "' 2>'" + err + "'";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::string line;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      const std::string_view chunk(buffer, n);
      if (keep_output) r.out.append(chunk);
      for (const char c : chunk) {
        if (c != '\n') {
          line += c;
          continue;
        }
        ++r.out_lines;
        r.last_line = std::move(line);
        line.clear();
      }
    }
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = Read("stderr");
    fs::remove(err);
    return r;
  }

  fs::path dir_;
};

TEST_F(ZunTest, HelpListsTheCommands) {
  for (const std::string args : {"help", "", "--help", "check -h"}) {
    SCOPED_TRACE(args);
    const Result r = Zun(args);
    EXPECT_EQ(0, r.status);
    EXPECT_TRUE(r.out.starts_with("usage: zun COMMAND")) << r.out;
    for (const std::string_view command : {"  words ", "  check ", "  translate es-ca|ca-es", "--variety"}) {
      EXPECT_NE(std::string::npos, r.out.find(command)) << command;
    }
    EXPECT_EQ("", r.err);
  }
}

TEST_F(ZunTest, ACommandLineZunDoesNotUnderstandIsAUsageError) {
  const struct {
    std::string args, first_line;
  } kCases[] = {
      {"frob", "zun: unknown command 'frob'"},
      {"translate", "zun: translate needs a direction: es-ca or ca-es"},
      {"check --variety catalan", "zun: --variety: 'catalan' is none of central, valencian, balearic"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Result r = Zun(c.args);
    EXPECT_EQ(2, r.status);
    EXPECT_EQ(c.first_line + "\nTry 'zun help'.\n", r.err);
    EXPECT_EQ("", r.out);
  }
}

TEST_F(ZunTest, CheckingAndTranslatingAreNotAvailableYet) {
  Write("existing.txt", "an earlier translation\n");
  const std::string good = Read("good.txt");
  const struct {
    std::string args, message;
  } kCases[] = {
      {"check --data " + Data() + " " + Path("good.txt"), "zun: checking is not available yet in this build\n"},
      {"check --fix --data " + Data() + " " + Path("good.txt"), "zun: checking is not available yet in this build\n"},
      {"translate es-ca --data " + Data() + " -o " + Path("existing.txt") + " " + Path("good.txt"),
       "zun: translation from Spanish to Catalan is not available yet in this build\n"},
      {"translate ca-es --data " + Data() + " " + Path("good.txt"),
       "zun: translation from Catalan to Spanish is not available yet in this build\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Result r = Zun(c.args);
    EXPECT_EQ(3, r.status);
    EXPECT_EQ(c.message, r.err);
    EXPECT_EQ("", r.out);
  }
  EXPECT_EQ(3, Zun("check " + Path("good.txt"), "/dev/null", "ZUN_DATA=" + Data()).status);
  EXPECT_EQ(good, Read("good.txt"));
  EXPECT_EQ("an earlier translation\n", Read("existing.txt"));
  EXPECT_EQ(3, FilesInDir()) << "no temporary file left behind";
}

TEST_F(ZunTest, MissingDictionariesOrInputsGiveOneLine) {
  Write("secret.txt", "x\n");
  fs::permissions(Path("secret.txt"), fs::perms::none);
  const bool root = ::geteuid() == 0;  // reads whatever the permissions say
  const struct {
    std::string args, message;
  } kCases[] = {
      {"check " + Path("good.txt"), "zun: no dictionary folder: give --data DIR or set ZUN_DATA\n"},
      {"check --data " + Path("nowhere") + " " + Path("good.txt"),
       "zun: dictionary folder '" + Path("nowhere") + "' not found\n"},
      {"check --data " + Path("good.txt") + " " + Path("good.txt"),
       "zun: dictionary folder '" + Path("good.txt") + "' is not a folder\n"},
      {"check --data " + dir_.string() + " " + Path("good.txt"),
       "zun: dictionary folder '" + dir_.string() + "' lacks the table d_oriflex_IdOriFlex.db\n"},
      {"check --data " + Data() + " " + Path("missing.txt"), "zun: " + Path("missing.txt") + ": no such file\n"},
      {"words " + Path("missing.txt"), "zun: " + Path("missing.txt") + ": no such file\n"},
      {"words " + Data(), "zun: " + Data() + ": is a folder, not a file\n"},
      {"words " + Path("good.txt") + " " + Path("missing.txt"), "zun: " + Path("missing.txt") + ": no such file\n"},
      {root ? "words " + Data() : "words " + Path("secret.txt"),
       root ? "zun: " + Data() + ": is a folder, not a file\n"
            : "zun: " + Path("secret.txt") + ": cannot read: Permission denied\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Result r = Zun(c.args);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(c.message, r.err);
    EXPECT_EQ("", r.out) << "nothing done before the inputs are known to be there";
  }
}

TEST_F(ZunTest, WordsListsTheWordsWhereTheyStand) {
  const Result r = Zun("words " + Path("good.txt"));
  EXPECT_EQ(0, r.status);
  const std::string f = Path("good.txt");
  const std::string want = f + U8(u8":1:1: L’home\n") + f + ":1:8: diu\n" + f + ":1:11: :\n" + f +
                           U8(u8":1:13: «\n") + f + ":1:14: Hola\n" + f + U8(u8":1:18: »\n") + f + ":1:19: !\n" +
                           f + U8(u8":3:1: Adéu\n") + f + U8(u8":3:6: 😀\n");
  EXPECT_EQ(want, r.out);
  EXPECT_EQ("", r.err);
  const Result piped = Zun("words", Path("good.txt"));
  EXPECT_EQ(0, piped.status);
  const std::string first = U8(u8"-:1:1: L’home\n");
  EXPECT_TRUE(piped.out.starts_with(first)) << piped.out;
}

TEST_F(ZunTest, InputThatIsNotTextIsRefused) {
  Write("latin1.txt", "Bon dia\n\nmolt b\xE9\n");
  Write("binary.bin", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  Write("empty.txt", "");
  const struct {
    std::string file;
    int status;
    std::string err;
  } kCases[] = {
      {"latin1.txt", 1, "zun: " + Path("latin1.txt") + ":3:7: not UTF-8 text\n"},
      {"binary.bin", 1, "zun: " + Path("binary.bin") + ":1:1: not UTF-8 text\n"},
      {"empty.txt", 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    const Result r = Zun("words " + Path(c.file));
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ("", r.out) << "nothing listed before the whole input is known to be text";
  }
  Write("nul.txt", std::string("ab\0cd", 5));
  EXPECT_EQ("zun: " + Path("nul.txt") + ":1:3: binary data (a NUL byte), not text\n",
            Zun("words " + Path("nul.txt")).err);
  const std::string before = Read("latin1.txt");
  EXPECT_EQ(3, Zun("check --fix --data " + Data() + " " + Path("latin1.txt")).status);
  EXPECT_EQ(before, Read("latin1.txt"));
}

TEST_F(ZunTest, ALargeFileIsReadInPiecesInLittleMemory) {
  const std::string paragraph = U8(u8"Aquesta és una línia de prova, amb «cometes» i 😀.\nI una altra.\n\n");
  constexpr long kWordsPerParagraph = 18;
  const long paragraphs = (10L << 20) / static_cast<long>(paragraph.size()) + 1;
  {
    std::ofstream big(dir_ / "big.txt", std::ios::binary);
    for (long i = 0; i < paragraphs; ++i) big << paragraph;
  }
  const Result r = Zun("words " + Path("big.txt"), "/dev/null", "", false);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.err);
  EXPECT_EQ(paragraphs * kWordsPerParagraph, r.out_lines);
  EXPECT_EQ(Path("big.txt") + ":" + std::to_string(3 * paragraphs - 1) + ":12: .", r.last_line);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 64L * 1024) << "kB: the whole word list would take hundreds of MB";
}

}  // namespace
