// The script host's errors.  Where an operation "fails", it throws one of
// these; nothing inside the system catches them unless a behaviour says the
// failure is turned into a miss.  The command-line program reports them.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A name used before it was bound (a late-bound function before `ini`).
class NameError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// An object lacks the attribute asked for, or a text operation got no text.
class AttributeError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// A value of the right kind but unusable (a character above 255, an unpack of
// the wrong length, a record text that does not parse).
class ValueError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// A value of the wrong kind.
class TypeError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// An index outside a list or an array's bounds.
class IndexError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// A mapping lacks the key asked for.
class KeyError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// A file could not be read, created or written (a missing file, a folder in
// its place, no permission).
class IOError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// The table layer (Berkeley DB) or the SQL client failed.
class DatabaseError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// A dictionary table file that cannot be read as it was built: a page that
// fails its checksum or lies past the end of a cut file, a file of another
// kind.  Never taken as a miss: a damaged table would give wrong words.
class DamagedTable : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

}  // namespace host

namespace host {

// The user cancelled a run while it waited for an answer.  It ends the run;
// the command-line program reports it.
class RunCancelled : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

}  // namespace host
