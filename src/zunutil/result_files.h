// The result files of zunutil: every verb list, dictionary list and
// dictionary entry that the host asks for is written to a file, and its path
// is what the request returns.
//
// The eight paths are module variables, computed from zungl.cfgPath when the
// module is loaded (Load) and moved by the three setters.  A list file that
// already stands at its path is reused; a definition file is rewritten at
// every request, under the next free name when its own cannot be created.
// Every result file is the user's own: created readable and writable by its
// owner only, never through a link, and a file of another user is never
// reused or rewritten.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zunutil {

// List files of the monolingual dictionary: by lemma (tmpdva) and by its
// ending order "amel" (tmpdvb); its definition file (tmpdvc).
extern std::string tmp_dicvorn_lema;
extern std::string tmp_dicvorn_amel;
extern std::string tmp_dicvorn_def;
// List files of the bilingual dictionaries, Spanish to Catalan (tmpdba) and
// Catalan to Spanish (tmpdbb); their definition file (tmpdbc).
extern std::string tmp_dicbil_cv;
extern std::string tmp_dicbil_vc;
extern std::string tmp_dicbil_def;
// Copies of the Spanish (tmpvba) and Catalan (tmpvbb) verb lists.
extern std::string tmp_verbs_cas;
extern std::string tmp_verbs_val;

// What loading the module does: the eight paths under zungl.cfgPath.  An
// empty cfgPath (the host has not set it) throws host::ValueError, and the
// paths stay as they were.
void Load();

// Point the module's result files at the folder `path`: its absolute,
// normalised form (a relative folder is taken from the current folder, a
// final separator does not count) followed by each file name.  The folder is
// not looked at, and files written under the old paths stay where they are.
void tmpDicVorn(std::string_view path);
void tmpDicBil(std::string_view path);
void tmpVerbs(std::string_view path);

// The permissions every result file gets: read and write for its owner.
inline constexpr mode_t kResultMode = 0600;

// The name tried after `name` for a definition file: a last digit d becomes
// the decimal text of d + 1 (so 9 becomes 10), else "1" is appended:
// tmpdvc, tmpdvc1, ..., tmpdvc9, tmpdvc10, tmpdvc11, ..., tmpdvc19, tmpdvc110.
std::string NextFreeName(std::string_view name);
// How many names a definition file tries before the last failure is reported.
inline constexpr int kDefinitionNameAttempts = 100;

// The list file at `path`: a regular file of the user's own standing there
// is reused as it is (its permissions set again); otherwise `entries` is
// called and its list is written there in the list text form, in one piece
// (a file beside it renamed over the path).  Returns the path.  A file of
// another user at the path, or a failure to write, throws host::IOError.
std::string ListFile(const std::string& path, const std::function<std::vector<std::string>()>& entries);

// A definition file, created when the object is made: under `name`, or the
// next free names after it when it cannot be created there, emptied.  All
// names failing throws host::IOError naming the last failure.
class DefinitionFile {
 public:
  explicit DefinitionFile(const std::string& name);
  ~DefinitionFile();  // closes the file if Close was not reached
  DefinitionFile(const DefinitionFile&) = delete;
  DefinitionFile& operator=(const DefinitionFile&) = delete;

  // Writes `text` byte for byte; a failure throws host::IOError.
  void Write(std::string_view text);
  // Closes the file, sets its permissions and returns the name it has.
  std::string Close();

 private:
  std::string path_;
  int fd_ = -1;
};

// Copies the file at `from` byte for byte to `to`, replacing an earlier copy
// in one piece, with the result files' permissions; returns `to`.  A source
// that cannot be read, or a copy that cannot be written, throws
// host::IOError.
std::string CopyResult(const std::string& from, const std::string& to);

// The whole content of the result file at `path` (as the host reads it);
// throws host::IOError when it cannot be read.
std::string ReadResult(const std::string& path);

}  // namespace zunutil
