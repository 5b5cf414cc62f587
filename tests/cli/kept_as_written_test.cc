// What a run keeps of the text as it was written, end to end: the line
// break of a line that a deleted word empties (lists, subtitles, verse keep
// their lines), the form of each apostrophe of a word that mixes ' and ’,
// and the Catalan names with an elided "d'" that Spanish text quotes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_zun.h"
#include "temp_dir.h"
#include "utf8.h"

namespace {

namespace fs = std::filesystem;
using testing_host::U8;

TEST(KeptAsWrittenTest, LinesApostrophesAndNamesComeBackAsWritten) {
  const bool imported = fs::exists(std::string(ZUN_IMPORTED_DATA) + "/d_metabas_IdMeta.db");
  const struct {
    std::vector<std::string> args;  // without --data
    std::string in, want;
    bool imported;  // needs the words of the imported dictionaries
  } kCases[] = {
      // "¡" and the article a contraction takes were each alone on a line.
      {{"translate", "es-ca"},
       U8(u8"La casa es grande\ny\n¡\nbonita!\nEl hombre va a\nel\nmercado.\n"),
       U8(u8"La casa és gran\ni\n\nbonica!\nL'home va al\n\nmercat.\n"), false},
      {{"translate", "es-ca"}, U8(u8"La casa\r\n\r\n¡\r\nDos!\r\n"), "La casa\r\n\r\n\r\nDos!\r\n", true},
      {{"check", "--fix"}, U8(u8"d'afr’ontar d’afr'ontar\n"), U8(u8"d'afr’ontar d’afr'ontar\n"), false},
      {{"translate", "ca-es"}, U8(u8"d'afr’ontar d’afr'ontar\n"), U8(u8"de afr’ontar de afr'ontar\n"), false},
      {{"translate", "es-ca"}, "Fuimos a Platja d'Aro y a Sant Joan d'Alacant.\n",
       "Vam ser a Platja d'Aro i a Sant Joan d'Alacant.\n", false},
      {{"translate", "es-ca"}, "Es la casa d'en Joan, cerca de Platja d'Aro.\n",
       U8(u8"És la casa d'en Joan, prop de Platja d'Aro.\n"), true},
  };
  testing_host::TempDir tmp;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[0] + " " + c.in);
    if (c.imported && !imported) continue;  // the imported dictionaries are not built
    std::vector<std::string> args = c.args;
    args.insert(args.begin() + (args[0] == "translate" ? 2 : 1),
                {"--data", c.imported ? ZUN_IMPORTED_DATA : ZUN_SAMPLE_DATA});
    testing_host::ZunOptions options;
    options.piped = c.in;
    const testing_host::ZunRun r = testing_host::RunZun(tmp.path(), args, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want, r.out);
  }
}

}  // namespace
