#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

/// The first executable file of this name in a PATH-style list of folders, or an empty path.
std::filesystem::path findProgram(std::string_view name, std::string_view searchPath);

/// Starts a program with these arguments, without a shell and detached from the game (it is
/// never waited for and leaves no zombie). True once it runs; false if it could not be started.
bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace engine::sdl
