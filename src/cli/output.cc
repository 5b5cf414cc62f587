#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <system_error>

#include "host/errors.h"

namespace cli {

namespace fs = std::filesystem;

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target_.filename().string() + ".zun-XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw host::ScriptError(target_.string() + ": cannot write: " + std::strerror(errno));
  close(fd);
  temp_ = pattern;
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!out_) {
    std::error_code ignored;
    fs::remove(temp_, ignored);
    throw host::ScriptError(target_.string() + ": cannot write");
  }
}

AtomicFile::~AtomicFile() {
  if (committed_) return;
  out_.close();
  std::error_code ignored;
  fs::remove(temp_, ignored);
}

void AtomicFile::Commit() {
  out_.flush();
  const bool written = static_cast<bool>(out_);
  out_.close();
  if (!written || out_.fail()) throw host::ScriptError(target_.string() + ": write failed; the file is unchanged");
  std::error_code ec;
  const fs::file_status status = fs::status(target_, ec);
  if (!ec && fs::exists(status)) fs::permissions(temp_, status.permissions(), ec);
  fs::rename(temp_, target_, ec);
  if (ec) throw host::ScriptError(target_.string() + ": cannot replace: " + ec.message());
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
