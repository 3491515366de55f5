#include "engine/storage/file_boxes.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/small_file.hpp"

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

FileBoxes::FileBoxes(std::filesystem::path dir)
    : dir_(std::move(dir)),
      names_(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())) {}

bool FileBoxes::isTemporary(const std::string& fileName) {
  std::string_view s = fileName;
  const auto cut = [&s](std::string_view end) {
    if (s.size() < end.size() || s.substr(s.size() - end.size()) != end) return false;
    s.remove_suffix(end.size());
    return true;
  };
  if (!cut(".tmp")) return false;
  // NAME.json.<16 hex digits>.tmp, or NAME.json.tmp as older runs named it.
  if (s.size() > 17 && s[s.size() - 17] == '.' &&
      s.substr(s.size() - 16).find_first_not_of("0123456789abcdef") == std::string_view::npos) {
    s.remove_suffix(17);
  }
  return cut(".json") && !s.empty();
}

bool FileBoxes::ready(std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    why = "cannot create " + dir_.string() + ": " + ec.message();
    return false;
  }
  // A run killed between creating its temporary file and renaming it leaves the file behind.
  // Only our own regular files go, and only old ones: a young one may be another game's, saving
  // at this very moment.
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
    std::error_code fileEc;
    if (!isTemporary(e.path().filename().string()) || !e.is_regular_file(fileEc) ||
        e.is_symlink(fileEc)) {
      continue;
    }
    const auto written = e.last_write_time(fileEc);
    if (!fileEc && now - written > std::chrono::seconds(kStaleSeconds)) {
      std::filesystem::remove(e.path(), fileEc);
    }
  }
  return true;
}

std::filesystem::path FileBoxes::fileOf(const std::string& name) const {
  return dir_ / (name + ".json");
}

BoxRead FileBoxes::read(const std::string& name) {
  const auto p = fileOf(name);
  auto f = readSmallFile(p, kMaxSize);
  switch (f.status) {
    case SmallFile::Status::Read:
      return std::move(f.bytes);
    case SmallFile::Status::Unreadable:
      return BoxRead::unreadable("cannot read " + p.string() + ": " + f.why);
    case SmallFile::Status::Missing:
    case SmallFile::Status::TooLarge:  // not a box of ours: it is replaced like any other
      break;
  }
  return std::nullopt;
}

bool FileBoxes::write(const std::string& name, const std::string& text, std::string& why) {
  const auto target = fileOf(name);
  // A name of our own, made afresh: never a file someone planted, never through a link, never
  // the one another game on this folder is writing.
  std::filesystem::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(names_()));
    tmp = target;
    tmp += suffix;
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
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
