#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::sdl {

/// The folder the running program lies in; empty if SDL cannot tell.
std::filesystem::path programFolder();

/// The player's own data folder for an organisation and an application, by the XDG rule:
/// under $XDG_DATA_HOME where that is an absolute path (a relative one is ignored), else under
/// $HOME/.local/share. Empty, with why, when HOME is not an absolute path either. The
/// variables' values are passed in (null: not set); nothing is made on disk.
std::filesystem::path dataFolder(std::string_view org, std::string_view app,
                                 const char* xdgDataHome, const char* home, std::string& why);

}  // namespace engine::sdl
