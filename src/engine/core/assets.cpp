/*
 * Turns an asset name into an ordered list of possible files and picks the one that serves.
 * check() judges the files and records its choice by name; resolve() and usable() answer from that
 * record first. For a name not yet checked, resolve() goes by existence alone. The probe's own
 * functions stand in for the disk wherever they are set.
 */
#include "engine/core/assets.hpp"

#include "engine/core/asset_check.hpp"

namespace engine {

std::string AssetPaths::hiResName(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return name + "@2x";
  return name.substr(0, dot) + "@2x" + name.substr(dot);
}

std::string AssetPaths::variantName(const std::string& name, const std::string& variant) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return name + "-" + variant;
  return name.substr(0, dot) + "-" + variant + name.substr(dot);
}

bool AssetProbe::has(const std::filesystem::path& file) const {
  std::error_code ec;
  // With an error code passed, a failed lookup counts as absent and does not throw.
  return exists ? exists(file) : std::filesystem::exists(file, ec);
}

std::string AssetProbe::problemOf(const std::filesystem::path& file) const {
  return problem ? problem(file) : assetProblem(file);
}

SmallFile AssetProbe::readSmall(const std::filesystem::path& file, std::uintmax_t maxBytes) const {
  return read ? read(file, maxBytes) : readSmallFile(file, maxBytes);
}

std::vector<std::string> AssetPaths::candidates(const std::string& name) const {
  std::vector<std::string> out;
  for (const auto& n : variant_.empty()
                           ? std::vector<std::string>{name}
                           : std::vector<std::string>{variantName(name, variant_), name}) {
    if (hiRes_) out.push_back(hiResName(n));
    out.push_back(n);
  }
  return out;
}

std::filesystem::path AssetPaths::resolve(const std::string& name) const {
  // A name settled without a usable file still gets its base path, so callers ask usable() first.
  if (auto it = settled_.find(name); it != settled_.end()) return it->second.value_or(dir_ / name);
  const auto all = candidates(name);
  // The base file, last in the list, is returned without being looked for.
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (probe_.has(dir_ / all[i])) return dir_ / all[i];
  }
  return dir_ / name;
}

bool AssetPaths::usable(const std::string& name) const {
  const auto it = settled_.find(name);
  // A name check() has not seen counts as usable.
  return it == settled_.end() || it->second.has_value();
}

std::vector<std::string> AssetPaths::check(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const auto& name : names) {
    std::optional<std::filesystem::path> chosen;
    const auto all = candidates(name);
    for (std::size_t i = 0; !chosen && i + 1 < all.size(); ++i) {
      const auto file = dir_ / all[i];
      if (!probe_.has(file)) continue;
      if (const auto why = probe_.problemOf(file); why.empty()) {
        chosen = file;
      } else {
        // Name the file that will be tried next: the language's base copy before the English.
        auto next = i + 1;
        while (next + 1 < all.size() && !probe_.has(dir_ / all[next])) ++next;
        // The search for next stops at the base file at the latest. If the file named here proves
        // broken too, it gets a line of its own.
        lines.push_back("assets: " + file.string() + ": " + why + "; " + all[next] +
                        " serves instead");
      }
    }
    if (!chosen) {
      const auto base = dir_ / name;
      if (const auto why = probe_.problemOf(base); why.empty()) {
        chosen = base;
      } else {
        const bool sound = base.extension() == ".mp3";
        lines.push_back("assets: " + base.string() + ": " + why +
                        (sound ? "; not played" : "; drawn as a placeholder"));
      }
    }
    // An empty choice is stored too: that is what makes usable() false.
    settled_[name] = chosen;
  }
  return lines;
}

}  // namespace engine
