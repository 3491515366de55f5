/*
 * Traces and passes on new messages; an empty one leaves last_ alone, so "A", "", "A" is said
 * once.
 */
#include "engine/access/announcer.hpp"

namespace engine {

void Announcer::say(std::string_view message) {
  if (message.empty() || message == last_) return;
  last_ = message;
  console_.trace("say " + quoted(message));
  if (presenter_) presenter_->say(message);
}

}  // namespace engine
