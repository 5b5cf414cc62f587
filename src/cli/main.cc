// zun: the command-line program.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/fd_buffer.h"
#include "cli/held_output.h"
#include "cli/options.h"

namespace {

// Standard output through a buffer that keeps why a write failed.  It lasts
// as long as the process: the stream is flushed once more at exit.
cli::FdWriteBuffer* const standard_output = new cli::FdWriteBuffer(STDOUT_FILENO, false);

}  // namespace

int main(int argc, char** argv) try {
  std::ios::sync_with_stdio(false);
  std::cout.rdbuf(standard_output);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const int status = cli::Run(args, std::cout, std::cerr, cli::Ending::kProcessEnds);
  cli::CheckWritten(std::cout, "standard output");  // help or a table to a full disk is no success
  std::cerr.flush();
  // Everything the command wrote is out and the tables it wrote are closed:
  // what is left (the tables only read, the caches) is memory, which the
  // system takes back at once; freeing it piece by piece would only delay
  // the end of the run by some tens of milliseconds.  The streams close
  // first, so that a program reading them through a pipe sees their end
  // without waiting for the system to take the process down.
  close(STDOUT_FILENO);
  close(STDERR_FILENO);
  _exit(status);
} catch (const std::exception& e) {  // ScriptError and everything from the libraries
  std::cout.flush();
  std::cerr << "zun: " << e.what() << '\n';
  return cli::kExitError;
}
