// A word far longer than any the dictionary holds is translated and checked
// as quickly as its length allows and comes back as it was written.  (The
// figures are in long_word_benchmark; a run that takes the time a retry of
// every letter would is stopped as hung.)
#include <gtest/gtest.h>

#include "run_zun.h"
#include "temp_dir.h"

namespace {

using testing_host::RunZun;

TEST(LongWordsTest, AVeryLongWordComesBackAsItWasWritten) {
  testing_host::TempDir tmp;
  std::string word = "xu";  // a start that no prefix has and a word of the language may have
  while (word.size() < 6000) word += "comiendolasmente";
  tmp.Write("word.txt", word + "\n");
  testing_host::ZunOptions options;
  options.seconds = 120;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"translate", "es-ca"}, {"translate", "ca-es"}}) {
    SCOPED_TRACE(args[1]);
    std::vector<std::string> a = args;
    a.insert(a.end(), {"--data", ZUN_SAMPLE_DATA, tmp.File("word.txt")});
    const testing_host::ZunRun r = RunZun(tmp.path(), a, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(word + "\n", r.out);
  }
  const testing_host::ZunRun checked =
      RunZun(tmp.path(), {"check", "--data", ZUN_SAMPLE_DATA, tmp.File("word.txt")}, options);
  EXPECT_EQ(0, checked.status) << checked.err;
  EXPECT_EQ(tmp.File("word.txt") + ":1:1: Paraula no reconeguda [" + word + "]\n", checked.out);
}

}  // namespace
