#include "engine/backend/sdl/url_opener.hpp"

#include <ostream>

#include "engine/backend/sdl/process.hpp"

namespace engine::sdl {

void SystemUrlOpener::open(const std::string& url) {
  // Found on absolute folders only: a relative or empty PATH entry names the current folder,
  // and a game never runs programs from there.
  const auto program = findProgram("xdg-open", searchPath_);
  if (!program.empty() && startDetached(program, {url}, searchPath_)) return;
  if (said_) return;
  said_ = true;
  const auto colon = url.find(':');
  diagnostics_ << "zorelle: cannot open " << url.substr(0, colon) << ": links: "
               << (program.empty() ? "no xdg-open in an absolute folder of PATH"
                                   : program.string() + " cannot be run")
               << "; the game plays on\n";
}

}  // namespace engine::sdl
