#include "engine/storage/box.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/storage/file_boxes.hpp"

namespace engine {

BoxRead BoxRead::unreadable(std::string why) {
  BoxRead r;
  r.error = std::move(why);
  return r;
}

BoxStore::BoxStore(std::filesystem::path dir, Console& console)
    : owned_(std::make_unique<FileBoxes>(std::move(dir))), medium_(*owned_), console_(console) {
  if (std::string why; !medium_.ready(why)) reportOnce(why);
}

BoxStore::BoxStore(BoxMedium& medium, Console& console) : medium_(medium), console_(console) {
  if (std::string why; !medium_.ready(why)) reportOnce(why);
}

BoxStore::~BoxStore() = default;

void BoxStore::reportOnce(const std::string& what) {
  if (reported_) return;
  reported_ = true;
  console_.warn("storage: " + what + "; lifeline counts are kept for this run only");
}

std::shared_ptr<Box> BoxStore::open(const std::string& name) {
  auto box = std::shared_ptr<Box>(new Box(*this, name));
  const auto read = medium_.read(name);
  if (!read.error.empty()) {
    // Unreadable is not absent: what is there may be the player's, so it is never replaced.
    box->keepStored_ = true;
    console_.warn("storage: " + read.error +
                  "; the file is left as it is and this count is kept for this run only");
    return box;
  }
  const auto& text = read.text;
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
  if (keepStored_) return false;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values_) j[key] = value;
  std::string why;
  if (store_.medium_.write(name_, j.dump() + "\n", why)) return true;
  store_.reportOnce(why);
  return false;
}

}  // namespace engine
