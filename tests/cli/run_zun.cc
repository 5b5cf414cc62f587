/*
 * Starts the zun binary as a child process and hands back what it wrote and how it ended. RunZun
 * redirects the standard streams to files or a pipe, then polls the child until it ends or its
 * time is up. OnTerminal instead gives the child a pseudo-terminal and plays the user, replying as
 * prompts appear. In both, a child that fails before or at the exec leaves with a status from 125
 * to 127, so a test sees such a status instead of output from zun.
 */
#include "run_zun.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_host {
namespace {

// The content of a regular file; "" for anything else (a device gives no end).
std::string ReadAll(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // For an empty file this sets the fail bit of the stream, which does no harm: the text read back
  // is still empty.
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string OnTerminal(const std::vector<std::string>& args, const std::vector<std::string>& answers, int* status,
                       const std::function<void(std::size_t answer, pid_t zun)>& before_answer, int* signal) {
  int master = -1;
  // The child gets the terminal as its standard input, output and error, so all it writes arrives
  // mixed at master.
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return "forkpty failed";
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("zun"));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(ZUN_BINARY, argv.data());
    // Leaves without running the exit handlers or flushing the buffers copied from the test
    // process, which would otherwise act twice.
    _exit(127);
  }
  std::string screen;
  std::size_t answered = 0, prompts_seen = 0;
  // A round is either one wait of up to 100 ms or one read of up to 4096 bytes, so output in many
  // small pieces uses up rounds as well.
  for (int rounds = 0; rounds < 200; ++rounds) {  // at most 20 s
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    // On Linux, reading the master fails once the other side is closed, so an error here is the
    // normal end and not only a zero.
    if (n <= 0) break;  // the program has gone
    screen.append(buffer, static_cast<std::size_t>(n));
    prompts_seen = 0;
    // Searches the whole screen again after each read, because a prompt may be split: replace in
    // one read and ment: in the next would be missed if the pieces were searched alone.
    for (std::size_t at = 0; (at = screen.find("replacement: ", at)) != std::string::npos; ++at) ++prompts_seen;
    while (answered < prompts_seen && answered < answers.size()) {
      // Runs while the program waits at its prompt, so the callback can change files or send a
      // signal at a known moment. Numbers start at 0.
      if (before_answer) before_answer(answered, pid);
      const std::string line = answers[answered++] + "\n";
      if (write(master, line.data(), line.size()) < 0) break;
    }
  }
  // Closing comes before waiting: it hangs up the terminal, which by default ends a program still
  // waiting for an answer. The other way round, waitpid could block for good.
  close(master);
  int raw = 0;
  waitpid(pid, &raw, 0);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (signal != nullptr) *signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  return screen;
}

std::optional<uid_t> OtherUser() {
  if (::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  return nobody->pw_uid;
}

// The helper files have fixed names in the folder and are overwritten by each run, so two runs
// must not share a folder at the same time.
ZunRun RunZun(const std::string& folder, const std::vector<std::string>& args, const ZunOptions& options) {
  const std::string empty = folder + "/.run-empty";
  const std::string out = options.output.empty() ? folder + "/.run-out" : options.output;
  const std::string err = folder + "/.run-err";
  std::ofstream(empty, std::ios::binary).close();
  std::vector<std::string> argv_text = {"zun"};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  int pipe_ends[2] = {-1, -1};
  // The pipe has to exist before the fork so that both processes hold its ends. If it cannot be
  // made, the result keeps its default status of -1.
  if (options.piped && ::pipe(pipe_ends) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The input is opened here, in the child: opening a FIFO waits for its writer.
    const int in = options.piped ? pipe_ends[0] : ::open((options.input.empty() ? empty : options.input).c_str(), O_RDONLY);
    // While the child held this end itself, its standard input would never reach the end of the
    // file.
    if (options.piped) ::close(pipe_ends[1]);
    // The output files are opened before the umask and the user change, so neither affects them,
    // and the other user needs no right to write in the folder.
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
    if (options.umask) ::umask(*options.umask);
    if (options.user) {
      const passwd* pw = ::getpwuid(*options.user);
      // The order matters: setuid comes last because it gives up the root rights that setgroups
      // and setgid need.
      if (pw == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(pw->pw_gid) != 0 || ::setuid(pw->pw_uid) != 0)
        ::_exit(125);
    }
    std::vector<char*> argv;
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(ZUN_BINARY, argv.data());
    ::_exit(127);
  }
  std::thread feeder;
  if (options.piped) {
    ::close(pipe_ends[0]);
    ::signal(SIGPIPE, SIG_IGN);  // a run that stops reading closes the pipe
    // A pipe holds a limited amount, so writing a long text here directly could block before the
    // time limit is watched. The thread has its own copy of the text and owns the write end;
    // closing it is what tells the program that the input is over.
    feeder = std::thread([fd = pipe_ends[1], text = *options.piped] {
      for (std::size_t at = 0; at < text.size();) {
        // A write may take only part of the text, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
      }
      ::close(fd);
    });
  }
  // Joins the feeder on every way out of the function, since destroying a thread that is still
  // joinable ends the whole test program. Being declared after feeder, it is destroyed first.
  // Without a pipe there is no thread and it does nothing.
  struct Joined {
    std::thread& t;
    ~Joined() {
      if (t.joinable()) t.join();
    }
  } joined{feeder};
  ZunRun run;
  int raw = 0;
  bool signalled = false;
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    const pid_t done = ::waitpid(pid, &raw, WNOHANG);
    if (done == pid) break;
    // Text in the error file shows that the program is up and running, so the signal does not hit
    // it during startup. It is sent once.
    if (options.signal_after_output != 0 && !signalled && !ReadAll(err).empty()) {
      ::kill(pid, options.signal_after_output);
      signalled = true;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(options.seconds)) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      // signal stays 0 here although SIGKILL was sent, so -2 alone marks a run that was stopped;
      // what it had written so far is still returned.
      run.status = -2;
      run.out = ReadAll(out);
      run.err = ReadAll(err);
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) run.signal = WTERMSIG(raw);
  // Read only after the child has ended, so the files are complete. If the output went to a
  // device, out stays empty.
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

}  // namespace testing_host
