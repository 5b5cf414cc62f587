// Running the pieces of zun's inputs in several processes at once.
//
// The pieces of a text (its paragraphs) are checked or translated each on
// its own: the word list, the cursor and the working fields start afresh at
// each one.  So a run can hand its pieces to worker processes, forked from
// zun once it has opened the dictionaries, each with its copy of them open,
// and write what they send back in the order of the input: the output is the
// same, byte for byte, as that of one process.  Processes rather than
// threads, because the shared state (`host::zungl`, the word list, the
// modules' variables) is one per process, as the rules expect it to be.
#pragma once

#include <functional>
#include <memory>
#include <optional>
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
  // dictionaries closed; `process_ends` (a worker, or zun, about to end):
  // only the tables written (Dictionaries::CloseWritten).
  virtual void Finish(bool process_ends) = 0;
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

// Runs the pieces given to it in up to `jobs` worker processes, started as
// pieces wait for one, each with a copy of the PieceRun made with `make`
// here before the first is forked (the dictionaries opened once); what each
// piece wrote to the output and to standard error, and its JSON findings,
// go to `to` in the order of the input, as one process would have written
// them, and a failure in a worker is thrown, as a script error with the same
// message, where one process would have stopped.  A piece is run in
// whichever worker is free: translating or checking a piece must not depend
// on what ran before it in its process.  A run whose first input is one
// piece (a paragraph from an editor) starts no worker: all its pieces are
// run here, with a PieceRun made here.
class Jobs : public PieceRunner {
 public:
  Jobs(std::span<const Input> inputs, int jobs, const RunOutputs& to, const MakePieceRun& make);
  ~Jobs() override;  // stops the workers still running
  Jobs(const Jobs&) = delete;
  Jobs& operator=(const Jobs&) = delete;

  void Run(const Input& input, const Piece& piece, bool render, const Done& done) override;
  void Drain(const Done& done) override;
  // After the last input: the Finish of each worker, what they wrote then in
  // the order they were started, or that of the PieceRun made here.  The
  // copy the workers were forked from reports nothing (the piece it ran
  // first is reported with the others'); it closes only the tables written
  // when `process_ends`, else all of them as it goes.
  void Finish(bool process_ends);

 private:
  class Workers;
  // The first piece, kept until a second one or the end of its input says
  // where the run goes.
  struct Held {
    const Input* input;
    Piece piece;
    bool render;
  };
  void Here(const Input& input, const Piece& piece, bool render, const Done& done);
  void Give(const Input& input, const Piece& piece, bool render, const Done& done);
  void WriteReady(const Done& done);

  std::span<const Input> inputs_;
  int jobs_;
  const RunOutputs& to_;
  const MakePieceRun& make_;
  std::optional<Held> held_;
  std::unique_ptr<PieceRun> here_;  // the run's PieceRun when it runs here
  Document doc_;
  std::unique_ptr<Workers> workers_;
  long given_ = 0;  // pieces given out
  long next_ = 0;   // the next piece to write
};

}  // namespace cli
