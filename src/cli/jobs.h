// Running the pieces of zun's inputs in several processes at once.
//
// The pieces of a text (its paragraphs) are checked or translated each on
// its own: the word list, the cursor and the working fields start afresh at
// each one.  So a run can hand its pieces to worker processes, forked from
// zun once its options are read, each with the dictionaries open for itself,
// and write what they send back in the order of the input: the output is the
// same, byte for byte, as that of one process.  Processes rather than
// threads, because the shared state (`host::zungl`, the word list, the
// modules' variables) is one per process, as the rules expect it to be.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {

// What a command does with each piece: made once in each process that runs
// pieces (opening the dictionaries, installing the Ui), then run on its
// pieces in order.
class PieceRun {
 public:
  virtual ~PieceRun() = default;
  virtual void Run(const Input& input, const Piece& piece, Document& doc) = 0;
  // After the last piece: what the command reports at the end, and the
  // dictionaries closed.
  virtual void Finish() = 0;
};

// Where a PieceRun writes: the command's output, standard error, and the
// findings of check --json, each as its JSON text (JsonMatch).
struct RunOutputs {
  std::ostream& out;
  std::ostream& err;
  std::vector<std::string>& matches;
};
using MakePieceRun = std::function<std::unique_ptr<PieceRun>(const RunOutputs&)>;

// The jobs of a run when --jobs is not given: the machine's cores, at most
// kMaxDefaultJobs.
inline constexpr int kMaxDefaultJobs = 8;
int DefaultJobs();

// Runs every piece of every input as RunInputs does, through `jobs` worker
// processes (started as pieces wait for one, up to `jobs`, each making its
// own PieceRun with `make`), and writes the text back as `mode` says, what
// each piece wrote to the output and standard error, and its JSON findings
// into `to.matches`, all in the order of the input.  A failure in a worker
// ends the run as the same failure in one process would: what came before
// it is written, nothing after it, and it is thrown here as a script error
// with the same message.
void RunInputsInJobs(std::span<const Input> inputs, WriteBack mode, const std::string& output, int jobs,
                     const RunOutputs& to, const MakePieceRun& make);

}  // namespace cli
