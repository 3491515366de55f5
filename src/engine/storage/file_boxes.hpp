#pragma once
#include <filesystem>

#include "engine/storage/box.hpp"

namespace engine {

/// Boxes as small JSON files in one folder, `NAME.json`. A save replaces the box whole
/// (engine/core/replace_file.hpp: a temporary `NAME.json.<16 hex digits>.tmp` beside it).
class FileBoxes : public BoxMedium {
 public:
  explicit FileBoxes(std::filesystem::path dir);

  /// Makes the folder, and removes temporary files that killed runs left behind.
  bool ready(std::string& why) override;
  BoxRead read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text, std::string& why) override;
  /// An exclusive lock on the folder (flock: the system drops it with a game that dies),
  /// waited for at most waitMillis. A folder that has gone is made again first.
  std::unique_ptr<Hold> hold(int waitMillis, bool& busy) override;

  std::string where() const override { return dir_.string(); }
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path fileOf(const std::string& name) const;

  /// Whether a file name is one of our temporary files (of a box, or of another file the game
  /// replaces in the folder such as the invitation's picture), or the fixed name older runs used.
  static bool isTemporary(const std::string& fileName);
  /// A temporary file younger than this may belong to a game saving right now: it is left.
  static constexpr int kStaleSeconds = 60;

 private:
  static constexpr int kHoldPauseMillis = 5;  // between two tries
  std::filesystem::path dir_;
};

}  // namespace engine
