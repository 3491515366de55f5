#pragma once
#include <string>
#include <string_view>

#include "engine/access/presenter.hpp"
#include "engine/core/console.hpp"

namespace engine {

/// Takes the game's spoken messages (a screen becoming current, an answer's outcome, a
/// lifeline's effect) and hands each to the backend, traced as `say "TEXT"`. A message equal to
/// the one before it is dropped, so nothing is said twice back to back.
class Announcer {
 public:
  Announcer(Console& console, AccessPresenter* presenter)
      : console_(console), presenter_(presenter) {}

  void say(std::string_view message);
  /// The last message said, if any.
  const std::string& last() const { return last_; }

 private:
  Console& console_;
  AccessPresenter* presenter_;
  std::string last_;
};

}  // namespace engine
