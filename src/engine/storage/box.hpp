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

/// Where boxes are kept as text: files in a folder on a desktop, the browser's storage on the
/// web. Each box is one JSON text under its name.
class BoxMedium {
 public:
  virtual ~BoxMedium() = default;
  /// Whether boxes can be kept at all; if not, why.
  virtual bool ready(std::string& /*why*/) { return true; }
  /// The text stored under name, or nothing if none was (or it is too large to be ours).
  virtual std::optional<std::string> read(const std::string& name) = 0;
  /// Replaces the text under name in one step; false, saying why, if that failed.
  virtual bool write(const std::string& name, const std::string& text, std::string& why) = 0;

  /// Texts larger than this are not boxes of ours and read as empty.
  static constexpr std::uintmax_t kMaxSize = 4096;
};

/// A named box of whole-number values that outlives the run. Changes stay in memory until
/// save(), which replaces the stored box in one step: a crash leaves the old box or the new
/// one, never a torn one.
class Box {
 public:
  const std::string& name() const { return name_; }
  /// The value last stored under key, or nothing if none was ever stored (or the box was
  /// unreadable).
  std::optional<std::int64_t> get(const std::string& key) const;
  void set(const std::string& key, std::int64_t value);
  /// Stores the box; false if that failed (the values stay in memory all the same).
  bool save();

 private:
  friend class BoxStore;
  Box(BoxStore& store, std::string name);
  BoxStore& store_;
  std::string name_;
  std::map<std::string, std::int64_t> values_;
};

/// The boxes of one run, kept in a medium: files in a folder unless a backend brings its own.
class BoxStore {
 public:
  /// Boxes as files in dir (`NAME.json`).
  BoxStore(std::filesystem::path dir, Console& console);
  /// Boxes in a medium the caller owns and keeps alive.
  BoxStore(BoxMedium& medium, Console& console);
  ~BoxStore();

  /// Opens a box by name; a box never saved opens empty.
  std::shared_ptr<Box> open(const std::string& name);

  /// Files larger than this are not boxes of ours and read as empty.
  static constexpr std::uintmax_t kMaxFileSize = BoxMedium::kMaxSize;

 private:
  friend class Box;
  void reportOnce(const std::string& what);
  std::unique_ptr<BoxMedium> owned_;
  BoxMedium& medium_;
  Console& console_;
  bool reported_ = false;
};

}  // namespace engine
