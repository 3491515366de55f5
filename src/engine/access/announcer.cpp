/*
 * Drops empty and repeated messages, then records and traces the rest before passing them to the
 * presenter.
 */
#include "engine/access/announcer.hpp"

#include <algorithm>

namespace engine {

void Announcer::say(std::string_view message, Said kind) {
  if (message.empty()) return;
  if (std::find(thisPress_.begin(), thisPress_.end(), message) != thisPress_.end()) return;
  thisPress_.emplace_back(message);
  last_ = message;
  console_.trace("say " + quoted(message));
  // With no presenter, messages are still deduplicated, traced and kept for last().
  if (!presenter_) return;
  if (kind == Said::Opening) {
    presenter_->opened(message);
  } else {
    presenter_->say(message);
  }
}

void Announcer::pressBegan() {
  thisPress_.clear();
  if (presenter_) presenter_->pressBegan();
}

}  // namespace engine
