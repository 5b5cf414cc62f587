// Sentence-memory files for the tests: a folder of its own whose memory
// files hold the entries given, written by the memory writer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "temp_dir.h"
#include "zunfr/frases.h"
#include "zunfr/memory_file.h"

namespace zunfr::testing {

// The words of `text`, cut at single blanks ("" gives no words).
inline Words W(std::string_view text) {
  Words out;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    out.emplace_back(text.substr(0, blank));
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return out;
}

// One entry as "source words" and "target words".
struct Pair {
  std::string_view source, target;
};

class MemoryFolder {
 public:
  // The Spanish-to-Catalan file holds `es_ca` in order, the other file
  // `ca_es`; a direction given no entries has no file.
  explicit MemoryFolder(std::initializer_list<Pair> es_ca, std::initializer_list<Pair> ca_es = {}) {
    Write(kFileEsCa, es_ca);
    Write(kFileCaEs, ca_es);
  }
  const std::string& path() const { return dir_.path(); }
  std::string File(std::string_view name) const { return dir_.File(name); }

 private:
  void Write(std::string_view file, std::initializer_list<Pair> pairs) {
    if (pairs.size() == 0) return;
    std::vector<Entry> entries;
    for (const Pair& p : pairs) entries.push_back({W(p.source), W(p.target)});
    AddToMemory(dir_.File(file), entries);
  }
  testing_host::TempDir dir_;
};

}  // namespace zunfr::testing
