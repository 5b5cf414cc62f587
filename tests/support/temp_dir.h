// A fresh folder for one test, under the system's temporary folder, removed
// with its contents when the object goes.
#pragma once

#include <string>
#include <string_view>

namespace testing_host {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of the file `name` in the folder.
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Writes `bytes` to the file `name` as they are, replacing it.
  void Write(std::string_view name, std::string_view bytes) const;
  // The bytes of the file `name`; "" when it cannot be read.
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace testing_host
