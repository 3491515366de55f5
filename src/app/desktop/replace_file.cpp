#include "app/desktop/replace_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace zorelle {

namespace fs = std::filesystem;

namespace {

/// Writes everything to fd and closes it; false (errno set) if any of it failed.
bool writeAndClose(int fd, std::span<const unsigned char> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int saved = n == 0 ? ENOSPC : errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // A full disk may show only when the file is closed.
  return ::close(fd) == 0;
}

}  // namespace

bool replaceFile(const fs::path& file, std::span<const unsigned char> bytes, std::string& reason) {
  const auto fail = [&] {
    reason = std::strerror(errno);
    return false;
  };
  std::error_code ec;
  const auto st = fs::status(file, ec);
  if (fs::exists(st) && !fs::is_regular_file(st)) {
    // Not a file to replace (a device, a pipe, a folder): write to it as it is.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 || !writeAndClose(fd, bytes)) return fail();
    return true;
  }
  // Through a link, replace the file it names rather than the link itself.
  fs::path target = fs::is_symlink(file, ec) ? fs::canonical(file, ec) : file;
  if (ec || target.empty()) target = file;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device random;
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    temp = dir / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                  std::to_string(random()));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail();
  if (!writeAndClose(fd, bytes) || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail();
  }
  return true;
}

}  // namespace zorelle
