/*
 * Turns the access tree into JSON text for the page and passes spoken messages, the language code
 * and the start of a press on to it. Nothing is kept here between calls.
 */
#include "engine/backend/web/mirror.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/backend/web/js.hpp"

namespace engine::web {

std::string Mirror::describe(const AccessTree& tree) {
  // Made an array from the start, so that an empty tree reads "[]" and not "null".
  auto all = nlohmann::json::array();
  for (const auto& a : tree) {
    all.push_back({{"role", roleName(a.role)},
                   {"name", a.name},
                   {"description", a.description},
                   {"enabled", a.enabled},
                   {"chosen", chosenName(a.chosen)},
                   {"key", a.key},
                   {"parent", a.parent},
                   // The layer only tells screens apart: a number is enough.
                   {"layer", static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(a.layer))},
                   {"left", a.rect.left},
                   {"top", a.rect.top},
                   {"right", a.rect.right},
                   {"bottom", a.rect.bottom}});
  }
  // dump() throws on a string that is not valid UTF-8, so names and descriptions must be.
  return all.dump();
}

void Mirror::show(const AccessTree& tree) {
  zorelle_mirror_show(describe(tree).c_str());
}

void Mirror::setLanguage(std::string_view code) {
  // A string_view need not end in a null, which the page's call relies on; hence the copy.
  zorelle_mirror_language(std::string(code).c_str());
}

void Mirror::say(std::string_view message) {
  zorelle_mirror_say(std::string(message).c_str());
}

void Mirror::pressBegan() {
  zorelle_mirror_clear();
}

}  // namespace engine::web
