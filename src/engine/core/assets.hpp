#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// Finds asset files by name. With hiRes on, "name@2x.ext" is taken where it exists; the base
/// file serves otherwise.
class AssetPaths {
 public:
  /// Tells whether an asset file is there; none: look on disk.
  using Probe = std::function<bool(const std::filesystem::path&)>;

  AssetPaths(std::filesystem::path dir, bool hiRes, Probe exists = {})
      : dir_(std::move(dir)), hiRes_(hiRes), exists_(std::move(exists)) {}

  const std::filesystem::path& dir() const { return dir_; }
  bool hiRes() const { return hiRes_; }
  /// The file to read for an asset name.
  std::filesystem::path resolve(const std::string& name) const;

  /// "@2x" goes right before the extension: "title.png" -> "title@2x.png".
  static std::string hiResName(const std::string& name);

 private:
  std::filesystem::path dir_;
  bool hiRes_;
  Probe exists_;
};

}  // namespace engine
