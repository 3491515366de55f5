/*
 * Sends diagnostic lines to the print function, standard error and an optional listener. Game
 * lines and traced events share `emit()`, while warnings bypass the print function.
 */
#include "engine/core/console.hpp"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

void writeLine(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
}

}  // namespace

void Console::emit(std::string_view text) {
  if (print_) print_(text);
  if (listener) listener(text);
}

void Console::line(std::string_view text) {
  emit(text);
}

void Console::trace(std::string_view text) {
  // A listener receives trace lines even while tracing is off; this skips building the string when
  // nobody would get it.
  if (!tracing_ && !listener) return;
  std::string full = "trace: ";
  full += text;
  if (tracing_) {
    emit(full);
  } else {
    listener(full);
  }
}

void Console::warn(std::string_view text) {
  writeLine(stderr, text);
  if (listener) listener(text);
}

Console::Lines printTo(std::FILE* stream) {
  return [stream](std::string_view text) {
    writeLine(stream, text);
    std::fflush(stream);
  };
}

std::string quoted(std::string_view s) {
  // Invalid UTF-8 is replaced, since the default handler would throw.
  return nlohmann::json(std::string(s))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
