// Runs the built zun program for the fault tests: argument by argument (no
// shell), standard input from a file or a FIFO of the test's own, standard
// output and standard error caught in files, the environment as the test
// sets it, and, when the test runs as root, as another user if asked.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_host {

struct ZunRun {
  int status = -1;   // the exit status; -1 when the program did not exit (a crash), -2 when it was stopped
  int signal = 0;    // the signal that ended it, if one did
  std::string out, err;
};

struct ZunOptions {
  std::string input;                                  // the file standard input reads; "" an empty one
  std::optional<std::string> piped;                   // else a pipe that this text is written into
  std::string output;                                 // the file standard output goes to; "" one of the run's
  std::map<std::string, std::optional<std::string>> env;  // set (or, nullopt, unset) for the run
  std::optional<uid_t> user;                          // run as this user and its group (root only)
  std::optional<mode_t> umask;                        // the run's umask
  int seconds = 60;                                   // stopped after this, as hung
  int signal_after_output = 0;                        // sent once the program has written to standard error
};

// Runs zun with `args` in `folder` (which holds the files of the run);
// ZUN_DATA is unset unless `options.env` sets it.
ZunRun RunZun(const std::string& folder, const std::vector<std::string>& args, const ZunOptions& options = {});

// Runs zun with `args` on a pseudo-terminal, answering each prompt
// ("replacement: ") with the next of `answers`, after calling
// `before_answer` with the answer's number and the program's process id; the
// terminal's output.  `status` gets the exit status (-1 when the program did
// not exit, and the signal that ended it in `signal`).
std::string OnTerminal(const std::vector<std::string>& args, const std::vector<std::string>& answers, int* status,
                       const std::function<void(std::size_t answer, pid_t zun)>& before_answer = {},
                       int* signal = nullptr);

// The user "nobody" when the test runs as root and may become it; nullopt
// otherwise (a test then runs as its own user).
std::optional<uid_t> OtherUser();

}  // namespace testing_host
