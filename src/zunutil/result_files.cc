#include "zunutil/result_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/errors.h"
#include "host/zungl.h"
#include "zungen/record_text.h"

namespace zunutil {

std::string tmp_dicvorn_lema;
std::string tmp_dicvorn_amel;
std::string tmp_dicvorn_def;
std::string tmp_dicbil_cv;
std::string tmp_dicbil_vc;
std::string tmp_dicbil_def;
std::string tmp_verbs_cas;
std::string tmp_verbs_val;

namespace {

// The folder text followed directly by the file name, made absolute and
// normalised: "cfg/" and "cfg" give the same path.
std::string Under(std::string_view folder, std::string_view file) {
  std::string joined(folder);
  joined += file;
  return std::filesystem::absolute(joined).lexically_normal().string();
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
  throw host::IOError(what + " " + path + ": " + std::strerror(err));
}

// Writes all of `text` to `fd`; false with errno set when it cannot.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Puts `text` at `path` in one piece: written to a new file of the user's
// own beside it (created exclusively, owner-only) and renamed over the path,
// so a reader never sees half a file and whatever stood at the path (a file
// of someone else, a link) is replaced rather than written through.
void WriteWhole(const std::string& path, std::string_view text, std::string_view what) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());  // mode 0600, O_EXCL
  if (fd < 0) Fail("cannot create the " + std::string(what), path, errno);
  const bool written = WriteAll(fd, text) && ::fchmod(fd, kResultMode) == 0;
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = !written ? write_errno : errno;
    ::unlink(temp.c_str());
    Fail("cannot write the " + std::string(what), path, err);
  }
}

}  // namespace

void Load() {
  const std::string& cfg = host::zungl.cfgPath;
  if (cfg.empty()) throw host::ValueError("zunutil: cfgPath is not set: the result files have no folder");
  tmpDicVorn(cfg);
  tmpDicBil(cfg);
  tmpVerbs(cfg);
}

void tmpDicVorn(std::string_view path) {
  tmp_dicvorn_lema = Under(path, "/tmpdva");
  tmp_dicvorn_amel = Under(path, "/tmpdvb");
  tmp_dicvorn_def = Under(path, "/tmpdvc");
}

void tmpDicBil(std::string_view path) {
  tmp_dicbil_cv = Under(path, "/tmpdba");
  tmp_dicbil_vc = Under(path, "/tmpdbb");
  tmp_dicbil_def = Under(path, "/tmpdbc");
}

void tmpVerbs(std::string_view path) {
  tmp_verbs_cas = Under(path, "/tmpvba");
  tmp_verbs_val = Under(path, "/tmpvbb");
}

std::string NextFreeName(std::string_view name) {
  std::string next(name);
  if (!next.empty() && next.back() >= '0' && next.back() <= '9') {
    const int d = next.back() - '0';
    next.pop_back();
    next += std::to_string(d + 1);
  } else {
    next += '1';
  }
  return next;
}

std::string ListFile(const std::string& path, const std::function<std::vector<std::string>()>& entries) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // Reused unread, so it must be the user's own: a list planted by
    // someone else would be shown as the dictionary's.
    if (st.st_uid != ::geteuid())
      throw host::IOError("the list file " + path + " belongs to another user: not reused");
    if (::chmod(path.c_str(), kResultMode) != 0) Fail("cannot set the permissions of", path, errno);
    return path;
  }
  const std::vector<std::string> list = entries();
  WriteWhole(path, zungen::TextListText(list), "list file");
  return path;
}

DefinitionFile::DefinitionFile(const std::string& name) {
  std::string candidate = name;
  for (int attempt = 1;; ++attempt) {
    // Opened without truncating, never through a link, and emptied only
    // once it is known to be a regular file of the user's own.
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kResultMode);
    int err = errno;
    if (fd >= 0) {
      struct stat st {};
      if (::fstat(fd, &st) != 0) {
        err = errno;
      } else if (!S_ISREG(st.st_mode)) {
        err = EISDIR;
      } else if (st.st_uid != ::geteuid()) {
        err = EACCES;
      } else if (::ftruncate(fd, 0) != 0) {
        err = errno;
      } else {
        fd_ = fd;
        path_ = candidate;
        return;
      }
      ::close(fd);
    }
    if (attempt == kDefinitionNameAttempts) Fail("cannot create the definition file", candidate, err);
    candidate = NextFreeName(candidate);
  }
}

DefinitionFile::~DefinitionFile() {
  if (fd_ >= 0) ::close(fd_);
}

void DefinitionFile::Write(std::string_view text) {
  if (!WriteAll(fd_, text)) Fail("cannot write the definition file", path_, errno);
}

std::string DefinitionFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::fchmod(fd, kResultMode) != 0) {
    const int err = errno;
    ::close(fd);
    Fail("cannot set the permissions of", path_, err);
  }
  if (::close(fd) != 0) Fail("cannot write the definition file", path_, errno);
  return path_;
}

std::string ReadResult(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("cannot read", path, errno);
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      Fail("cannot read", path, err);
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::string CopyResult(const std::string& from, const std::string& to) {
  WriteWhole(to, ReadResult(from), "copy");
  return to;
}

}  // namespace zunutil
