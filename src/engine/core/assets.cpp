/*
 * Maps asset names to files and remembers the verdict on each. `check()` fills `settled_`, which
 * `resolve()` and `usable()` consult first; a name not yet checked is resolved by existence alone
 * and counts as usable. File access goes through the probe, whose unset functions fall back to the
 * disk.
 */
#include "engine/core/assets.hpp"

#include "engine/core/asset_check.hpp"

namespace engine {

// A name without a dot gets the suffix at its end: "title" becomes "title@2x".
std::string AssetPaths::hiResName(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return name + "@2x";
  return name.substr(0, dot) + "@2x" + name.substr(dot);
}

bool AssetProbe::has(const std::filesystem::path& file) const {
  std::error_code ec;
  // The error_code overload makes a failed lookup count as absent instead of throwing.
  return exists ? exists(file) : std::filesystem::exists(file, ec);
}

std::string AssetProbe::problemOf(const std::filesystem::path& file) const {
  return problem ? problem(file) : assetProblem(file);
}

SmallFile AssetProbe::readSmall(const std::filesystem::path& file, std::uintmax_t maxBytes) const {
  return read ? read(file, maxBytes) : readSmallFile(file, maxBytes);
}

std::filesystem::path AssetPaths::resolve(const std::string& name) const {
  // A name settled without a usable file still resolves to its base path, so callers should ask
  // `usable()` first.
  if (auto it = settled_.find(name); it != settled_.end()) return it->second.value_or(dir_ / name);
  if (hiRes_) {
    auto hi = dir_ / hiResName(name);
    if (probe_.has(hi)) return hi;
  }
  return dir_ / name;
}

bool AssetPaths::usable(const std::string& name) const {
  const auto it = settled_.find(name);
  return it == settled_.end() || it->second.has_value();
}

std::vector<std::string> AssetPaths::check(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const auto& name : names) {
    std::optional<std::filesystem::path> chosen;
    if (hiRes_) {
      const auto hi = dir_ / hiResName(name);
      if (probe_.has(hi)) {
        if (const auto why = probe_.problemOf(hi); why.empty()) {
          chosen = hi;
        } else {
          lines.push_back("assets: " + hi.string() + ": " + why + "; " + name + " serves instead");
        }
      }
    }
    // Reached when hi-res is off, or the "@2x" file is absent or broken. A missing base file is
    // reported here, since its problem text is not empty.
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
    // Stored even when empty: an empty entry marks the name unusable, while no entry means
    // unchecked.
    settled_[name] = chosen;
  }
  return lines;
}

}  // namespace engine
