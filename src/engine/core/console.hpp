#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

/// Where diagnostic lines go. Game lines always print; trace lines (platform events)
/// print only when tracing is on. A listener sees every line that printed.
class Console {
 public:
  explicit Console(std::ostream* out, std::function<void(std::string_view)> l = {})
      : listener(std::move(l)), out_(out) {}

  void setTracing(bool on) { tracing_ = on; }
  bool tracing() const { return tracing_; }

  /// A line of the game's own (counts at start-up, level, "buy now").
  void line(std::string_view text);
  /// A platform event, printed as "trace: " + text when tracing.
  void trace(std::string_view text);
  /// A diagnostic about the platform itself (storage trouble and the like), on stderr.
  void warn(std::string_view text);

  std::function<void(std::string_view)> listener;

 private:
  void emit(std::string_view text);
  std::ostream* out_;
  bool tracing_ = false;
};

/// JSON-quotes a string for trace and dump lines.
std::string quoted(std::string_view s);

}  // namespace engine
