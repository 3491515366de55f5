#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdl {

/// The first executable file of this name in a PATH-style list of folders, or an empty path.
std::filesystem::path findProgram(std::string_view name, std::string_view searchPath);

/// Only the absolute folders of a PATH-style list, in order ("/usr/bin:/bin" if none is).
std::string absoluteFolders(std::string_view searchPath);

/// Starts a program with these arguments, without a shell and detached from the game (it is
/// never waited for and leaves no zombie). True once it runs; false if it could not be started.
/// Every program the game starts gets the game's environment with PATH set to the absolute
/// folders of searchPath only, so that what it starts in turn is never found in the current
/// folder either.
bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::string_view searchPath);

/// A program started without a shell whose end the game notices without waiting for it: the
/// event loop asks now and then. One the game no longer watches when it ends is left to run on.
class Child {
 public:
  /// Starts the program; none if it could not be started (not found, exec refused).
  static std::optional<Child> start(const std::filesystem::path& program,
                                    const std::vector<std::string>& args,
                                    std::string_view searchPath);
  Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
  Child& operator=(Child&& other) noexcept {
    std::swap(pid_, other.pid_);
    return *this;
  }
  Child(const Child&) = delete;
  ~Child();

  /// How it ended once it has (its exit status, or 128 + the signal that ended it); none while
  /// it still runs. Never blocks.
  std::optional<int> ended();

 private:
  explicit Child(pid_t pid) : pid_(pid) {}
  pid_t pid_;
};

}  // namespace engine::sdl
