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

BoxStore::~BoxStore() {
  if (catchUp(kFinishWaitMillis)) return;
  std::string names;
  for (const auto& b : waiting_) names += (names.empty() ? "" : ", ") + b->name_;
  report("held", "storage: another program keeps " + medium_.where() + " locked; what changed of " +
                     names + " since it took the lock is not stored");
}

std::unique_ptr<BoxMedium::Hold> BoxStore::holdFor(int waitMillis, bool& busy) {
  busy = false;
  if (!usable_) return nullptr;
  return medium_.hold(waitMillis, busy);
}

bool BoxStore::catchUp(int waitMillis) {
  if (waiting_.empty()) return true;
  bool busy = false;
  const auto hold = holdFor(waitMillis, busy);
  if (busy) return false;
  makeWaiting();
  return true;
}

void BoxStore::makeWaiting() {
  // Each box's changes are made again on what is stored now, in the order they were made.
  auto boxes = std::move(waiting_);
  waiting_.clear();
  for (const auto& box : boxes) {
    const auto changes = std::move(box->waiting_);
    box->waiting_.clear();
    box->reload();
    bool store = false;
    for (const auto& change : changes) store = change(*box) || store;
    if (store) box->write();
  }
}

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

std::vector<std::string> Box::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

void Box::set(const std::string& key, std::int64_t value) {
  values_[key] = value;
}

void Box::reload() {
  if (!keepStored_) store_.fill(*this);
}

bool Box::update(const std::function<bool(Box&)>& change, Change replay) {
  // Held from the read to the rename: another game on the same boxes waits for it, so neither
  // saves over a change it has not seen.
  bool busy = false;
  // Changes that wait already say someone keeps the hold: this one joins them at once.
  const auto hold = store_.holdFor(store_.waiting_.empty() ? BoxStore::kBriefWaitMillis : 0, busy);
  if (busy) {
    // Someone keeps the hold: the game goes on with the change in memory, and it is made on
    // what is stored once the hold is free. Nothing is written without it.
    change(*this);
    if (keepStored_) return true;
    waiting_.push_back(replay ? std::move(replay) : Change(change));
    if (waiting_.size() == 1) store_.waiting_.push_back(shared_from_this());
    if (store_.waiting_.size() == 1 && waiting_.size() == 1 && store_.onWaiting) store_.onWaiting();
    return true;
  }
  store_.makeWaiting();
  reload();
  return !change(*this) || write();
}

bool Box::save() {
  const Change setValues = [values = values_](Box& b) {
    b.values_ = values;
    return true;
  };
  return update(setValues) && !keepStored_;
}

bool Box::write() {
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
