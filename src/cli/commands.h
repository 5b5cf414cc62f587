// The commands of zun and the way every command reads its inputs.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/data_folder.h"
#include "cli/held_output.h"
#include "cli/document.h"
#include "cli/input.h"
#include "zungen/catalog.h"

namespace cli {

// An input named on the command line: a file, or standard input ("-").
struct Input {
  std::string name;  // as the user wrote it; "-" for standard input
  std::filesystem::path path;
  bool is_stdin() const { return name == "-"; }
};

// Fails, with a one-line script error naming the file, when `input` cannot be
// read: missing, a folder, no permission.
void CheckReadable(const Input& input);

// The dictionary folder used when none is given: the tables built into the
// build tree from the full dictionaries (data/current) when they are there,
// else the sample dictionary (data/sample); "" when neither is.
std::string DefaultDataFolder();

// What runs the pieces of a run's inputs: here, one after the other, or
// handed to worker processes (jobs.h).  Run takes each piece as it is read
// and calls `done` with the text written back of each piece finished so far
// (in UTF-8; "" unless `render`), in the order of the input; Drain waits
// for every piece given and calls `done` for the rest.  A piece that failed
// throws its failure where `done` would have been called for it.
class PieceRunner {
 public:
  using Done = std::function<void(const std::string& text)>;
  virtual ~PieceRunner() = default;
  virtual void Run(const Input& input, const Piece& piece, bool render, const Done& done) = 0;
  virtual void Drain(const Done& done) = 0;
};

// Reads `file`, the input `input` opened, once, piece by piece: gives each
// piece to `runner`, and when `out` is given writes the text written back of
// each to it (a byte-order mark at the start of the input goes back too)
// and calls `written`, which fails when a write has failed.  Input that is
// not text fails at its first fault (PieceReader::Next): what must not be
// written before then is held back by the caller.
void ProcessInput(const Input& input, InputFile& file, PieceRunner& runner, std::ostream* out,
                  const std::function<void()>& written);
// The same with each piece made the document and `each` called on it here.
void ProcessInput(const Input& input, InputFile& file, Document& doc, const std::function<void(const Piece&)>& each,
                  std::ostream* out, const std::function<void()>& written);
// The same on `input`, opened here.
void ProcessInput(const Input& input, Document& doc, const std::function<void(const Piece&)>& each,
                  std::ostream* out);

// Where the source word at `place` of `piece` stands in the input.
struct Location {
  long line = 1;
  long column = 1;
  long long offset = 0;  // characters from the start of the input
};
Location Locate(const Piece& piece, const Place& place);
// "notes.txt:3:14": the same as text, for `input`.
std::string Where(const Input& input, const Piece& piece, const Place& place);

// Where a run writes the text back from the word list.
enum class WriteBack {
  kNone,     // nowhere: the command reports what it finds
  kOutput,   // every input in turn to one output
  kInPlace,  // each input file over itself; standard input to the output
};

// Runs `each` on every piece of every input once the piece is the document,
// and writes the text back as `mode` says.  Each input is opened and read
// once (a FIFO or a pipe named as a file works as standard input does).
// `output` names the file of kOutput ("" for `out`): a regular file is
// replaced only once everything written to it has succeeded, a device or a
// FIFO written directly.  kInPlace replaces each regular input file once its
// whole text is written, if it has not changed since it was read; a FIFO or
// a pipe goes to `out`.  What goes to `out` or to a device, and what the
// command writes to `reports` (its findings), is held back until its input
// has been read through, so that an input refused half-way has written
// nothing; `reports` is released after each input.  A write that fails is an
// error as soon as it is noticed.  The first input that fails ends the run.
void RunInputs(std::span<const Input> inputs, WriteBack mode, const std::string& output, std::ostream& out,
               const std::function<void(const Input&, const Piece&, Document&)>& each, HeldOutput* reports = nullptr);
// The same with the pieces run by `runner`.
void RunInputs(std::span<const Input> inputs, WriteBack mode, const std::string& output, std::ostream& out,
               PieceRunner& runner, HeldOutput* reports = nullptr);

// How a command leaves the dictionaries it opened.  kTidy closes them all,
// for a caller that goes on (and may run another command); kProcessEnds
// closes only the tables it wrote, for the program that ends once the
// command has: closing a table that was only read frees its memory and
// nothing more, which the system does at once when the process ends.
enum class Ending { kTidy, kProcessEnds };

// Runs the command line (the arguments after the program name); the exit
// status.  Usage errors are reported here; other failures reach the caller.
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, Ending ending = Ending::kTidy);

}  // namespace cli
