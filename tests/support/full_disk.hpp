#pragma once
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/storage/file_boxes.hpp"

namespace zorelle::test {

/// Boxes on real files in a folder whose disk fills up on demand: while full, every save fails
/// as the system says it then (No space left on device) and leaves the stored box as it was.
class FullDisk : public engine::FileBoxes {
 public:
  using FileBoxes::FileBoxes;
  bool full = false;
  bool write(const std::string& name, const std::string& text, std::string& why) override {
    if (!full) return FileBoxes::write(name, text, why);
    why = "cannot save " + fileOf(name).string() + ": " + std::strerror(ENOSPC);
    return false;
  }
};

}  // namespace zorelle::test
