#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/console.hpp"

namespace engine {

class BoxStore;

/// A named box of whole-number values that outlives the run. Changes stay in memory until
/// save(), which replaces the file on disk in one step: a crash leaves the old box or the new
/// one, never a torn file.
class Box {
 public:
  const std::string& name() const { return name_; }
  /// The value last stored under key, or nothing if none was ever stored (or the file was
  /// unreadable).
  std::optional<std::int64_t> get(const std::string& key) const;
  void set(const std::string& key, std::int64_t value);
  /// Writes the box to disk; false if that failed (the values stay in memory all the same).
  bool save();

 private:
  friend class BoxStore;
  Box(BoxStore& store, std::string name);
  BoxStore& store_;
  std::string name_;
  std::map<std::string, std::int64_t> values_;
};

/// The folder that holds the boxes, one small JSON file each.
class BoxStore {
 public:
  BoxStore(std::filesystem::path dir, Console& console);

  /// Opens a box by name; a box never saved opens empty.
  std::shared_ptr<Box> open(const std::string& name);
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path fileOf(const std::string& name) const;

  /// Files larger than this are not boxes of ours and read as empty.
  static constexpr std::uintmax_t kMaxFileSize = 4096;

 private:
  friend class Box;
  void reportOnce(const std::string& what);
  std::filesystem::path dir_;
  Console& console_;
  bool reported_ = false;
};

}  // namespace engine
