// A dictionary set built by the build (the sample set, build/data/sample) or
// by scripts/build-dictionaries.sh (build/data/current), opened for a test
// as the program opens it, without changing its folder: the tables it lacks
// and the user's own tables are opened from a temporary folder.  `dtr` is
// made active.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/zungl.h"

namespace cli {
class Dictionaries;
}

namespace testing_host {

class BuiltSet {
 public:
  // Whether `folder` holds a set: its Spanish-to-Catalan lemma table.
  static bool Exists(const std::string& folder);

  explicit BuiltSet(const std::string& folder, std::string_view dtr = host::zungl.dtrcasval);
  ~BuiltSet();
  BuiltSet(const BuiltSet&) = delete;
  BuiltSet& operator=(const BuiltSet&) = delete;

 private:
  std::unique_ptr<cli::Dictionaries> tables_;
};

}  // namespace testing_host
