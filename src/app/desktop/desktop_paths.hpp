#pragma once
#include <filesystem>
#include <string>

namespace zorelle {

/// The language of the desktop's messages: LC_ALL, LC_MESSAGES or LANG, the first one set
/// ("fr_FR.UTF-8" gives "fr"); empty where that names none ("C", "POSIX").
std::string systemLanguage();

/// The assets folder: $ZORELLE_ASSETS, beside the program, where it is installed, or the
/// source tree it was built from.
std::filesystem::path findAssets();
/// The default folder for the lifeline boxes (the player's per-app data folder, by the XDG
/// rule); empty, with why, when the environment names none.
std::filesystem::path defaultDataDir(std::string& why);

}  // namespace zorelle
