#include "engine/storage/file_boxes.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

/// Writes all of data to fd; false on any error.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const auto n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool syncDir(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

FileBoxes::FileBoxes(std::filesystem::path dir) : dir_(std::move(dir)) {}

bool FileBoxes::ready(std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) why = "cannot create " + dir_.string() + ": " + ec.message();
  return !ec;
}

std::filesystem::path FileBoxes::fileOf(const std::string& name) const {
  return dir_ / (name + ".json");
}

std::optional<std::string> FileBoxes::read(const std::string& name) {
  const auto p = fileOf(name);
  std::error_code ec;
  const auto size = std::filesystem::file_size(p, ec);
  if (ec || size > kMaxSize) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool FileBoxes::write(const std::string& name, const std::string& text, std::string& why) {
  const auto target = fileOf(name);
  auto tmp = target;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = "cannot write " + tmp.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!written || ::rename(tmp.c_str(), target.c_str()) != 0) {
    why = "cannot save " + target.string() + ": " + std::strerror(written ? errno : err);
    ::unlink(tmp.c_str());
    return false;
  }
  syncDir(dir_);
  return true;
}

}  // namespace engine
