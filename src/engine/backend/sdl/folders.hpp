#pragma once
#include <filesystem>

namespace engine::sdl {

/// The folder the running program lies in; empty if SDL cannot tell.
std::filesystem::path programFolder();
/// The player's own data folder for an organisation and an application (made if missing, under
/// $XDG_DATA_HOME or ~/.local/share); empty if SDL cannot give one.
std::filesystem::path dataFolder(const char* org, const char* app);

}  // namespace engine::sdl
