// The runner of the tests that translate Catalan texts to Spanish on the
// imported dictionaries, one text a run; they are skipped when the imported
// set has not been built.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_zun.h"
#include "temp_dir.h"

namespace testing_host {

struct CatalanCase {
  std::string text, want;
};

inline bool CatalanImported() {
  return std::filesystem::exists(std::filesystem::path(ZUN_IMPORTED_DATA) / "i_padubt_PaClau.db");
}

// Each text translated alone on the imported dictionaries, with the options
// `extra` (--variety valencian); the test is skipped without them.
inline void ExpectCatalanTranslations(const std::vector<CatalanCase>& cases,
                                      const std::vector<std::string>& extra = {}) {
  if (!CatalanImported())
    GTEST_SKIP() << "no imported dictionaries in " ZUN_IMPORTED_DATA " (scripts/build-dictionaries.sh)";
  TempDir tmp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ZunOptions options;
    options.piped = c.text + "\n";
    std::vector<std::string> args = {"translate", "ca-es", "--data", ZUN_IMPORTED_DATA};
    args.insert(args.end(), extra.begin(), extra.end());
    const ZunRun r = RunZun(tmp.path(), args, options);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.want + "\n", r.out);
  }
}

}  // namespace testing_host
