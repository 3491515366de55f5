#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorelle {

/// The command line: zorelle [--size WxH] [--data-dir DIR] [--headless] [--script FILE]
/// [--seed N] [--trace] [--assets DIR] [--quit-after-frames N] [--high-contrast]
/// [--no-high-contrast] [--reduced-motion] [--speak] [--no-speak] [--lang LL]
struct Options {
  int width = 0, height = 0;  ///< 0: the default for the mode
  std::string dataDir;
  bool headless = false;
  std::optional<std::string> script;  ///< given, even as an empty name
  std::optional<std::uint64_t> seed;
  bool trace = false;
  std::string assets;
  /// In a window: quit once this many frames have been presented (0: never).
  int quitAfterFrames = 0;
  bool help = false;
  /// High contrast or the standard colours, remembered for later runs; none: as remembered.
  std::optional<bool> highContrast;
  /// Things appear in place instead of flying, turning or growing (this run).
  bool reducedMotion = false;
  /// Speech on or off, remembered for later runs; none: as remembered.
  std::optional<bool> speak;
  /// The language asked for ("fr"), remembered for later runs; none: as remembered, else the
  /// system's.
  std::optional<std::string> language;
};

/// Parses arguments (without the program name); on a mistake, error says what is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// One option as `--help` and the manual page describe it: both are made from kOptionHelp, so
/// that neither can leave an option out.
struct OptionHelp {
  const char* names;   ///< as typed, comma-separated where two go together
  const char* value;   ///< the value's name, or empty
  const char* brief;   ///< one line, for --help
  const char* detail;  ///< what the manual page adds, or empty
};
extern const std::vector<OptionHelp> kOptionHelp;

/// What --help prints (and a bad command line after its error).
std::string usage();

}  // namespace zorelle
