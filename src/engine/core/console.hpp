#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Where diagnostic lines go. Game lines always print; trace lines (platform events)
/// print only when tracing is on. A listener sees every line that printed.
class Console {
 public:
  /// Takes one line at a time, without its newline.
  using Lines = std::function<void(std::string_view)>;

  /// Game and trace lines go to print (nowhere without one), warnings to standard error.
  explicit Console(Lines print, Lines l = {}) : listener(std::move(l)), print_(std::move(print)) {}

  void setTracing(bool on) { tracing_ = on; }
  bool tracing() const { return tracing_; }

  /// A line of the game's own (counts at start-up, level, "buy now").
  void line(std::string_view text);
  /// A platform event, printed as "trace: " + text when tracing.
  void trace(std::string_view text);
  /// A diagnostic about the platform itself (storage trouble and the like), on stderr.
  void warn(std::string_view text);

  Lines listener;

 private:
  void emit(std::string_view text);
  Lines print_;
  bool tracing_ = false;
};

/// Prints each line to a C stream, newline added, flushed at once (so that lines keep their
/// order with other output and reach a pipe while the game runs). No iostreams: the browser's
/// build leaves their code out.
Console::Lines printTo(std::FILE* stream);

/// JSON-quotes a string for trace and dump lines.
std::string quoted(std::string_view s);

}  // namespace engine
