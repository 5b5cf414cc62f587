// The sentence memory in zun: `zun memory add`, which fills the memory files
// from a translator's pairs of sentences, and the translation of a document
// through the memory when its file for the direction exists.
#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "zunfr/frases.h"

namespace cli {

// The memory's folder: --memory, else the dictionary folder (--data, else
// the default one); "" when there is none.
std::string MemoryFolder(const Options& o);

// One pair of a memory source file: the sentence and its translation as the
// word list cuts them, and where it was read.
struct MemoryPair {
  zunfr::Entry entry;
  std::string where;  // "FILE:LINE"
};

// The pairs of a tab-separated file (UTF-8: a sentence, a tab, its
// translation, one pair a line; blank lines are skipped).  Each fault is
// added to `faults` as "FILE:LINE: why": no tab or more than one, a side
// without words, a character the code page lacks, a gap ("*", "&") the
// memory could never match, a wildcard in the translation that the sentence
// does not fill.
std::vector<MemoryPair> ReadMemoryPairs(std::string_view text, const std::string& name,
                                        std::vector<std::string>& faults);

// Adds the pairs of `files` to the memory file of `direction` ("es-ca" or
// "ca-es") in `folder`.  With a fault in any file nothing is written: every
// fault is reported on `err`, and the answer is kExitError.  Otherwise the
// file is replaced at once with the entries added, and a line on `out` says
// what changed.
int AddToMemoryFiles(const std::string& folder, const std::string& direction, std::span<const std::string> files,
                     std::ostream& out, std::ostream& err);

// The words after "memory": "add", an optional direction (es-ca by
// default) and the files; a usage error for anything else.
void ParseMemoryCommand(std::vector<std::string_view>& positional, Options& o);

// memory add [es-ca|ca-es] FILE...
int Memory(const Options& o, std::ostream& out, std::ostream& err);

// Whether the memory folder of a translation run (--memory, else the
// dictionary folder in use) holds the file of the direction.
bool HasSentenceMemory(const Options& o, bool from_catalan);

// The sentence memory of a translation run, open when the memory folder
// holds the file of the direction.
class SentenceMemory {
 public:
  SentenceMemory(const Options& o, bool from_catalan);
  ~SentenceMemory();
  SentenceMemory(const SentenceMemory&) = delete;
  SentenceMemory& operator=(const SentenceMemory&) = delete;

  bool open() const { return frases_ != nullptr; }
  // Translates the document now in the word list sentence by sentence: the
  // stretches stored entries cover take the stored translation, the rest
  // goes through the word-by-word translation; the word list then holds the
  // translation.
  void Translate();
  // "memory: N words from stored sentences, M word by word" (and the
  // damaged records met), for --verbose; only while open().
  std::string Summary() const;

 private:
  std::unique_ptr<zunfr::Frases> frases_;
  std::string dtr_;
};

}  // namespace cli
