#include "engine/storage/file_boxes.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "engine/core/replace_file.hpp"
#include "engine/core/small_file.hpp"

namespace engine {

FileBoxes::FileBoxes(std::filesystem::path dir) : dir_(std::move(dir)) {}

bool FileBoxes::isTemporary(const std::string& fileName) {
  // NAME.<16 hex digits>.tmp of any file the game replaces there (the boxes, the invitation's
  // picture), or NAME.json.tmp as older runs named a box's.
  std::string_view name = fileName;
  if (isReplaceTemporary(fileName, &name)) return true;
  if (name.size() < 4 || name.substr(name.size() - 4) != ".tmp") return false;
  name.remove_suffix(4);
  return name.size() > 5 && name.substr(name.size() - 5) == ".json";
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

namespace {

class FolderLock : public BoxMedium::Hold {
 public:
  explicit FolderLock(int fd) : fd_(fd) {}
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() override { ::close(fd_); }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<BoxMedium::Hold> FileBoxes::hold(int waitMillis, bool& busy) {
  busy = false;
  int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // Someone removed the folder during the run: the boxes go into a new one.
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (fd < 0) return nullptr;  // the write that follows names the trouble
  auto lock = std::make_unique<FolderLock>(fd);
  // A save takes milliseconds; a lock kept longer is someone else's, and the game must not
  // freeze for it: the caller keeps the change until the lock is free.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMillis);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno != EWOULDBLOCK && errno != EINTR) return nullptr;
    if (std::chrono::steady_clock::now() >= deadline) break;
    ::usleep(kHoldPauseMillis * 1000);
  }
  busy = true;
  return nullptr;
}

bool FileBoxes::write(const std::string& name, const std::string& text, std::string& why) {
  const auto target = fileOf(name);
  ReplaceFailure failure;
  if (replaceFile(target, text, failure, {.mode = 0600})) return true;
  // The box is what the player knows of; the temporary file's name tells them nothing.
  why = "cannot save " + target.string() + ": " + failure.reason;
  return false;
}

}  // namespace engine
