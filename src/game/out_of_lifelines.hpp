#pragma once
#include <array>

#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"

namespace zorelle {

/// The answer buttons of a question screen, any of them possibly taken away.
using AnswerButtons = std::array<engine::Ref<engine::ImageButton>, 4>;

/// The out-of-lifelines dialog as the screens see it. The dialog itself lives in
/// dialogs/reward/, above this layer; start-up hands the game one.
class OutOfLifelines {
 public:
  virtual ~OutOfLifelines() = default;
  /// Opens the dialog over the current screen and disables the given answers. At most one
  /// dialog is open at a time: asking again while one is open does nothing.
  virtual void open(const AnswerButtons& answers) = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace zorelle
