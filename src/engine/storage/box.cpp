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
    : BoxStore(std::make_unique<FileBoxes>(std::move(dir)), console) {}

BoxStore::BoxStore(BoxMedium& medium, Console& console) : medium_(medium), console_(console) {
  checkReady();
}

BoxStore::BoxStore(std::unique_ptr<BoxMedium> owned, Console& console)
    : owned_(std::move(owned)), medium_(*owned_), console_(console) {
  checkReady();
}

BoxStore::~BoxStore() = default;

void BoxStore::checkReady() {
  std::string why;
  if (medium_.ready(why)) return;
  // One line covers every box: each read and save that follows fails for the same reason.
  usable_ = false;
  report("ready",
         "storage: " + why + "; the counts and settings are kept for " + medium_.span() + " only");
}

void BoxStore::report(const std::string& key, const std::string& line) {
  if (medium_.firstReport(key)) console_.warn(line);
}

std::shared_ptr<Box> BoxStore::open(const std::string& name, std::string what) {
  auto box = std::shared_ptr<Box>(new Box(*this, name, std::move(what)));
  fill(*box);
  return box;
}

void BoxStore::fill(Box& box) {
  box.values_.clear();
  const auto read = medium_.read(box.name_);
  if (!read.error.empty()) {
    // Unreadable is not absent: what is there may be the player's, so it is never replaced.
    box.keepStored_ = true;
    if (usable_) {
      report("read " + box.name_, "storage: " + read.error + "; " + medium_.leftAlone() + " and " +
                                      box.what_ + " is kept for " + medium_.span() + " only");
    }
    return;
  }
  const auto& text = read.text;
  if (!text) return;
  // Anything but a JSON object of whole numbers is not a box of ours: treat it as empty.
  const auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) return;
  for (const auto& [key, value] : j.items()) {
    // Unsigned values above the signed range would wrap round; they are not ours either.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) continue;
    if (value.is_number_integer()) box.values_[key] = value.get<std::int64_t>();
  }
}

Box::Box(BoxStore& store, std::string name, std::string what)
    : store_(store), name_(std::move(name)), what_(std::move(what)) {}

std::optional<std::int64_t> Box::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Box::set(const std::string& key, std::int64_t value) {
  values_[key] = value;
}

void Box::reload() {
  if (!keepStored_) store_.fill(*this);
}

bool Box::update(const std::function<bool(Box&)>& change) {
  // Held from the read to the rename: another game on the same boxes waits for it, so neither
  // saves over a change it has not seen.
  const auto hold = store_.medium_.hold();
  reload();
  return !change(*this) || save();
}

bool Box::save() {
  bool stored = false;
  std::string why;
  if (!keepStored_) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : values_) j[key] = value;
    stored = store_.medium_.write(name_, j.dump() + "\n", why);
  }
  for (const auto& [key, value] : values_) {
    store_.console_.trace((stored ? "store " : "store-failed ") + name_ + " " + key + " " +
                          std::to_string(value));
  }
  // A box left alone was named when it was opened, and a medium that was never usable at start.
  if (!stored && !keepStored_ && store_.usable_) {
    store_.report("save " + name_, "storage: " + why + "; " + what_ + " is kept for " +
                                       store_.medium_.span() + " only");
  }
  return stored;
}

}  // namespace engine
