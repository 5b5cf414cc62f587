// The zun program end to end: the built binary run on files.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"
#include "zungen/catalog.h"

namespace {

namespace fs = std::filesystem;
using testing_host::OnTerminal;
using testing_host::U8;

struct Result {
  int status = -1;  // the exit status; -1 when the program did not exit (a crash)
  std::string out, err;
  // Both this count and last_line are filled from finished lines, whether or not the output is
  // kept. Text after the last line end is counted in neither.
  long out_lines = 0;
  std::string last_line;
};

// Gives each test a temporary folder holding its own copy of the sample dictionary and a small
// valid text. Tests may therefore delete tables, write a memory or fix files in place without
// touching the built dictionary or one another. Paths go into shell commands and expected messages
// in full, since zun names a file as it was given.
class ZunTest : public testing::Test {
 protected:
  void SetUp() override {
    // The sample dictionary as built, in a folder of the test's own.
    fs::copy(ZUN_SAMPLE_DATA, dir_ / "data");
    // Holds a typographic apostrophe, angle quotes and an emoji, so even the tests that only need
    // some readable input pass characters of two, three and four bytes.
    Write("good.txt", U8(u8"L’home diu: «Hola»!\n\nAdéu 😀\n"));
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Data() const { return Path("data"); }
  void Write(const std::string& name, const std::string& bytes) const { tmp_.Write(name, bytes); }
  std::string Read(const std::string& name) const { return tmp_.Read(name); }
  // Counts the entries directly in the folder, the data folder being one of them, and does not
  // descend into it.
  long FilesInDir() const { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }
  std::string DataArg() const { return "--data " + Data() + " "; }

  // Runs zun with `args` (shell words), standard input from `input`, and
  // ZUN_DATA unset unless `env` sets it.  With `keep_output` off only the
  // count and the last line of standard output are kept.
  Result Zun(const std::string& args, const std::string& input = "/dev/null", const std::string& env = "",
             bool keep_output = true) const {
    // popen gives a pipe for standard output alone, so standard error goes through a file in the
    // test's folder.
    const std::string err = Path("stderr");
    // `env` comes after the -u option and before the binary, so it may hold an assignment such as
    // ZUN_DATA=... or a command to run zun under, such as setsid. `args` is left unquoted for the
    // shell to split, and a path in it must hold no blanks; the input path is quoted.
    const std::string command = "env -u ZUN_DATA " + env + " '" ZUN_BINARY "' " + args + " <'" + input +
                                "' 2>'" + err + "'";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::string line;
    char buffer[1 << 16];
    // A read may end in the middle of a line, so `line` lives outside the loop and carries the
    // unfinished part over to the next chunk.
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
        // A string that has been moved from has an unspecified content, so it is emptied before
        // the next line is gathered.
        line.clear();
      }
    }
    // pclose waits for the command and returns a wait status, not an exit code, hence the macros.
    // Standard error is read only after it, when nothing more can be written to the file.
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = Read("stderr");
    // Removed so that FilesInDir sees only what the test and zun left there.
    fs::remove(err);
    return r;
  }

  testing_host::TempDir tmp_;
  // Initialised from tmp_, so it has to stay declared after it.
  const fs::path dir_{tmp_.path()};
};

TEST_F(ZunTest, HelpListsTheCommands) {
  // Asking for help is a success with the text on standard output, and so is giving no command at
  // all; -h after a command gives the same general help.
  for (const std::string args : {"help", "", "--help", "check -h"}) {
    SCOPED_TRACE(args);
    const Result r = Zun(args);
    EXPECT_EQ(0, r.status);
    EXPECT_TRUE(r.out.starts_with("usage: zun COMMAND")) << r.out;
    for (const std::string_view command :
         {"  check ", "  translate es-ca", "  translate ca-es", "--variety", "--fix", "--json"}) {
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
      {"words", "zun: unknown command 'words'"},
      {"translate", "zun: translate needs a direction: es-ca or ca-es"},
      {"check --variety catalan", "zun: --variety: 'catalan' is none of central, valencian, balearic"},
      {"check --fix --json", "zun: --fix and --json do not go together"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Result r = Zun(c.args);
    // Status 2 marks a command line that was not understood; failures met while carrying out a
    // valid command give 1, as the tests below expect.
    EXPECT_EQ(2, r.status);
    EXPECT_EQ(c.first_line + "\nTry 'zun help'.\n", r.err);
    EXPECT_EQ("", r.out);
  }
}

TEST_F(ZunTest, MissingDictionariesOrInputsGiveOneLine) {
  Write("secret.txt", "x\n");
  fs::permissions(Path("secret.txt"), fs::perms::none);
  // Permissions do not stop root, so for root the last case, which needs an unreadable file, is
  // replaced by one that passes a folder as the input.
  const bool root = ::geteuid() == 0;  // reads whatever the permissions say
  // An empty folder passes as a folder, and the message then names one missing table rather than
  // listing them all.
  fs::create_directories(dir_ / "partial");
  const struct {
    std::string args, message;
  } kCases[] = {
      {"check --data " + Path("nowhere") + " " + Path("good.txt"),
       "zun: dictionary folder '" + Path("nowhere") + "' not found\n"},
      {"check --data " + Path("good.txt") + " " + Path("good.txt"),
       "zun: dictionary folder '" + Path("good.txt") + "' is not a folder\n"},
      {"check --data " + Path("partial") + " " + Path("good.txt"),
       "zun: dictionary folder '" + Path("partial") + "' lacks the table d_oriflex_IdOriFlex.db\n"},
      {"translate es-ca " + DataArg() + Path("missing.txt"), "zun: " + Path("missing.txt") + ": no such file\n"},
      {"translate ca-es " + DataArg() + Path("missing.txt"), "zun: " + Path("missing.txt") + ": no such file\n"},
      {"check " + DataArg() + Path("missing.txt"), "zun: " + Path("missing.txt") + ": no such file\n"},
      {"check " + DataArg() + Data(), "zun: " + Data() + ": is a folder, not a file\n"},
      {"check " + DataArg() + Path("good.txt") + " " + Path("missing.txt"),
       "zun: " + Path("missing.txt") + ": no such file\n"},
      {"check " + DataArg() + (root ? Data() : Path("secret.txt")),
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
  // The one run here without --data that must succeed: the variable is set through the `env`
  // argument, after the harness has cleared the one inherited from the caller.
  EXPECT_EQ(0, Zun("check " + Path("good.txt"), "/dev/null", "ZUN_DATA=" + Data()).status) << "ZUN_DATA names it";
}

TEST_F(ZunTest, ADictionaryWithoutTheOptionalTablesIsUsedAsItIs) {
  // These four tables may be absent without a message, in contrast to the empty folder of the
  // previous test, whose missing table stops the run.
  for (const std::string_view table : {"d_metasin_IdMeta", "d_metasin_IdSin", "d_frfetes_IdOri", "d_regles_PaClauRegla"})
    fs::remove(dir_ / "data" / (std::string(table) + ".db"));
  Write("ca.txt", U8(u8"La casa és gran.\n"));
  const Result r = Zun("check " + DataArg() + Path("ca.txt"));
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.out);
  EXPECT_FALSE(fs::exists(dir_ / "data" / "d_metasin_IdMeta.db")) << "the dictionary folder is not written";
}

// The Spanish paragraph of the translation tests and its translation with
// the sample dictionary: indentation, tabs and blank lines stay where they are.
const std::string kSpanish = U8(
    u8"  La casa es grande y bonita.\n\tLos niños comen manzanas rojas.\n\n\n"
    u8"Ayer el niño compró un libro nuevo.\r\nEl tren llega rápidamente a la ciudad.\n");
// The third line end is CR LF and the others LF, and each comes out as it went in. "compró"
// becomes the two words "va comprar", so the layout has to survive a change in the number of
// words.
const std::string kCatalan = U8(
    u8"  La casa és gran i bonica.\n\tEls nens mengen pomes vermelles.\n\n\n"
    u8"Ahir el nen va comprar un llibre nou.\r\nEl tren arriba ràpidament a la ciutat.\n");

TEST_F(ZunTest, TranslationKeepsTheLayout) {
  Write("es.txt", kSpanish);
  const Result from_file = Zun("translate es-ca " + DataArg() + Path("es.txt"));
  EXPECT_EQ(0, from_file.status) << from_file.err;
  EXPECT_EQ(kCatalan, from_file.out);
  EXPECT_EQ("", from_file.err);
  // The same text through standard input must give the same bytes as the named file.
  const Result piped = Zun("translate es-ca " + DataArg(), Path("es.txt"));
  EXPECT_EQ(kCatalan, piped.out);
  // The lone "-" names standard input as a second input after the file. Zun() connects it to
  // /dev/null, so the output must be exactly the translation of the first.
  const Result to_file = Zun("translate es-ca " + DataArg() + "-o " + Path("ca.txt") + " " + Path("es.txt") + " -");
  EXPECT_EQ(0, to_file.status);
  EXPECT_EQ("", to_file.out);
  EXPECT_EQ(kCatalan, Read("ca.txt")) << "standard input is empty: nothing more";
  EXPECT_EQ(kSpanish, Read("es.txt"));
}

TEST_F(ZunTest, TranslationElidesAndContractsTheParticles) {
  Write("es.txt", U8(u8"El hombre llega a la escuela de el pueblo.\n"
                     u8"Los estudiantes van a el mercado por el camino de la escuela.\n"
                     u8"EL ÁRBOL DE EL HOMBRE Y EL AGUA DE LOS RÍOS.\n"));
  const Result r = Zun("translate es-ca " + DataArg() + Path("es.txt"));
  EXPECT_EQ(0, r.status) << r.err;
  // Elision goes before contraction: "de el pueblo" contracts to "del poble", but "DE EL HOMBRE"
  // gives "DE L'HOME" and not "DEL HOME", because the noun starts with a silent h. "por el"
  // contracts to "pel", and capitals are kept throughout.
  EXPECT_EQ(U8(u8"L'home arriba a l'escola del poble.\n"
               u8"Els estudiants van al mercat pel camí de l'escola.\n"
               u8"L'ARBRE DE L'HOME I L'AIGUA DELS RIUS.\n"),
            r.out);
}

TEST_F(ZunTest, TranslationAttachesTheWeakPronounsToTheVerb) {
  // After a consonant the full form, after a vowel the elided one; the
  // command of going away takes en (vámonos: anem-nos-en).
  Write("es.txt", U8(u8"El niño va a mirarte.\nMírate.\nVámonos.\n"));
  const Result r = Zun("translate es-ca " + DataArg() + Path("es.txt"));
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(U8(u8"El nen va a mirar-te.\nMira't.\nAnem-nos-en.\n"), r.out);
}

TEST_F(ZunTest, TheValencianVarietyConjugatesWithItsOwnVerbModels) {
  Write("es.txt", "Yo canto y yo busco.\n");
  // "cante" and "busque" are right in Valencian and findings in the central variety. "Vam cantar"
  // is right in both and must add nothing to either list.
  Write("ca.txt", "Jo cante i busque. Vam cantar.\n");
  const struct {
    std::string variety, translation, findings;
  } kCases[] = {
      {"central", "Jo canto i jo busco.\n", "cante busque "},
      {"valencian", "Jo cante i jo busque.\n", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.variety);
    const Result t = Zun("translate es-ca --variety " + c.variety + " " + DataArg() + Path("es.txt"));
    EXPECT_EQ(0, t.status) << t.err;
    EXPECT_EQ(c.translation, t.out);
    const Result k = Zun("check --variety " + c.variety + " " + DataArg() + Path("ca.txt"));
    std::string findings;
    // Gathers the words between brackets, each followed by a blank, so the central variety gives
    // "cante busque ". Only the words are compared, not their places or proposals.
    for (std::size_t at = k.out.find('['); at != std::string::npos; at = k.out.find('[', at + 1))
      findings += k.out.substr(at + 1, k.out.find(']', at) - at - 1) + " ";
    EXPECT_EQ(c.findings, findings) << k.out;
  }
  // A dictionary without the Valencian verb models cannot serve that variety.
  fs::remove(dir_ / "data" / "d_vbmodvalv_Termin.db");
  const Result r = Zun("check --variety valencian " + DataArg() + Path("ca.txt"));
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.err.find("lacks the table d_vbmodvalv_Termin.db")) << r.err;
  // The central variety does not need the table just removed, so the same folder still serves it.
  EXPECT_EQ(0, Zun("check " + DataArg() + Path("ca.txt")).status);
}

TEST_F(ZunTest, CheckingDuringTranslationPutsTheFindingsRight) {
  // The sample's translation leaves "la carrer" (its article kept from the
  // Spanish feminine); --check writes what the checker proposes, and
  // --verbose lists it where its source word stands.
  Write("es.txt", U8(u8"La casa es bonita.\nLa calle.\n"));
  const Result plain = Zun("translate es-ca " + DataArg() + Path("es.txt"));
  EXPECT_EQ(U8(u8"La casa és bonica.\nLa carrer.\n"), plain.out);
  const Result checked = Zun("translate es-ca --check -v " + DataArg() + Path("es.txt"));
  EXPECT_EQ(0, checked.status) << checked.err;
  EXPECT_EQ(U8(u8"La casa és bonica.\nEl carrer.\n"), checked.out);
  EXPECT_EQ(Path("es.txt") + U8(u8":2:1: Error de concordança [La ] -> El\n"), checked.err);
  const Result quiet = Zun("translate es-ca --check " + DataArg() + Path("es.txt"));
  EXPECT_EQ(checked.out, quiet.out);
  EXPECT_EQ("", quiet.err);
  // What the checker finds in the result is nothing that was put right.
  Write("ca.txt", checked.out);
  EXPECT_EQ("", Zun("check " + DataArg() + Path("ca.txt")).out);
  // --check is accepted for es-ca only; with ca-es it is a usage error, hence status 2.
  EXPECT_EQ(2, Zun("translate ca-es --check " + DataArg() + Path("ca.txt")).status);
}

TEST_F(ZunTest, TranslationWorksWithTheDictionariesOfTheBuild) {
  // No --data: the full tables when they are built, else the sample.
  Write("in.txt", U8(u8"Los niños comen manzanas rojas.\n"));
  // With neither --data nor ZUN_DATA, zun has to find a dictionary by itself. The sentence is one
  // that both candidates translate alike, so the result does not depend on which was built.
  const Result built = Zun("translate es-ca", Path("in.txt"));
  EXPECT_EQ(0, built.status) << built.err;
  EXPECT_EQ("Els nens mengen pomes vermelles.\n", built.out);
}

// A Catalan paragraph and its translation into Spanish with the sample
// dictionary: the layout stays, an elided article becomes a word of its own.
const std::string kCatalanIn = U8(
    u8"  La casa és gran i bonica.\n\tEls nens mengen pomes vermelles.\n\n\n"
    u8"L'home arriba ràpidament a la ciutat.\r\nEl tren, L’ARBRE.\n");
// The input has a straight apostrophe in "L'home" and a typographic one in "L’ARBRE": both must be
// split into an article and a noun, with the capitals of the second kept.
const std::string kSpanishOut = U8(
    u8"  La casa es grande y bonita.\n\tLos niños comen manzanas rojas.\n\n\n"
    u8"El hombre llega rápidamente a la ciudad.\r\nEl tren, EL ÁRBOL.\n");

TEST_F(ZunTest, TranslationFromCatalanKeepsTheLayout) {
  Write("ca.txt", kCatalanIn);
  const Result from_file = Zun("translate ca-es " + DataArg() + Path("ca.txt"));
  EXPECT_EQ(0, from_file.status) << from_file.err;
  EXPECT_EQ(kSpanishOut, from_file.out);
  EXPECT_EQ("", from_file.err);
  // The output file exists beforehand with other content, which must be replaced, not added to.
  Write("existing.txt", "an earlier translation\n");
  const Result to_file = Zun("translate ca-es " + DataArg() + "-o " + Path("existing.txt"), Path("ca.txt"));
  EXPECT_EQ(0, to_file.status) << to_file.err;
  EXPECT_EQ("", to_file.out);
  EXPECT_EQ(kSpanishOut, Read("existing.txt"));
  EXPECT_EQ(kCatalanIn, Read("ca.txt"));
}

TEST_F(ZunTest, TranslationFromCatalanReportsWhatItTookUnasked) {
  // An unknown word is kept; --verbose says where it stands.
  Write("ca.txt", U8(u8"La casa és blorft.\n"));
  const Result r = Zun("translate ca-es -v " + DataArg() + Path("ca.txt"));
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(U8(u8"La casa es blorft.\n"), r.out);
  // Columns count characters from 1, not bytes: "La casa és " is 11 characters but 12 bytes,
  // because é takes two, so the unknown word stands at column 12.
  EXPECT_EQ(Path("ca.txt") + ":1:12: [blorft] -> blorft\n", r.err);
}

// A Catalan paragraph with a duplicated word and a Spanish word (each with
// its proposal) and a misspelt word (none), on its second and third lines.
const std::string kChecked = U8(
    u8"La casa és gran i bonica.\nEl tren arriba arriba a la ciudad\nràpidament, però la ciutta és bonica.\n");

TEST_F(ZunTest, CheckReportsEachFindingWhereItStands) {
  Write("ca.txt", kChecked);
  const std::string f = Path("ca.txt");
  const Result text = Zun("check " + DataArg() + f);
  EXPECT_EQ(0, text.status) << text.err;
  // The repeated word is one finding that covers both occurrences, and the findings come in the
  // order of the text. The last has no proposal, so its line ends at the bracket without an arrow.
  EXPECT_EQ(f + ":2:9: Paraula duplicada [arriba arriba] -> arriba\n" + f +
                ":2:28: Castellanisme [ciudad] -> ciutat\n" + f + ":3:21: Paraula no reconeguda [ciutta]\n",
            text.out);
  EXPECT_EQ("", text.err);
  EXPECT_EQ(kChecked, Read("ca.txt")) << "only reported";

  const Result json = Zun("check --json " + DataArg(), f);
  EXPECT_EQ(0, json.status);
  const std::string want = U8(
      u8"{\"software\": {\"name\": \"zun\"}, \"language\": {\"name\": \"Catalan\", \"code\": \"ca\"},\n"
      u8" \"matches\": [\n"
      u8"  {\"message\": \"Paraula duplicada\", \"word\": \"arriba arriba\", \"file\": \"-\", \"line\": 2, "
      u8"\"column\": 9, \"offset\": 34, \"length\": 13,\n"
      u8"   \"replacements\": [{\"value\": \"arriba\"}],\n"
      u8"   \"context\": {\"text\": \"La casa és gran i bonica. El tren arriba arriba a la ciudad ràpidament, però la "
      u8"ciutta \", \"offset\": 34, \"length\": 13},\n"
      u8"   \"rule\": {\"id\": \"CORR_PAL_DUPLICADA\", \"name\": \"CoPalDuplicadas\"}},\n"
      u8"  {\"message\": \"Castellanisme\", \"word\": \"ciudad\", \"file\": \"-\", \"line\": 2, \"column\": 28, "
      u8"\"offset\": 53, \"length\": 6,\n"
      u8"   \"replacements\": [{\"value\": \"ciutat\"}],\n"
      u8"   \"context\": {\"text\": \"an i bonica. El tren arriba arriba a la ciudad ràpidament, però la ciutta és "
      u8"bonica. \", \"offset\": 40, \"length\": 6},\n"
      u8"   \"rule\": {\"id\": \"CORR_PAL_NO_RECONOCIDA\", \"name\": \"CoPalReconocida\"}},\n"
      u8"  {\"message\": \"Paraula no reconeguda\", \"word\": \"ciutta\", \"file\": \"-\", \"line\": 3, \"column\": 21, "
      u8"\"offset\": 80, \"length\": 6,\n"
      u8"   \"replacements\": [],\n"
      u8"   \"context\": {\"text\": \" arriba a la ciudad ràpidament, però la ciutta és bonica. \", \"offset\": 40, "
      u8"\"length\": 6},\n"
      u8"   \"rule\": {\"id\": \"CORR_PAL_NO_RECONOCIDA\", \"name\": \"Corr1\"}}\n"
      u8" ]}\n");
  EXPECT_EQ(want, json.out);

  // With no findings the list closes on the same line, a different layout from the list above with
  // its line breaks.
  Write("clean.txt", U8(u8"La casa és gran.\n"));
  EXPECT_EQ("{\"software\": {\"name\": \"zun\"}, \"language\": {\"name\": \"Catalan\", \"code\": \"ca\"},\n \"matches\": []}\n",
            Zun("check --json " + DataArg() + Path("clean.txt")).out);
}

// The JSON match of a misspelt word "ciutta" at byte `at` of the UTF-8 text,
// its place and context found from the start of the text.
std::string CiuttaMatch(const std::string& text, std::size_t at) {
  // Counts the characters in a range of bytes by leaving out the UTF-8 continuation bytes, those
  // of the form 10xxxxxx. Both bounds must fall on character boundaries.
  auto chars = [&](std::size_t from, std::size_t to) {
    return std::count_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  const long offset = chars(0, at);
  const long line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  // A word on the first line has no line end before it, so its line starts at 0; otherwise the
  // line starts one byte after the nearest line end.
  const std::size_t line_start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  const long column = 1 + chars(line_start, at);
  // Forty characters on each side, line ends as blanks.
  std::size_t begin = at;
  // Each turn goes back one character: at least one byte, then on over continuation bytes to the
  // byte that starts it. Near the start of the text it stops at 0 and the context is shorter.
  for (int n = 0; n < 40 && begin > 0; ++n)
    do --begin;
    while (begin > 0 && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80);
  // "ciutta" is six ASCII letters, so here six bytes are also six characters, the length written
  // in the JSON.
  std::size_t end = at + 6;
  for (int n = 0; n < 40 && end < text.size(); ++n)
    do ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  std::string context = text.substr(begin, end - begin);
  std::ranges::replace(context, '\n', ' ');
  return "  {\"message\": \"Paraula no reconeguda\", \"word\": \"ciutta\", \"file\": \"-\", \"line\": " +
         std::to_string(line) + ", \"column\": " + std::to_string(column) + ", \"offset\": " + std::to_string(offset) +
         ", \"length\": 6,\n   \"replacements\": [],\n   \"context\": {\"text\": \"" + context +
         "\", \"offset\": " + std::to_string(chars(begin, at)) +
         ", \"length\": 6},\n   \"rule\": {\"id\": \"CORR_PAL_NO_RECONOCIDA\", \"name\": \"Corr1\"}}";
}

TEST_F(ZunTest, AFindingDeepInALongPieceStandsWhereItDoesNearItsStart) {
  // Sentences on one line of 100,000 bytes, which zun reads in two pieces,
  // or five to a line; a few misspelt deep in the text, one at its start.
  const struct {
    std::string name;
    int per_line;
  } kCases[] = {{"one line", 0}, {"five sentences a line", 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string text;
    std::vector<std::size_t> misspelt;
    // A correct sentence takes 26 bytes and its separator one, so 3,600 of them make some 97,000
    // bytes.
    for (int i = 0; i < 3600; ++i) {
      // The places cover the very start, the middle and the last part of the text. With five
      // sentences to a line, 1500 and 3550 open a line while 2999 closes one, since 2999 % 5 is 4.
      const bool wrong = i == 0 || i == 1500 || i == 2999 || i == 3550;
      // Recorded before the sentence is added: the text's present size is where it will start, and
      // 3 skips "La ".
      if (wrong) misspelt.push_back(text.size() + 3);
      text += U8(wrong ? u8"La ciutta és gran i bonica." : u8"La casa és gran i bonica.");
      // A per_line of 0 means no line breaks at all; testing it first also keeps it from being
      // used as a divisor.
      text += c.per_line > 0 && i % c.per_line == c.per_line - 1 ? "\n" : " ";
    }
    // The separator after the last sentence becomes a line end, so the one-line case is a single
    // finished line.
    text.back() = '\n';
    Write("ca.txt", text);
    const Result r = Zun("check --json " + DataArg(), Path("ca.txt"));
    ASSERT_EQ(0, r.status) << r.err;
    std::string want = "{\"software\": {\"name\": \"zun\"}, \"language\": {\"name\": \"Catalan\", \"code\": \"ca\"},\n \"matches\": [";
    for (std::size_t k = 0; k < misspelt.size(); ++k) want += (k == 0 ? "\n" : ",\n") + CiuttaMatch(text, misspelt[k]);
    want += "\n ]}\n";
    EXPECT_EQ(want, r.out);
  }
}

// One error of each kind that the checks of capitals, hyphens, line-end
// divisions, foreign words and the syntax rules find, each reported once at
// its line and column, and put right by --fix.
TEST_F(ZunTest, EachErrorOfTheSyntaxAndSpellingChecksIsReportedAtItsPlace) {
  Write("ca.txt", U8(u8"la casa és gran.\n\n"
                     u8"El Consell comarcal és gran.\n\n"
                     u8"Viatjo a la ciutat d'europa.\n\n"
                     u8"El cas-\nament és gran.\n\n"
                     u8"El «email» arriba.\n\n"
                     u8"El software arriba.\n\n"
                     u8"El camí econòmic-social és llarg.\n\n"
                     u8"Girona, a 15 de maig.\n\n"
                     u8"La casa a que vaig anar és gran.\n\n"
                     u8"Et vas donar compte.\n"));
  const std::string f = Path("ca.txt");
  // Capitals are checked only on request, so the first three findings depend on this option.
  const Result r = Zun("check --capitals yes " + DataArg() + f);
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_EQ(U8(u8"F:1:1: ús incorrecte de majúscules [la] -> La\n"
               u8"F:3:12: ús incorrecte de majúscules [comarcal] -> Comarcal\n"
               u8"F:5:20: ús incorrecte de majúscules [d'europa] -> d'Europa\n"
               u8"F:7:4: Separació sillàbica incorrecta [cas-ament] -> casa-ment\n"
               u8"F:10:4: Estrangerisme (llevar cometes) [«email»] -> email\n"
               u8"F:12:4: Estrangerisme no adaptat (posar cursiva) [software] -> software\n"
               u8"F:14:9: ús incorrecte del guionet [econòmic-social] -> economicosocial\n"
               u8"F:16:7: Error de sintaxi [, a 15] -> , 15\n"
               u8"F:18:9: Error de sintaxi [a que] -> a què\n"
               u8"F:20:1: Error de sintaxi [Et vas donar compte] -> Et vas adonar\n"),
            std::regex_replace(r.out, std::regex(std::regex_replace(f, std::regex("[.]"), "[.]")), "F"));
  // Without --capitals the capitals pass.
  const Result plain = Zun("check " + DataArg() + f);
  // Only the three findings on capitals go away without the option; the divided word stands for
  // the rest, which must still be reported.
  EXPECT_EQ(std::string::npos, plain.out.find(U8(u8"majúscules"))) << plain.out;
  EXPECT_NE(std::string::npos, plain.out.find(U8(u8"[cas-ament]"))) << plain.out;
  // --fix writes every proposal; the line break of the divided word stays.
  // (Without its quotation marks "email" takes the article elided; adonar-se
  // with no complement after it then takes en.)
  ASSERT_EQ(0, Zun("check --fix --capitals yes " + DataArg() + f).status);
  EXPECT_EQ(U8(u8"La casa és gran.\n\n"
               u8"El Consell Comarcal és gran.\n\n"
               u8"Viatjo a la ciutat d'Europa.\n\n"
               u8"El casa-\nment és gran.\n\n"
               u8"L'email arriba.\n\n"
               u8"El software arriba.\n\n"
               u8"El camí economicosocial és llarg.\n\n"
               u8"Girona, 15 de maig.\n\n"
               u8"La casa a què vaig anar és gran.\n\n"
               u8"Te'n vas adonar.\n"),
            Read("ca.txt"));
}

// The value after `"key": ` at its first place after `from` in a JSON text:
// a number as written, a string without its quotes.
std::string JsonValue(const std::string& json, std::string_view key, std::size_t from = 0) {
  // The label includes the colon and the blank, so a key is not confused with the same word inside
  // a value, and zun's exact spacing is relied on.
  const std::string label = "\"" + std::string(key) + "\": ";
  const std::size_t at = json.find(label, from);
  // A missing key gives a text that no expected value equals, so a comparison fails and shows
  // which key was absent.
  if (at == std::string::npos) return "<no " + std::string(key) + ">";
  std::size_t begin = at + label.size();
  // A string is read up to the next quotation mark, without undoing escapes; it suits values that
  // hold no quotation mark of their own.
  if (json[begin] == '"') return json.substr(begin + 1, json.find('"', begin + 1) - begin - 1);
  // A number ends at the comma or brace after it: from "\"length\": 4}," the value is "4".
  return json.substr(begin, json.find_first_of(",}", begin) - begin);
}

TEST_F(ZunTest, AFindingCoversAllItsWordsAndNamesItsCheck) {
  const struct {
    std::string_view text, covered, corrected;
    std::u8string_view line;
    std::string_view rule, check;
  } kCases[] = {
      {"Vaig a el mercat.", "a el", "Vaig al mercat.", u8":1:6: Error de contracció [a el] -> al",
       "CORR_CONTRACCION", "CoContraccion"},
      {"Vaig a la escola.", "la escola", "Vaig a l'escola.",
       u8":1:8: ús incorrecte de l'apòstrof [la escola] -> l'escola", "CORR_APOSTROFE", "CoApostrofe"},
      {"He vist el el gos.", "el el", "He vist el gos.", u8":1:9: Paraula duplicada [el el] -> el",
       "CORR_PAL_DUPLICADA", "CoPalDuplicadas"},
      // The rule on a and the contraction check both find a els: it is
      // reported once.
      {"Vaig a els nens.", "a els", "Vaig als nens.", u8":1:6: Error de sintaxi [a els] -> als", "CORR_REGLAS",
       "CoReA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string text(c.text);
    Write("ca.txt", text + "\n");
    const std::string f = Path("ca.txt");
    // Unknown words are left out: the sample dictionary lacks "vist".
    const Result json = Zun("check --json --unknown-words no " + DataArg() + f);
    ASSERT_EQ(0, json.status) << json.err;
    // Searching starts at the match's column because the same keys occur elsewhere. "name" comes
    // earlier for the program and the language, and "offset" and "length" come again later in the
    // context; from here the first hit is the match's own, and the first "name" is the check's.
    const std::size_t match = json.out.find("\"column\"");
    ASSERT_NE(std::string::npos, match) << json.out;
    EXPECT_EQ(std::string::npos, json.out.find("\"message\"", json.out.find("\"message\"") + 1)) << "one finding";
    const std::size_t offset = std::stoul(JsonValue(json.out, "offset", match));
    const std::size_t length = std::stoul(JsonValue(json.out, "length", match));
    // Stops the case before substr, which throws when it is given a start beyond the end of the
    // text.
    ASSERT_LE(offset + length, text.size());
    // The offsets count characters but substr takes bytes; the two agree because these texts are
    // plain ASCII. For "Vaig a la escola." offset 7 and length 9 cover "la escola", and putting
    // "l'escola" there gives "Vaig a l'escola."
    EXPECT_EQ(c.covered, text.substr(offset, length));
    // The replacement written over that stretch gives the corrected text.
    EXPECT_EQ(c.corrected, text.substr(0, offset) + JsonValue(json.out, "value", match) + text.substr(offset + length));
    EXPECT_EQ(c.rule, JsonValue(json.out, "id", match));
    EXPECT_EQ(c.check, JsonValue(json.out, "name", match));

    const Result line = Zun("check --unknown-words no " + DataArg() + f);
    EXPECT_EQ(f + U8(c.line) + "\n", line.out);
    // The same correction is made by --fix: given standard input instead of a file, it writes the
    // whole corrected text to standard output.
    EXPECT_EQ(std::string(c.corrected) + "\n", Zun("check --fix --unknown-words no " + DataArg(), f).out);
  }
}

TEST_F(ZunTest, AnErrorRepeatedOnEveryLineIsReportedOnEveryLine) {
  std::string text, fixed, want;
  for (int n = 1; n <= 10; ++n) {
    text += "Vaig a la escola.\n";
    fixed += "Vaig a l'escola.\n";
    // Ten identical errors must give ten findings: repeats are dropped only where two checks
    // report the same stretch, not where the same words recur. Standard input appears as "-" in
    // place of a file name.
    want += "-:" + std::to_string(n) + U8(u8":8: ús incorrecte de l'apòstrof [la escola] -> l'escola\n");
  }
  Write("ca.txt", text);
  const Result r = Zun("check " + DataArg(), Path("ca.txt"));
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(want, r.out);
  EXPECT_EQ(fixed, Zun("check --fix " + DataArg(), Path("ca.txt")).out);
}

TEST_F(ZunTest, FixWritesEachProposalIntoTheText) {
  // The second "arriba" goes with its blank; the misspelt word, which has no
  // proposal, stays.
  const std::string fixed = U8(
      u8"La casa és gran i bonica.\nEl tren arriba a la ciutat\nràpidament, però la ciutta és bonica.\n");
  Write("ca.txt", kChecked);
  const Result in_place = Zun("check --fix " + DataArg() + Path("ca.txt"));
  EXPECT_EQ(0, in_place.status) << in_place.err;
  EXPECT_EQ("", in_place.out);
  EXPECT_EQ("", in_place.err);
  EXPECT_EQ(fixed, Read("ca.txt"));

  // The run above changed the file in place, so the errors are put back before it is read again
  // through standard input.
  Write("ca.txt", kChecked);
  const Result piped = Zun("check --fix --verbose " + DataArg(), Path("ca.txt"));
  EXPECT_EQ(fixed, piped.out);
  // While fixing, --verbose lists each finding on standard error, so that standard output holds
  // the text alone. The alternatives stand in parentheses, and "kept" marks the word that had no
  // proposal.
  EXPECT_EQ(
      "-:2:9: Paraula duplicada [arriba arriba] (arriba) -> arriba\n"
      "-:2:28: Castellanisme [ciudad] (ciutat) -> ciutat\n"
      "-:3:21: Paraula no reconeguda [ciutta] -> kept\n",
      piped.err);
  EXPECT_EQ(kChecked, Read("ca.txt"));
  // The three are the data folder, good.txt from SetUp and ca.txt; the harness has already removed
  // its own stderr file.
  EXPECT_EQ(3, FilesInDir()) << "no temporary file left behind";
}

TEST_F(ZunTest, CheckFindsWrongWeakPronounsWithTheDictionariesOfTheBuild) {
  // No --data: the full tables when they are built, else the sample; both
  // hold these verbs and the weak-pronoun tables.
  Write("ca.txt", U8(u8"A mi me agrada la casa.\nSe menja la poma.\n"));
  const std::string f = Path("ca.txt");
  // Unknown words are not reported, so the result does not depend on how many words the dictionary
  // in use happens to know.
  const Result found = Zun("check --unknown-words no " + f);
  EXPECT_EQ(0, found.status) << found.err;
  // The rule on the full pronoun finds them first, the weak-pronoun check
  // again at the verb: each is listed once.
  EXPECT_EQ(f + U8(u8":1:6: Error de sintaxi [me agrada] -> m'agrada\n") + f +
                U8(u8":2:1: Error de sintaxi [Se menja] -> Es menja\n"),
            found.out);
  const Result fixed = Zun("check --fix --unknown-words no", f);
  EXPECT_EQ(0, fixed.status) << fixed.err;
  EXPECT_EQ("A mi m'agrada la casa.\nEs menja la poma.\n", fixed.out);
}


TEST_F(ZunTest, SetPhrasesAtTheDefaultLevelOnTheSampleDictionary) {
  // The hand-made set phrases, which every set holds: the translation
  // replaces llevar a cabo as a whole, the checker reports the wrong phrases
  // and, in the formal register (the default), the spoken ones.
  Write("es.txt", "Lleva a cabo el plan.\n");
  const Result translated = Zun("translate es-ca " + DataArg() + Path("es.txt"));
  EXPECT_EQ(0, translated.status) << translated.err;
  // The verb is conjugated inside the phrase: "Lleva a cabo" becomes "Duu a terme", the same
  // person and tense of another verb, with the capital kept.
  EXPECT_EQ("Duu a terme el pla.\n", translated.out);
  Write("ca.txt", U8(u8"Cantem en base a l'informe.\nA més a més, anem a casa.\n"));
  const std::string f = Path("ca.txt");
  const Result found = Zun("check " + DataArg() + f);
  EXPECT_EQ(0, found.status) << found.err;
  EXPECT_EQ(f + U8(u8":1:8: Locució incorrecta [en base a] -> sobre la base de\n") + f +
                U8(u8":2:1: Locució inadequada al registre [A més a més] -> A més\n"),
            found.out);
  const Result informal = Zun("check --register informal " + DataArg() + f);
  // Only the finding on register must disappear; nothing is said here about the incorrect phrase
  // of the first line.
  EXPECT_EQ(std::string::npos, informal.out.find(U8(u8"registre"))) << informal.out;
  const Result fixed = Zun("check --fix " + DataArg(), f);
  EXPECT_EQ(0, fixed.status) << fixed.err;
  // The proposal for the first phrase ends in "de", which is then joined to the article after it:
  // "en base a l'informe" becomes "sobre la base de l'informe".
  EXPECT_EQ(U8(u8"Cantem sobre la base de l'informe.\nA més, anem a casa.\n"), fixed.out);
}

TEST_F(ZunTest, InteractiveAsksOnTheTerminal) {
  const struct {
    std::vector<std::string> answers;
    std::string want;
    std::string_view why;
  } kCases[] = {
      {{"", "", ""}, U8(u8"El tren arriba a la ciutat\nràpidament, però la ciutta és bonica.\n"),
       "Enter takes the proposal"},
      {{"k", "1", "ciutat"}, U8(u8"El tren arriba arriba a la ciutat\nràpidament, però la ciutat és bonica.\n"),
       "k keeps, a number takes an alternative, text replaces"},
  };
  // One answer for each of the three findings. In the first case Enter on the last word keeps it,
  // since it has neither a proposal nor an alternative to take.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    // Written again for each case, because a finished run changes the file in place.
    Write("ca.txt", U8(u8"El tren arriba arriba a la ciudad\nràpidament, però la ciutta és bonica.\n"));
    int status = -1;
    const std::string screen = OnTerminal({"check", "-i", "--data", Data(), Path("ca.txt")}, c.answers, &status);
    EXPECT_EQ(0, status) << screen;
    EXPECT_NE(std::string::npos, screen.find(Path("ca.txt") + ":1:9: Paraula duplicada [arriba arriba]")) << screen;
    EXPECT_NE(std::string::npos, screen.find(Path("ca.txt") + ":1:28: Castellanisme [ciudad]")) << screen;
    EXPECT_NE(std::string::npos, screen.find("1) ciutat")) << screen;
    EXPECT_NE(std::string::npos, screen.find(Path("ca.txt") + ":2:21: Paraula no reconeguda [ciutta]")) << screen;
    EXPECT_EQ(c.want, Read("ca.txt"));
  }
  Write("ca.txt", kChecked);
  int status = -1;
  const std::string screen = OnTerminal({"check", "-i", "--data", Data(), Path("ca.txt")}, {"q"}, &status);
  // Stopping is not a success: the status is 1 even though the user asked for it.
  EXPECT_EQ(1, status) << screen;
  EXPECT_NE(std::string::npos, screen.find("zun: stopped by the user")) << screen;
  EXPECT_EQ(kChecked, Read("ca.txt")) << "a run stopped writes nothing";

  // setsid starts zun in a new session without a controlling terminal. Without it the result would
  // depend on whether the tests themselves were started from a terminal.
  const Result no_terminal = Zun("check -i " + DataArg() + Path("ca.txt"), "/dev/null", "setsid");
  EXPECT_EQ(1, no_terminal.status);
  EXPECT_EQ("zun: --interactive needs a terminal to answer on\n", no_terminal.err);
}

TEST_F(ZunTest, TranslationFromCatalanAsksOnTheTerminal) {
  // An unknown word is put to the user; the answer is written in its place.
  Write("ca.txt", U8(u8"La casa és blorft.\n"));
  int status = -1;
  // The translation goes to a file through -o, so that the screen holds only the prompts and the
  // result can be compared by itself.
  const std::string screen =
      OnTerminal({"translate", "ca-es", "-i", "--data", Data(), "-o", Path("es.txt"), Path("ca.txt")}, {"bonita"},
                 &status);
  EXPECT_EQ(0, status) << screen;
  EXPECT_NE(std::string::npos, screen.find("[blorft]")) << screen;
  EXPECT_EQ(U8(u8"La casa es bonita.\n"), Read("es.txt"));
}

TEST_F(ZunTest, InputThatIsNotTextIsRefused) {
  // In Latin-1 the byte E9 is é, but in UTF-8 it announces more bytes, and a line end follows
  // instead. It is the seventh character of the third line, hence 3:7. Two good lines come first,
  // so nothing may be reported from them either.
  Write("latin1.txt", "Bon dia\n\nmolt b\xE9\n");
  // The length is given because the bytes include NULs, at which a plain literal would be cut
  // short. The first byte, 89, can only continue a UTF-8 character, so the input is refused at
  // 1:1.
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
    const Result r = Zun("check " + DataArg() + Path(c.file));
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.err, r.err);
    EXPECT_EQ("", r.out) << "nothing reported before the whole input is known to be text";
  }
  // A NUL is valid UTF-8, so it needs a test and a message of its own. It is the third character,
  // after "ab".
  Write("nul.txt", std::string("ab\0cd", 5));
  EXPECT_EQ("zun: " + Path("nul.txt") + ":1:3: binary data (a NUL byte), not text\n",
            Zun("translate es-ca " + DataArg() + Path("nul.txt")).err);
  const std::string before = Read("latin1.txt");
  EXPECT_EQ(1, Zun("check --fix " + DataArg() + Path("latin1.txt")).status);
  // The refusal comes before any writing, so even with --fix the file keeps its bytes.
  EXPECT_EQ(before, Read("latin1.txt"));
}

TEST_F(ZunTest, ALargeFileIsCheckedInPiecesInLittleMemory) {
  // One unknown word in each paragraph; emoji and quotes are kept as they are.
  const std::string paragraph = U8(u8"La casa és gran i «bonica», 😀 amb xyzzy.\nEls nens mengen pomes.\n\n");
  // Enough whole paragraphs to pass 2 MiB: the division rounds down and the added one makes up for
  // it.
  const long paragraphs = (2L << 20) / static_cast<long>(paragraph.size()) + 1;
  {
    std::ofstream big(dir_ / "big.txt", std::ios::binary);
    for (long i = 0; i < paragraphs; ++i) big << paragraph;
  }
  // zun runs from a process of its own, whose children are zun's alone: the
  // children this test process ran before would count in its own figure.
  int report[2];
  // Carries the figures from the measuring process to the test; it has to exist before the fork so
  // that both sides share it.
  ASSERT_EQ(0, pipe(report));
  const pid_t measuring = fork();
  ASSERT_GE(measuring, 0);
  if (measuring == 0) {
    close(report[0]);
    // The output is counted but not kept, since only the number of findings and the last one are
    // compared.
    const Result r = Zun("check " + DataArg() + Path("big.txt"), "/dev/null", "", false);
    rusage usage{};
    // Covers the children already waited for, which pclose inside Zun has done. Its ru_maxrss is
    // the largest resident size of any one of them, not a sum, and Linux gives it in kB.
    getrusage(RUSAGE_CHILDREN, &usage);
    // One value to a line, with the error text last because it may itself hold several lines.
    const std::string line = std::to_string(r.status) + "\n" + std::to_string(r.out_lines) + "\n" +
                             std::to_string(usage.ru_maxrss) + "\n" + r.last_line + "\n" + r.err;
    const bool written = write(report[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // _exit ends the child at once, without exit handlers, destructors or the flushing of buffers
    // copied by the fork; these belong to the test process, which still needs the temporary
    // folder.
    _exit(written ? 0 : 1);
  }
  // The parent must close its own copy of the writing end, or the reading below would never see
  // the end of the data.
  close(report[1]);
  std::string reported;
  char buffer[4096];
  // A pipe may deliver the data in parts, so it is read until the child's end closes, and only
  // then is the child waited for.
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int raw = 0;
  ASSERT_EQ(measuring, waitpid(measuring, &raw, 0));
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
  std::istringstream in(reported);
  int status = -1;
  long out_lines = 0, max_rss = 0;
  std::string last_line, err;
  in >> status >> out_lines >> max_rss;
  // Skips the line end left after the last number; without it the next getline would return an
  // empty line.
  in.ignore();
  std::getline(in, last_line);
  // There is no NUL in the report, so this takes all that remains, line ends included.
  std::getline(in, err, '\0');
  EXPECT_EQ(0, status);
  EXPECT_EQ("", err);
  // One unknown word in each paragraph and one line for each finding, so the counts must agree; a
  // word lost or found twice where two pieces meet would show here.
  EXPECT_EQ(paragraphs, out_lines);
  EXPECT_EQ(Path("big.txt") + ":" + std::to_string(3 * paragraphs - 2) + ":35: Paraula no reconeguda [xyzzy]",
            last_line);
#ifndef ZUN_SANITIZE  // under the sanitizers their own memory would be measured
  EXPECT_LT(max_rss, 64L * 1024) << "kB: the whole word list would take hundreds of MB";
#endif
}

}  // namespace

namespace {

TEST_F(ZunTest, ConjugateShowsTheVerbsTable) {
  const std::string help = Zun("help").out;
  for (const std::string_view line : {"  conjugate VERB ", "  dict WORD ", "  --lang ca|es ", "  --bilingual "})
    EXPECT_NE(std::string::npos, help.find(line)) << line;
  // The verb comes before the options here, so options have to be accepted after it as well.
  const Result r = Zun("conjugate cantar " + DataArg());
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("", r.err);
  EXPECT_TRUE(r.out.starts_with("INDICATIU\n  Present")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("canto, cantes, canta, cantem, canteu, canten\n")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find(U8(u8"  Passat perifràstic  vaig cantar, vas cantar, va cantar,"))) << r.out;

  const Result valencian = Zun("conjugate cantar --variety valencian " + DataArg());
  EXPECT_EQ(0, valencian.status) << valencian.err;
  EXPECT_NE(std::string::npos, valencian.out.find("  Present             cante, cantes, canta,")) << valencian.out;

  // The verb is given with a capital and comes back in lower case, which shows that the lookup
  // does not depend on case.
  const Result es = Zun("conjugate Tener --lang es --json " + DataArg());
  EXPECT_EQ(0, es.status) << es.err;
  EXPECT_TRUE(es.out.starts_with("{\"verb\": \"tener\", \"language\": \"es\", \"moods\": [\n")) << es.out;
  EXPECT_NE(std::string::npos,
            es.out.find("{\"tense\": \"Presente\", \"forms\": [\"tengo\", \"tienes\", \"tiene\", \"tenemos\""))
      << es.out;

  const Result list = Zun("conjugate --list " + DataArg());
  EXPECT_EQ(0, list.status) << list.err;
  // The line ends on both sides make this a whole entry of the list, not part of a longer verb.
  EXPECT_NE(std::string::npos, list.out.find("\ncantar\n")) << list.out;
}

TEST_F(ZunTest, DictShowsTheEntriesOfAWord) {
  const struct {
    std::string args, out;
  } kCases[] = {
      {"dict casa", "casa  s f\n  casa (f sg), cases (f pl)\n"
                    "  No definition: the open dictionaries this one is built from hold none.\n"},
      {"dict --bilingual es-ca casa", "casa  s f\n  casa  s f\n"},
      {"dict --bilingual ca-es Casa", "casa  s f\n  casa  s f\n"},
      {"dict xyzzy", "No s'ha trobat la paraula xyzzy\n"},
  };
  // A word that is not found is still an answer: the notice goes to standard output with status 0,
  // whereas an unknown verb given to conjugate is an error.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Result r = Zun(c.args + " " + DataArg());
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ("", r.err);
  }
  const Result list = Zun("dict --list --by-ending " + DataArg());
  EXPECT_EQ(0, list.status) << list.err;
  EXPECT_NE(std::string::npos, list.out.find("\ncasa\n")) << list.out;
}

TEST_F(ZunTest, TheResultFilesLiveInAFolderOfTheRunsOwn) {
  fs::create_directories(dir_ / "tmp");
  // TMPDIR points to an empty folder of the test's own, so whatever zun leaves behind there can be
  // seen.
  const Result r = Zun("dict casa " + DataArg(), "/dev/null", "TMPDIR=" + Path("tmp"));
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp")) << "removed once printed";
}

TEST_F(ZunTest, MissingBrowserFilesOrUnknownVerbsGiveOneLine) {
  // The two files are needed by these commands alone, so it is the command that uses one that must
  // name it. The last two cases need neither: they fail because the word is no verb.
  fs::remove(dir_ / "data" / "dicbilcv_LemaOrdLema.db");
  fs::remove(dir_ / "data" / "v_auxvbsval.txt");
  const struct {
    std::string args, message;
  } kCases[] = {
      {"dict --bilingual es-ca casa", "has no bilingual dictionary (dicbilcv_LemaOrdLema.db;"},
      {"conjugate --list", "has no verb list (v_auxvbsval.txt;"},
      {"conjugate xyzzy", "zun: 'xyzzy' is no verb of the Catalan dictionary with a conjugation model\n"},
      {"conjugate casa --lang es", "zun: 'casa' is no verb of the Spanish dictionary with a conjugation model\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Result r = Zun(c.args + " " + DataArg());
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
    // Exactly one line end, so the message is neither split nor followed by a second one.
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    EXPECT_EQ("", r.out);
  }
  EXPECT_FALSE(fs::exists(dir_ / "data" / "dicbilcv_LemaOrdLema.db")) << "never created empty";
}

// The translator's sentence memory: pairs added with `zun memory add` come
// back exactly as stored when translate meets their sentences again.
TEST_F(ZunTest, SentencesAddedToTheMemoryComeBackAsStored) {
  const std::u8string_view pairs[][2] = {
      {u8"Buenos días, señor presidente.", u8"Bon dia, senyor president."},
      {u8"Muchas gracias por su atención.", u8"Moltes gràcies per la seva atenció."},
      {u8"Se levanta la sesión.", u8"S'aixeca la sessió."},
      {u8"El orden del día tiene # puntos.", u8"L'ordre del dia té # punts."},
      {u8"Pasamos al siguiente punto.", u8"Passem al punt següent."},
      {u8"Queda aprobada el acta de la sesión anterior.", u8"Queda aprovada l'acta de la sessió anterior."},
      {u8"¿Hay alguna objeción?", u8"Hi ha cap objecció?"},
      {u8"No hay objeciones.", u8"No hi ha objeccions."},
      {u8"Tiene la palabra el señor *.", u8"Té la paraula el senyor *."},
      {u8"Se abre el turno de intervenciones.", u8"S'obre el torn d'intervencions."},
      {u8"La votación queda aplazada.", u8"La votació queda ajornada."},
      {u8"Votos a favor: #.", u8"Vots a favor: #."},
      {u8"Votos en contra: #.", u8"Vots en contra: #."},
      {u8"Abstenciones: #.", u8"Abstencions: #."},
      {u8"Queda aprobada la moción.", u8"Queda aprovada la moció."},
      {u8"Queda rechazada la moción.", u8"Queda rebutjada la moció."},
      {u8"Ruego silencio en la sala.", u8"Prego silenci a la sala."},
      {u8"La próxima sesión será el # de marzo.", u8"La propera sessió serà el # de març."},
      {u8"Gracias a todos por venir.", u8"Gràcies a tots per venir."},
      {u8"Se suspende la sesión durante & minutos.", u8"Se suspèn la sessió durant & minuts."},
  };
  std::string tsv;
  // One pair to a line, the sentence and its translation separated by a tab: the form `memory add`
  // reads.
  for (const auto& p : pairs) tsv += U8(p[0]) + "\t" + U8(p[1]) + "\n";
  Write("pairs.tsv", tsv);
  fs::create_directories(dir_ / "memory");
  const Result added = Zun("memory add " + Path("pairs.tsv") + " --memory " + Path("memory") + " " + DataArg());
  ASSERT_EQ(0, added.status) << added.err;
  // No direction was given, and the pairs went to vornfr_a, which translate es-ca reads below; the
  // test after this one gives ca-es and looks at vornfr_b.
  EXPECT_EQ(Path("memory/vornfr_a") + ": 20 added, 0 replaced, 20 entries\n", added.out);

  // The gaps are filled with real values: 12 and 25 stand where the stored sentences have #, and a
  // surname where one has *. The count expected below takes punctuation marks as words: 33 words
  // and numbers and 11 marks make 44. "La casa." is the only sentence not stored, and accounts for
  // 3 of them, its point included.
  Write("text.txt", U8(u8"Buenos días, señor presidente. El orden del día tiene 12 puntos.\n"
                       u8"Tiene la palabra el señor García. ¿Hay alguna objeción? No hay objeciones.\n"
                       u8"Votos a favor: 25. La casa. Queda aprobada la moción.\n"));
  const Result r = Zun("translate es-ca -v --memory " + Path("memory") + " " + DataArg() + Path("text.txt"));
  ASSERT_EQ(0, r.status) << r.err;
  // The last two pieces leave out what stands between them, the translation of "La casa.", since
  // that does not come from the memory.
  for (const std::u8string_view want :
       {u8"Bon dia, senyor president. L'ordre del dia té 12 punts.\n",
        u8"Té la paraula el senyor García. Hi ha cap objecció? No hi ha objeccions.\n",
        u8"Vots a favor: 25.", u8"Queda aprovada la moció.\n"}) {
    EXPECT_NE(std::string::npos, r.out.find(U8(want))) << U8(want) << "\n" << r.out;
  }
  // "La casa." went word by word: 3 words of 44.
  EXPECT_NE(std::string::npos, r.err.find("zun: memory: 41 words from stored sentences, 3 word by word\n")) << r.err;
  // Without the memory the same text is translated word by word.
  const Result plain = Zun("translate es-ca " + DataArg() + Path("text.txt"));
  // The stored wording differs from what the dictionary alone gives, so its absence shows that the
  // earlier result did come from the memory.
  EXPECT_EQ(std::string::npos, plain.out.find(U8(u8"Hi ha cap objecció?"))) << plain.out;
}

TEST_F(ZunTest, FaultsOfAMemoryFileAreReportedAndNothingIsAdded) {
  Write("good.tsv", "hola amigo\thola amic\n");
  // Stored without --memory, so that the file in the data folder has content before the faulty one
  // is tried; an unchanged file then means more than one that was never written.
  ASSERT_EQ(0, Zun("memory add ca-es " + Path("good.tsv") + " " + DataArg()).status);
  const std::string before = Read("data/vornfr_b");
  ASSERT_NE("", before) << "the dictionary folder is the default memory folder";
  Write("bad.tsv",
        "adios amigo\tadeu amic\n"
        "sin tabulador\n"
        "\n"
        "dos\ttabuladores\taqui\n"
        "* al principio\tx\n"
        "uno * dos\tx\n"
        "en la *\ta la *\n"
        "en la * # de\ta la *\n"
        "el # de\tel # i #\n"
        "\tnada\n");
  // Ten lines and eight faults: the first line is good and the third is blank, which is passed
  // over but still counted in the line numbers. Every fault is listed in one run, not just the
  // first.
  const Result r = Zun("memory add ca-es " + Path("bad.tsv") + " " + DataArg());
  EXPECT_EQ(1, r.status);
  const std::string bad = Path("bad.tsv");
  for (const std::string& want : {bad + ":2: no tab between the sentence and its translation\n",
                                  bad + ":4: more than one tab",
                                  bad + ":5: the sentence starts with a gap",
                                  bad + ":6: a gap needs two words before it",
                                  bad + ":7: a gap ends the sentence",
                                  bad + ":8: the word after a gap closes it",
                                  bad + ":9: the translation has 2 '#' but the sentence 1\n",
                                  bad + ":10: no sentence before the tab\n",
                                  std::string("zun: 8 faults: nothing was added to the memory\n")}) {
    EXPECT_NE(std::string::npos, r.err.find(want)) << want << "\n" << r.err;
  }
  EXPECT_EQ(std::string::npos, r.err.find(":1:")) << r.err;
  // Not even the good first line was added: one fault is enough to leave the memory as it was.
  EXPECT_EQ(before, Read("data/vornfr_b"));
  EXPECT_EQ(2, Zun("memory " + Path("good.tsv") + " " + DataArg()).status);     // no subcommand
  EXPECT_EQ(2, Zun("memory add " + DataArg()).status);                           // no file
  // --memory belongs to translation and to the memory commands; check refuses it as a usage error.
  EXPECT_EQ(2, Zun("check --memory x " + Path("good.txt") + " " + DataArg()).status);
}

}  // namespace
