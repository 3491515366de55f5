#pragma once
#include <filesystem>
#include <random>

#include "engine/storage/box.hpp"

namespace engine {

/// Boxes as small JSON files in one folder, `NAME.json`. A save writes a temporary file of its
/// own in the same folder (`NAME.json.<16 hex digits>.tmp`, created afresh, never through a
/// link), flushes it, renames it over the box and flushes the folder.
class FileBoxes : public BoxMedium {
 public:
  explicit FileBoxes(std::filesystem::path dir);

  /// Makes the folder, and removes temporary files that killed runs left behind.
  bool ready(std::string& why) override;
  BoxRead read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text, std::string& why) override;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path fileOf(const std::string& name) const;

  /// Whether a file name is one of our temporary files (or the fixed name older runs used).
  static bool isTemporary(const std::string& fileName);
  /// A temporary file younger than this may belong to a game saving right now: it is left.
  static constexpr int kStaleSeconds = 60;

 private:
  std::filesystem::path dir_;
  std::mt19937_64 names_;  ///< draws the temporary files' names
};

}  // namespace engine
