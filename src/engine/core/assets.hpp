#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/small_file.hpp"

namespace engine {

/// How a backend sees its asset files. By default they are files on disk, judged from their
/// bytes; a browser answers from the list of files its page serves, and decodes them itself.
struct AssetProbe {
  std::function<bool(const std::filesystem::path&)> exists;
  /// Why a file cannot serve as its asset, or empty if it can.
  std::function<std::string(const std::filesystem::path&)> problem;
  /// The bytes of a small file the game reads itself (the question bank), as readSmallFile.
  std::function<SmallFile(const std::filesystem::path&, std::uintmax_t maxBytes)> read;

  bool has(const std::filesystem::path& file) const;
  std::string problemOf(const std::filesystem::path& file) const;
  SmallFile readSmall(const std::filesystem::path& file, std::uintmax_t maxBytes) const;
};

/// Finds asset files by name. With hiRes on, "name@2x.ext" is taken where it exists; the base
/// file serves otherwise. With a variant ("fr"), "name-fr.ext" (and its "@2x") comes first:
/// the art of another language, where there is one.
class AssetPaths {
 public:
  AssetPaths(std::filesystem::path dir, bool hiRes, AssetProbe probe = {})
      : dir_(std::move(dir)), hiRes_(hiRes), probe_(std::move(probe)) {}

  const std::filesystem::path& dir() const { return dir_; }
  bool hiRes() const { return hiRes_; }
  /// Takes the variant's files where there are; before check().
  void prefer(std::string variant) { variant_ = std::move(variant); }
  /// The file to read for an asset name.
  std::filesystem::path resolve(const std::string& name) const;

  /// Checks, once, the files of the images and sounds a game needs, and settles which file
  /// serves each name from then on: a broken "@2x" gives way to its base file (a missing one
  /// does so silently), and a name with no usable file is not usable. Returns one line per
  /// file at fault, naming it, why, and what the game does instead.
  std::vector<std::string> check(const std::vector<std::string>& names);
  /// False for a name check() found no usable file for: images are drawn as a placeholder,
  /// sounds stay silent.
  bool usable(const std::string& name) const;

  /// "@2x" goes right before the extension: "title.png" -> "title@2x.png".
  static std::string hiResName(const std::string& name);
  /// The variant's name goes right before the extension: "start.png" -> "start-fr.png".
  static std::string variantName(const std::string& name, const std::string& variant);

 private:
  std::filesystem::path dir_;
  /// The files that may serve a name, in the order they are tried; the base file last.
  std::vector<std::string> candidates(const std::string& name) const;

  bool hiRes_;
  std::string variant_;
  AssetProbe probe_;
  std::map<std::string, std::optional<std::filesystem::path>> settled_;  ///< by check()
};

}  // namespace engine
