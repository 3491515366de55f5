#pragma once
#include <filesystem>

namespace zorelle::test {

/// A fresh folder under the system's temp folder, removed (with everything in it) with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zorelle::test
