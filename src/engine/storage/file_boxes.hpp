#pragma once
#include <filesystem>

#include "engine/storage/box.hpp"

namespace engine {

/// Boxes as small JSON files in one folder, `NAME.json`. A save writes a temporary file,
/// flushes it, renames it over the box and flushes the folder.
class FileBoxes : public BoxMedium {
 public:
  explicit FileBoxes(std::filesystem::path dir);

  bool ready(std::string& why) override;
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text, std::string& why) override;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path fileOf(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace engine
