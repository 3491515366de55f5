#pragma once
#include "engine/storage/box.hpp"

namespace engine::web {

/// Boxes in the browser's localStorage, one key a box ("zorelle-trivia/skips"), holding the
/// same JSON text as the desktop's files. A write replaces the value in one step. The page
/// tells the game of a press only while it holds the tabs' lock on the boxes, with its copy of
/// localStorage brought up to what the last tab wrote (page/shared_boxes.js), so no call here
/// needs a hold of its own.
class LocalBoxes : public BoxMedium {
 public:
  bool ready(std::string& why) override;
  BoxRead read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text, std::string& why) override;
  std::string span() const override { return "this visit"; }
  std::string leftAlone() const override { return "what it holds is left as it is"; }

  static std::string keyOf(const std::string& name) { return "zorelle-trivia/" + name; }
};

}  // namespace engine::web
