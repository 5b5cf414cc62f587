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

// Reads `input` through, failing before anything is done when it is not
// text; then calls `each` with every piece in order (`bom`: the input
// starts with a byte-order mark).  Standard input is read into memory first.
void ReadPieces(const Input& input, const std::function<void(const Piece&, bool bom)>& each);

// Reads `input` through as ReadPieces does; piece by piece, makes each
// piece the document, calls `each`, and when `out` is given writes the
// document back to it (a byte-order mark at the start of the input goes
// back too).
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
// and writes the text back as `mode` says.  `output` names the file of
// kOutput ("" for `out`); a file is replaced only once everything written to
// it has succeeded, so a failure leaves it as it was.  The first input that
// fails ends the run.
void RunInputs(std::span<const Input> inputs, WriteBack mode, const std::string& output, std::ostream& out,
               const std::function<void(const Input&, const Piece&, Document&)>& each);

// Runs the command line (the arguments after the program name); the exit
// status.  Usage errors are reported here; other failures reach the caller.
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cli
