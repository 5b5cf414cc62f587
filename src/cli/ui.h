// The user-facing side of zun: the prompts and warnings the system puts up,
// answered on the terminal (--interactive) or unasked.
//
// Both answer the same way, at once: Show opens the prompt (`ctverr` = SI),
// takes the answer, puts it in `palsel`, hands it to `on_answer` (where a
// command applies a choice, as a checker's handler does) and closes the
// prompt before it returns, so that the answer applies to the word the prompt
// is about even when the system shows a warning and walks on without waiting
// for it.  ProcessEvents answers a prompt still open.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "host/wordlist.h"

namespace cli {

// What a prompt shows, as the system put it in the shared state (8-bit).
struct Prompt {
  std::string message;   // lb_mens
  std::string word;      // tx_palerr, the word in question
  std::string proposal;  // tx_pal
  // The entries of ls_alt without their number labels and glosses (the text
  // an answer writes); only the first nine are numbered on the terminal.
  std::vector<std::string> alternatives;
  std::vector<std::string> glosses;  // of each alternative, "" when none
  friend bool operator==(const Prompt&, const Prompt&) = default;
};

// How many alternatives are offered by number.
inline constexpr std::size_t kMaxNumbered = 9;

// The prompt now in the shared state.
Prompt CurrentPrompt();
// The answer taken without asking: the proposal, else the first alternative,
// else none ("").
std::string DefaultAnswer(const Prompt& prompt);

// The parts both Uis share.
class AnsweringUi : public host::Ui {
 public:
  // Where the word in question stands ("notes.txt:3:14"), shown with it.
  std::function<std::string()> where;
  // Applies an answer (8-bit); not called when the word is kept as written.
  std::function<void(const std::string&)> on_answer;
  // Called instead when a warning (a prompt with a message) is kept as
  // written.
  std::function<void()> on_keep;

  void Show() override;

 protected:
  // Closes the open prompt with `answer` (empties ls_alt); `keep` leaves the
  // word as written.
  void Answer(const std::string& answer, bool keep);
  bool open_ = false;
  Prompt prompt_;
};

// Answers from the terminal: Enter takes the proposal, a number an
// alternative, "k" keeps the word as written, "q" ends the run, and any other
// text is the replacement.
class TerminalUi : public AnsweringUi {
 public:
  // Shows prompts on `out` (UTF-8) and reads answers from `in`.
  TerminalUi(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  void Show() override;
  void ProcessEvents() override;

 private:
  std::istream& in_;
  std::ostream& out_;
};

// Answers without asking: the default answer (none for a word that nothing
// recognised but the proposal), or keeps every word as written when
// `take_answers` is off.  With a `log`, reports each prompt and its
// answer there.  `on_show` sees every prompt (a checker's report).
class BatchUi : public AnsweringUi {
 public:
  explicit BatchUi(std::ostream* log = nullptr) : log_(log) {}
  bool take_answers = true;
  std::function<void(const Prompt&)> on_show;
  void Show() override;
  void ProcessEvents() override;

 private:
  std::ostream* log_;
};

// The warning panel of the checking during translation, which writes each
// finding's proposal itself: a warning (a check's, with its message) is
// reported on `log`, when given, as a choice taken unasked is, and its
// alternatives are left in place for the walk; a prompt (a rule asking, with
// no message) goes to `prompts`.
class AppliedFindingsUi : public host::Ui {
 public:
  AppliedFindingsUi(AnsweringUi& prompts, std::ostream* log) : prompts_(prompts), log_(log) {}
  void Show() override;
  void ProcessEvents() override;

 private:
  AnsweringUi& prompts_;
  std::ostream* log_;
};

}  // namespace cli
