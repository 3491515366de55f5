#pragma once
#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace zorelle::test {

/// A copy of the game's asset folder (links to the real files) in which a test may spoil,
/// replace or take away single files.
class AssetFolder {
 public:
  AssetFolder();
  const std::filesystem::path& path() const { return dir_.path(); }

  /// The shipped bytes of a file ("start.png", "fonts/…").
  static std::string original(const std::string& name);
  /// Puts these bytes in place of the file.
  void write(const std::string& name, const std::string& bytes);
  void remove(const std::string& name);
  /// Makes the folder hold a whole game in this language: where the shipped folder has its
  /// texts but no questions of it, the English questions stand in for them.
  void offer(const std::string& language);

 private:
  TempDir dir_;
};

}  // namespace zorelle::test
