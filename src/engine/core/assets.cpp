#include "engine/core/assets.hpp"

namespace engine {

std::string AssetPaths::hiResName(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return name + "@2x";
  return name.substr(0, dot) + "@2x" + name.substr(dot);
}

std::filesystem::path AssetPaths::resolve(const std::string& name) const {
  if (hiRes_) {
    auto hi = dir_ / hiResName(name);
    std::error_code ec;
    if (exists_ ? exists_(hi) : std::filesystem::exists(hi, ec)) return hi;
  }
  return dir_ / name;
}

}  // namespace engine
