#pragma once
#include <filesystem>

namespace zorelle {

/// The assets folder: $ZORELLE_ASSETS, beside the program, where it is installed, or the
/// source tree it was built from.
std::filesystem::path findAssets();
/// The default folder for the lifeline boxes (the user's per-app data folder).
std::filesystem::path defaultDataDir();

}  // namespace zorelle
