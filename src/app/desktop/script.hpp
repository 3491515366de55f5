#pragma once
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zorelle {

class HeadlessGame;

/// One command of a headless script.
struct ScriptCommand {
  enum class Kind { Down, Up, Tap, Wait, Shot, Dump, State, Key, KeyDown, KeyUp };
  Kind kind;
  double x = 0, y = 0;
  long long ms = 0;
  std::string file;
  std::string key;
  int line = 0;
};

/// The longest script accepted, in bytes: far beyond any hand-written or generated play-through,
/// and small enough that a script without end (a device, a runaway pipe) stops at once.
inline constexpr std::size_t kScriptLimit = std::size_t{4} << 20;

/// Parses a whole script; on the first bad line, error reads "script:LINE: what is wrong".
std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in, std::string& error);

/// Reads and parses the script named on the command line ("-": stdin). Any failure to read it
/// (no name, a folder, a read error, over kScriptLimit) or a bad line gives one line in error.
std::optional<std::vector<ScriptCommand>> loadScript(const std::string& name, std::istream& stdin_,
                                                     std::string& error);

/// Runs commands one after the other; dump and state lines go to out. A command that quits
/// the game (Esc outside a dialog) ends the run there, as closing the window would. Returns
/// false (with error set) if a command could not be carried out, such as a shot that cannot
/// be written.
bool runScript(HeadlessGame& game, const std::vector<ScriptCommand>& commands, std::ostream& out,
               std::string& error);

}  // namespace zorelle
