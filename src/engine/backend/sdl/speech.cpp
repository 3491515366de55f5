/*
 * Messages and focused button names pass through one gate, which drops them while speech is off or
 * no server answers. The connection opens when speech is turned on and stays until destruction; a
 * first failure is final, so later calls return at once.
 */
#include "engine/backend/sdl/speech.hpp"

#include <libspeechd.h>

#include <cstdlib>
#include <ostream>

namespace engine::sdl {

struct Speech::Connection {
  explicit Connection(SPDConnection* c) : spd(c) {}
  ~Connection() { spd_close(spd); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  SPDConnection* spd;
};

Speech::Speech(std::ostream& err) : err_(err) {}
// Defined here because unique_ptr can only delete Connection where the type is complete.
Speech::~Speech() = default;

bool Speech::connect() {
  if (connection_) return true;
  if (failed_) return false;
  char* error = nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&error);
  if (address) {
    std::free(error);
    error = nullptr;
    // No autospawn: a game does not start system services behind the player's back.
    if (auto* c = spd_open2("zorelle", "main", nullptr, SPD_MODE_SINGLE, address, 0, &error))
      connection_ = std::make_unique<Connection>(c);
    SPDConnectionAddress__free(address);
  }
  if (!connection_) {
    failed_ = true;
    err_ << "speech: no speech server (" << (error ? error : "unknown reason")
         << "); the game plays on without speech\n";
  }
  // Freed only now, since the message above may print it; freeing null is harmless.
  std::free(error);
  return connection_ != nullptr;
}

void Speech::speaking(bool on) {
  on_ = on;
  if (on) {
    connect();
  } else if (connection_) {
    // Silences speech at once but keeps the connection, so turning speech on again reuses it.
    spd_cancel(connection_->spd);
  }
}

void Speech::speak(std::string_view text, bool interrupt) {
  if (!on_ || text.empty() || !connect()) return;
  if (interrupt) spd_cancel(connection_->spd);
  // A string_view need not end in a null, which spd_say relies on.
  const std::string line(text);
  spd_say(connection_->spd, SPD_TEXT, line.c_str());
}

void Speech::say(std::string_view message) {
  speak(message, true);
}

void Speech::focused(const AccessNode& button, bool byKey) {
  speak(button.name, byKey);
}

}  // namespace engine::sdl
