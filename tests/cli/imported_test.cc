// The translation's language options end to end: the built program on the
// dictionaries imported from the open data (scripts/build-dictionaries.sh,
// which scripts/test.sh runs).  Skipped when they have not been built.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

// The translation of `text` with `options`; "" when zun failed.
std::string Translate(const std::string& text, const std::string& options) {
  const fs::path input = fs::temp_directory_path() / ("zun_imported_" + std::to_string(::getpid()));
  std::ofstream(input, std::ios::binary) << text << '\n';
  const std::string command = "env -u ZUN_DATA '" ZUN_BINARY "' translate es-ca --data '" ZUN_IMPORTED_DATA
                              "' " + options + " <'" + input.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  fs::remove(input);
  return out;
}

bool Holds(const std::string& out, const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (out.find(w) == std::string::npos) return false;
  return true;
}

TEST(ImportedTablesTest, EachLanguageOptionChangesTheTranslationItIsWrittenFor) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string text;
    std::string option;                                   // the value other than the default
    std::vector<std::string> standard, other;             // words of the two translations
  } kCases[] = {
      {U8(u8"El café y el inglés."), "--accents acute", {U8(u8"cafè"), U8(u8"l'anglès")},
       {U8(u8"café"), U8(u8"l'anglés")}},
      {"Estos textos.", "--demonstratives este", {"Aquests"}, {"Estos"}},
      {"Estos textos.", "--plurals alternative", {"textos"}, {"texts"}},
      {"Han ofrecido ayuda.", "--participles second", {"ofert"}, {"oferit"}},
      {"Fin. la casa.", "--capitals yes", {"la casa"}, {"La casa"}},
      {"Vive en Orihuela y trabaja en Alicante.", "--place-names official", {"Oriola", "Alacant"},
       {"Orihuela", "Alicante"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.option);
    const std::string standard = Translate(c.text, "");
    const std::string other = Translate(c.text, c.option);
    EXPECT_TRUE(Holds(standard, c.standard)) << standard;
    EXPECT_TRUE(Holds(other, c.other)) << other;
  }
  // The second pass's adverbs in -ment, on every setting.
  EXPECT_TRUE(Holds(Translate(U8(u8"Lo hizo rápida y fácilmente."), ""),
                    {U8(u8"ràpidament i fàcilment")}));
}

// What `zun ARGS --data` the imported tables prints; "" when zun failed.
std::string Reference(const std::string& args) {
  const std::string command =
      "env -u ZUN_DATA '" ZUN_BINARY "' " + args + " --data '" ZUN_IMPORTED_DATA "' </dev/null 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  return out;
}

TEST(ImportedTablesTest, ConjugationsAndDictionaryEntries) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "dicbilcv_LemaOrdLema.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const struct {
    std::string args;
    std::vector<std::string> words;
  } kCases[] = {
      {"conjugate servir", {"  Present             serveixo, ", "he servit, has servit", "vaig servir"}},
      {"conjugate servir --variety valencian", {"  Present             servisc, "}},
      {"conjugate tener --lang es", {"tengo, tienes, tiene", "he tenido", "tuviera"}},
      {"conjugate --list", {"\nservir\n"}},
      {"dict --bilingual es-ca casa", {"casa  s f\n  casa  s f\n"}},
      {"dict --bilingual ca-es servir", {"servir  v\n  servir  v\n"}},
      {"dict casa", {"casa  s f\n  casa (f sg), cases (f pl)\n", "No definition"}},
      {"dict mesa --lang es", {"mesa  s f\n  mesa (f sg), mesas (f pl)\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const std::string out = Reference(c.args);
    EXPECT_TRUE(Holds(out, c.words)) << out;
  }
}

// What `zun check --json` finds in the Catalan `text`: the names of the
// checks that reported, in order, each with the word it reported.
std::vector<std::string> CheckedBy(const std::string& text) {
  const fs::path input = fs::temp_directory_path() / ("zun_imported_check_" + std::to_string(::getpid()));
  std::ofstream(input, std::ios::binary) << text;
  const std::string command = "env -u ZUN_DATA '" ZUN_BINARY "' check --json --data '" ZUN_IMPORTED_DATA "' <'" +
                              input.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  fs::remove(input);
  std::vector<std::string> found;
  const std::string word_key = "\"word\": \"", name_key = "\"name\": \"";
  for (std::size_t at = out.find(word_key); at != std::string::npos; at = out.find(word_key, at + 1)) {
    const std::size_t word = at + word_key.size();
    const std::size_t name = out.find(name_key, word) + name_key.size();
    found.push_back(out.substr(name, out.find('"', name) - name) + " " + out.substr(word, out.find('"', word) - word));
  }
  return found;
}

// The checks of the checking during translation that the checking run has
// too: what the one puts right, the other no longer finds.
bool ByAWalkCheck(const std::string& finding) {
  for (const std::string_view check : {"CoApostrofe ", "CoApostrofePalNorec ", "CoContraccion ", "CoPronoms "})
    if (finding.starts_with(check)) return true;
  return false;
}

TEST(ImportedTablesTest, TheCheckingDuringTranslationLeavesNothingTheCheckerFinds) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::string paragraph = U8(
      u8"Me gusta la historia antigua de la ciudad, pero me parece que te equivocas: la hija del médico no "
      u8"vive en esta casa. Los estudiantes han escrito unas cartas largas a sus amigos y las niñas comieron "
      u8"las manzanas rojas que el hombre había traído del mercado. Quiero comprar una camisa azul y unos "
      u8"pantalones negros, y mi hermano me ha dado una idea nueva.");
  std::vector<std::string> before;
  for (const std::string& f : CheckedBy(Translate(paragraph, ""))) {
    if (ByAWalkCheck(f)) before.push_back(f);
  }
  EXPECT_FALSE(before.empty()) << "the translation alone leaves findings to put right";
  const std::string checked = Translate(paragraph, "--check");
  ASSERT_FALSE(checked.empty());
  std::vector<std::string> after;
  for (const std::string& f : CheckedBy(checked)) {
    if (ByAWalkCheck(f)) after.push_back(f);
  }
  EXPECT_TRUE(after.empty()) << checked;
  // The agreement the checking run does not check is put right too.
  EXPECT_TRUE(Holds(checked, {"M'agrada", "t'equivoques", "una camisa blava", "als seus amics", "han escrit unes"}))
      << checked;
}

TEST(ImportedTablesTest, HyphenatedWordsAreTranslated) {
  if (!fs::exists(fs::path(ZUN_IMPORTED_DATA) / "d_metaflex_Veu.db"))
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  const std::string out = Translate(U8(u8"El perro franco-alemán del Sr. García. La ex-ministra anti-guerra."), "");
  EXPECT_TRUE(Holds(out, {U8(u8"El gos francoalemany del Sr. García."), "L'exministra antiguerra."})) << out;
}

}  // namespace
