#include "engine/storage/box.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

/// Reads a whole small file, or nothing if it is missing, unreadable or too large.
std::optional<std::string> readSmallFile(const std::filesystem::path& p) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(p, ec);
  if (ec || size > BoxStore::kMaxFileSize) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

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

BoxStore::BoxStore(std::filesystem::path dir, Console& console)
    : dir_(std::move(dir)), console_(console) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) reportOnce("cannot create " + dir_.string() + ": " + ec.message());
}

std::filesystem::path BoxStore::fileOf(const std::string& name) const {
  return dir_ / (name + ".json");
}

void BoxStore::reportOnce(const std::string& what) {
  if (reported_) return;
  reported_ = true;
  console_.warn("storage: " + what + "; lifeline counts are kept for this run only");
}

std::shared_ptr<Box> BoxStore::open(const std::string& name) {
  auto box = std::shared_ptr<Box>(new Box(*this, name));
  const auto text = readSmallFile(fileOf(name));
  if (!text) return box;
  // Anything but a JSON object of whole numbers is not a box of ours: treat it as empty.
  const auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) return box;
  for (const auto& [key, value] : j.items()) {
    // Unsigned values above the signed range would wrap round; they are not ours either.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) continue;
    if (value.is_number_integer()) box->values_[key] = value.get<std::int64_t>();
  }
  return box;
}

Box::Box(BoxStore& store, std::string name) : store_(store), name_(std::move(name)) {}

std::optional<std::int64_t> Box::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Box::set(const std::string& key, std::int64_t value) {
  values_[key] = value;
}

bool Box::save() {
  for (const auto& [key, value] : values_) {
    store_.console_.trace("store " + name_ + " " + key + " " + std::to_string(value));
  }
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values_) j[key] = value;
  const std::string data = j.dump() + "\n";

  const auto target = store_.fileOf(name_);
  auto tmp = target;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    store_.reportOnce("cannot write " + tmp.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  if (!written || ::rename(tmp.c_str(), target.c_str()) != 0) {
    store_.reportOnce("cannot save " + target.string() + ": " +
                      std::strerror(written ? errno : err));
    ::unlink(tmp.c_str());
    return false;
  }
  syncDir(store_.dir_);
  return true;
}

}  // namespace engine
