#pragma once
#include <memory>
#include <optional>

#include "engine/storage/box.hpp"

namespace zorelle {

/// An on/off choice of the player's kept between runs in a box of its own, under one key
/// (1 for on; anything else stored there reads as off).
class RememberedFlag {
 public:
  /// what: what the box keeps, for its storage lines ("the sound setting").
  RememberedFlag(const char* box, const char* key, const char* what)
      : box_(box), key_(key), what_(what) {}

  /// Opens the box and returns the choice. A choice asked for (on the command line) holds for
  /// this and later runs: it is stored at once where it differs from the kept one.
  bool load(engine::BoxStore& boxes, std::optional<bool> asked = {});
  bool loaded() const { return static_cast<bool>(store_); }
  /// Stores and saves a new choice at once.
  void store(bool on);

 private:
  const char *box_, *key_, *what_;
  std::shared_ptr<engine::Box> store_;
};

}  // namespace zorelle
