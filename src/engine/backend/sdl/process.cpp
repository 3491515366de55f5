#include "engine/backend/sdl/process.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace engine::sdl {

namespace {

/// The absolute entries of a PATH-style list, in order: empty and relative entries name the
/// current folder, and a game never runs programs from there.
std::vector<std::string_view> absoluteEntries(std::string_view searchPath) {
  std::vector<std::string_view> out;
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const std::string_view dir = searchPath.substr(0, colon);
    searchPath =
        colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
    if (!dir.empty() && dir.front() == '/') out.push_back(dir);
  }
  return out;
}

}  // namespace

std::filesystem::path findProgram(std::string_view name, std::string_view searchPath) {
  for (const auto dir : absoluteEntries(searchPath)) {
    const auto candidate = std::filesystem::path(dir) / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

std::string absoluteFolders(std::string_view searchPath) {
  std::string out;
  for (const auto dir : absoluteEntries(searchPath)) {
    if (!out.empty()) out += ':';
    out += dir;
  }
  return out.empty() ? "/usr/bin:/bin" : out;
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

/// The argument vector of an exec, made before forking: after fork() only async-signal-safe
/// calls are allowed, since the game has other threads (audio).
struct ArgVector {
  ArgVector(const std::filesystem::path& program, const std::vector<std::string>& args,
            std::string_view searchPath)
      : strings(args) {
    strings.insert(strings.begin(), program.string());
    for (auto& a : strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The game's environment, with a PATH of absolute folders only.
    for (char** e = environ; *e; ++e) {
      if (std::string_view(*e).starts_with("PATH=")) continue;
      environment.emplace_back(*e);
    }
    environment.push_back("PATH=" + absoluteFolders(searchPath));
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
  std::vector<std::string> strings;
  std::vector<char*> argv;
  std::vector<std::string> environment;
  std::vector<char*> envp;
};

/// In a child: runs the program, or reports exec's errno into the pipe and exits.
[[noreturn]] void execOrReport(const ArgVector& a, int reportFd) {
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);  // the game's own files stay the game's
  execve(a.argv[0], a.argv.data(), a.envp.data());
  const int err = errno;
  [[maybe_unused]] const auto n = write(reportFd, &err, sizeof err);
  _exit(127);
}

/// Whether the exec reported nothing into the pipe, that is, it succeeded (the pipe closed).
bool execSucceeded(Fd& readEnd) {
  int err = 0;
  ssize_t n;
  while ((n = read(readEnd.get(), &err, sizeof err)) < 0 && errno == EINTR) {
  }
  return n == 0;
}

pid_t waitFor(pid_t pid, int& status, int options) {
  pid_t got;
  while ((got = waitpid(pid, &status, options)) < 0 && errno == EINTR) {
  }
  return got;
}

}  // namespace

bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::string_view searchPath) {
  const ArgVector a(program, args, searchPath);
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
    if (grandchild == 0) execOrReport(a, fds[1]);
    _exit(grandchild < 0 ? 1 : 0);
  }
  writeEnd.reset();
  int status = 0;
  waitFor(child, status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && execSucceeded(readEnd);
}

std::optional<Child> Child::start(const std::filesystem::path& program,
                                  const std::vector<std::string>& args,
                                  std::string_view searchPath) {
  const ArgVector a(program, args, searchPath);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  Fd readEnd(fds[0]), writeEnd(fds[1]);
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) execOrReport(a, fds[1]);
  writeEnd.reset();
  if (!execSucceeded(readEnd)) {
    int status = 0;
    waitFor(pid, status, 0);  // it is exiting already
    return std::nullopt;
  }
  return Child(pid);
}

std::optional<int> Child::ended() {
  if (pid_ < 0) return std::nullopt;
  int status = 0;
  if (waitFor(pid_, status, WNOHANG) != pid_) return std::nullopt;
  pid_ = -1;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

Child::~Child() {
  // One that has ended is reaped; one still running is left to run (init adopts it once the
  // game has ended).
  if (pid_ >= 0) ended();
}

}  // namespace engine::sdl
