#include "engine/core/small_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

SmallFile failed(SmallFile::Status status, std::string why) {
  SmallFile f;
  f.status = status;
  f.why = std::move(why);
  return f;
}

/// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const Fd f{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) {
    const int err = errno;
    const auto status = err == ENOENT || err == ENOTDIR ? SmallFile::Status::Missing
                                                        : SmallFile::Status::Unreadable;
    return failed(status, std::strerror(err));
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return failed(SmallFile::Status::Unreadable, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return failed(SmallFile::Status::Unreadable, "not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    return failed(SmallFile::Status::TooLarge, tooLarge);
  }
  SmallFile out;
  out.status = SmallFile::Status::Read;
  // One byte more than allowed tells a file that grew since fstat from one that fits.
  out.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t done = 0;
  while (true) {
    if (done == out.bytes.size()) {
      if (done > maxBytes) return failed(SmallFile::Status::TooLarge, tooLarge);
      out.bytes.resize(std::min<std::uintmax_t>(maxBytes + 1, 2 * done + 1));
    }
    const auto n = ::read(f.fd, out.bytes.data() + done, out.bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(SmallFile::Status::Unreadable, std::strerror(errno));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > maxBytes) return failed(SmallFile::Status::TooLarge, tooLarge);
  out.bytes.resize(done);
  return out;
}

}  // namespace engine
