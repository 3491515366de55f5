#include "engine/core/console.hpp"

#include <iostream>
#include <nlohmann/json.hpp>

namespace engine {

void Console::emit(std::string_view text) {
  if (out_) *out_ << text << '\n' << std::flush;
  if (listener) listener(text);
}

void Console::line(std::string_view text) {
  emit(text);
}

void Console::trace(std::string_view text) {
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
  std::cerr << text << '\n';
  if (listener) listener(text);
}

std::string quoted(std::string_view s) {
  return nlohmann::json(std::string(s))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
