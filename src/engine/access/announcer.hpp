#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/access/presenter.hpp"
#include "engine/core/console.hpp"

namespace engine {

/// What a message is to a player who listens.
enum class Said {
  Outcome,  ///< what a press did, or what became ready
  Opening,  ///< the name of a screen or dialog as it opens
};

/// Takes the game's spoken messages (a screen becoming current, an answer's outcome, a
/// lifeline's effect) and hands each to the backend, traced as `say "TEXT"`. Messages are
/// grouped by press: the messages said from the start of one press to the start of the next
/// belong together, and a message already said in that time is not said again, so nothing of
/// one press is said twice (a screen laid out afresh after a rotation says nothing new), while
/// a dialog opened again by a later press is said again in full.
class Announcer {
 public:
  Announcer(Console& console, AccessPresenter* presenter)
      : console_(console), presenter_(presenter) {}

  void say(std::string_view message, Said kind = Said::Outcome);
  /// A press began (a touch or a key reached a button): what was said before is stale.
  void pressBegan();
  /// The last message said, if any.
  const std::string& last() const { return last_; }

 private:
  Console& console_;
  AccessPresenter* presenter_;
  std::string last_;
  std::vector<std::string> thisPress_;
};

}  // namespace engine
