#include "run_zun.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_host {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::optional<uid_t> OtherUser() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  return nobody->pw_uid;
}

ZunRun RunZun(const std::string& folder, const std::vector<std::string>& args, const ZunOptions& options) {
  const std::string empty = folder + "/.run-empty";
  const std::string out = options.output.empty() ? folder + "/.run-out" : options.output;
  const std::string err = folder + "/.run-err";
  std::ofstream(empty, std::ios::binary).close();
  std::vector<std::string> argv_text = {"zun"};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The input is opened here, in the child: opening a FIFO waits for its writer.
    const int in = ::open((options.input.empty() ? empty : options.input).c_str(), O_RDONLY);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || o < 0 || e < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::unsetenv("ZUN_DATA");
    for (const auto& [name, value] : options.env) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    if (options.user) {
      const passwd* pw = ::getpwuid(*options.user);
      if (pw == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(pw->pw_gid) != 0 || ::setuid(pw->pw_uid) != 0)
        ::_exit(125);
    }
    std::vector<char*> argv;
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(ZUN_BINARY, argv.data());
    ::_exit(127);
  }
  ZunRun run;
  int raw = 0;
  bool signalled = false;
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    const pid_t done = ::waitpid(pid, &raw, WNOHANG);
    if (done == pid) break;
    if (options.signal_after_output != 0 && !signalled && !ReadAll(err).empty()) {
      ::kill(pid, options.signal_after_output);
      signalled = true;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(options.seconds)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      run.status = -2;
      run.out = ReadAll(out);
      run.err = ReadAll(err);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) run.signal = WTERMSIG(raw);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

}  // namespace testing_host
