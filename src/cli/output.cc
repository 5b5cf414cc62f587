#include "cli/output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <system_error>
#include <utility>

#include "cli/fd_buffer.h"
#include "host/errors.h"

namespace cli {

namespace fs = std::filesystem;

namespace {

// The temporary files of the run, removed when SIGINT, SIGTERM or SIGHUP
// ends it.  A signal handler may touch nothing but plain data, hence a fixed
// array of paths; a run has one or two temporary files at a time.
constexpr int kMaxTemporaries = 8;
struct Temporary {
  char path[4096];
  volatile std::sig_atomic_t used;
};
Temporary temporaries[kMaxTemporaries];
bool handlers_installed = false;

extern "C" void RemoveTemporariesAndStop(int sig) {
  for (Temporary& t : temporaries)
    if (t.used != 0) ::unlink(t.path);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void InstallHandlers() {
  if (handlers_installed) return;
  handlers_installed = true;
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // under nohup it stays ignored
    struct sigaction on {};
    on.sa_handler = RemoveTemporariesAndStop;
    sigemptyset(&on.sa_mask);
    ::sigaction(sig, &on, nullptr);
  }
}

void RemoveOnSignal(const std::string& path) {
  InstallHandlers();
  if (path.size() >= sizeof temporaries[0].path) return;
  for (Temporary& t : temporaries) {
    if (t.used != 0) continue;
    std::memcpy(t.path, path.c_str(), path.size() + 1);
    t.used = 1;
    return;
  }
}

void KeepOnSignal(const std::string& path) {
  for (Temporary& t : temporaries)
    if (t.used != 0 && path == t.path) t.used = 0;
}

std::string Reason(int error) { return std::strerror(error); }

// The file a path names, symbolic links followed to the end even when the
// last one leads to no file yet (a new file is made where it points).
fs::path Resolve(const fs::path& target, const std::string& name) {
  fs::path p = target;
  for (int links = 0; links < 40; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) throw host::ScriptError(name + ": cannot follow the link: " + ec.message());
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  throw host::ScriptError(name + ": " + Reason(ELOOP));
}

mode_t Umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

OutputFile::OutputFile(fs::path target, std::optional<FileStamp> read)
    : name_(target.string()), read_(std::move(read)), stream_(nullptr) {
  real_ = Resolve(target, name_);
  struct stat st {};
  const bool exists = ::stat(real_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw host::ScriptError(name_ + ": is a folder, not a file");
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a FIFO: its text goes straight to it.
    direct_ = true;
    const int fd = ::open(real_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw host::ScriptError(name_ + ": cannot write: " + Reason(errno));
    buffer_ = std::make_unique<FdWriteBuffer>(fd);
    stream_.rdbuf(buffer_.get());
    return;
  }
  in_place_ = exists && st.st_nlink > 1;
  const fs::path folder = real_.has_parent_path() ? real_.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + real_.filename().string() + ".zun-XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) throw host::ScriptError(name_ + ": cannot write: " + Reason(errno));
  temp_ = pattern;
  RemoveOnSignal(temp_.string());
  buffer_ = std::make_unique<FdWriteBuffer>(fd);
  stream_.rdbuf(buffer_.get());
  if (in_place_) return;  // its text is copied into the file itself
  if (!exists) {
    ::fchmod(fd, 0666 & ~Umask());
    return;
  }
  // The new file takes the old one's owner (as root, or when this user may
  // give it) and permissions; a file whose owner it cannot keep is not
  // replaced.
  if ((::geteuid() == 0 || st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    const int error = errno;
    ::unlink(temp_.c_str());
    KeepOnSignal(temp_.string());
    temp_.clear();
    throw host::ScriptError(name_ + ": cannot give its new text the file's owner and group (" + Reason(error) +
                            "); the file is unchanged");
  }
  ::fchmod(fd, st.st_mode & 07777);
}

OutputFile::~OutputFile() {
  if (committed_ || temp_.empty()) return;
  buffer_.reset();
  ::unlink(temp_.c_str());
  KeepOnSignal(temp_.string());
}

void OutputFile::Check() {
  if (buffer_->error() != 0 || !stream_)
    throw host::ScriptError(name_ + ": cannot write: " + Reason(buffer_->error() != 0 ? buffer_->error() : EIO) +
                            (direct_ ? "" : "; the file is unchanged"));
}

void OutputFile::Commit() {
  stream_.flush();
  Check();
  if (!buffer_->Finish(!direct_)) Check();
  if (direct_) {
    committed_ = true;
    return;
  }
  if (read_) {
    const std::optional<FileStamp> now = StampOf(real_.string());
    if (!now) throw host::ScriptError(name_ + ": removed while zun was working on it; nothing is written");
    if (*now != *read_)
      throw host::ScriptError(name_ + ": changed while zun was working on it; it is left as it is now");
  }
  if (in_place_) {
    // Every hard link keeps the text: it is copied into the file itself.  A
    // copy that fails half-way keeps the whole text in the temporary file.
    int error = 0;
    const int in = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = in < 0 ? -1 : ::open(real_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (in < 0 || out < 0) error = errno;
    char block[64 * 1024];
    for (ssize_t n; error == 0 && (n = ::read(in, block, sizeof block)) != 0;) {
      if (n < 0) {
        if (errno != EINTR) error = errno;
        continue;
      }
      WriteAll(out, block, static_cast<std::size_t>(n), error);
    }
    if (error == 0 && ::fsync(out) != 0) error = errno;
    if (out >= 0 && ::close(out) != 0 && error == 0) error = errno;
    if (in >= 0) ::close(in);
    if (error != 0) {
      KeepOnSignal(temp_.string());
      committed_ = true;  // the temporary file holds the text: it stays
      throw host::ScriptError(name_ + ": cannot write: " + Reason(error) + "; its new text is in " + temp_.string());
    }
    ::unlink(temp_.c_str());
  } else if (::rename(temp_.c_str(), real_.c_str()) != 0) {
    throw host::ScriptError(name_ + ": cannot replace: " + Reason(errno) + "; the file is unchanged");
  } else {
    // The new name itself on the disk.
    const fs::path folder = real_.has_parent_path() ? real_.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  KeepOnSignal(temp_.string());
  committed_ = true;
}

Progress::Progress(std::string name, std::uint64_t total)
    : name_(std::move(name)), total_(total), shown_(total >= kMinSize && isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
  if (shown_ && last_percent_ >= 0) std::cerr << "\r\033[K" << std::flush;
}

void Progress::Update(std::uint64_t done) {
  if (!shown_ || total_ == 0) return;
  const int percent = static_cast<int>(std::min<std::uint64_t>(done * 100 / total_, 100));
  const auto now = std::chrono::steady_clock::now();
  if (percent == last_percent_ || (last_percent_ >= 0 && now - last_ < std::chrono::milliseconds(200))) return;
  last_percent_ = percent;
  last_ = now;
  std::cerr << "\rzun: " << name_ << ' ' << percent << '%' << std::flush;
}

}  // namespace cli
