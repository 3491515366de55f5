#pragma once
#include <string>
#include <utility>

#include "engine/storage/box.hpp"

namespace engine {

/// Where boxes cannot be kept at all (no folder for them): every box opens empty and lives in
/// memory for the run; the store says why once.
class NoBoxes : public BoxMedium {
 public:
  explicit NoBoxes(std::string why) : why_(std::move(why)) {}
  bool ready(std::string& why) override {
    why = why_;
    return false;
  }
  BoxRead read(const std::string&) override { return std::nullopt; }
  bool write(const std::string&, const std::string&, std::string& why) override {
    why = why_;
    return false;
  }

 private:
  std::string why_;
};

}  // namespace engine
