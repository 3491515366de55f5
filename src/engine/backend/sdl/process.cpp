#include "engine/backend/sdl/process.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace engine::sdl {

std::filesystem::path findProgram(std::string_view name, std::string_view searchPath) {
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const std::string_view dir = searchPath.substr(0, colon);
    searchPath =
        colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
    // Empty and relative entries name the current folder; a game never runs programs from there.
    if (dir.empty() || dir.front() != '/') continue;
    const auto candidate = std::filesystem::path(dir) / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

namespace {

/// A file descriptor closed with its owner.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace

bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& args) {
  // Everything the children need is made before forking: after fork() only async-signal-safe
  // calls are allowed, since the game has other threads (audio).
  std::vector<char*> argv;
  std::string prog = program.string();
  argv.push_back(prog.data());
  std::vector<std::string> copies(args);
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The pipe closes on a successful exec; a failed one writes its errno into it.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  Fd readEnd(fds[0]), writeEnd(fds[1]);

  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The middle child exits at once, so the program is adopted by init and never becomes a
    // zombie of the game's.
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);  // the game's own files stay the game's
      execv(argv[0], argv.data());
      const int err = errno;
      [[maybe_unused]] const auto n = write(fds[1], &err, sizeof err);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  writeEnd.reset();
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(readEnd.get(), &err, sizeof err)) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

}  // namespace engine::sdl
