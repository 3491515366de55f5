/*
 * Keeps boxes as text in the browser's local storage, one key each, and turns the page's malloc'd
 * answers into results and messages, with JsString freeing them.
 */
#include "engine/backend/web/local_boxes.hpp"

#include <cstdlib>
#include <memory>

#include "engine/backend/web/js.hpp"

namespace engine::web {

namespace {
using JsString = std::unique_ptr<char, decltype(&std::free)>;
}

bool LocalBoxes::ready(std::string& why) {
  JsString error(zorelle_storage_ready(), &std::free);
  if (!error) return true;
  why = std::string("the browser refuses local storage (") + error.get() + ")";
  return false;
}

BoxRead LocalBoxes::read(const std::string& name) {
  char* error = nullptr;
  JsString text(zorelle_storage_read(keyOf(name).c_str(), &error), &std::free);
  // Takes ownership only after the call above, which is what sets error.
  JsString why(error, &std::free);
  // Checked before text, since a null text alone means an absent box.
  if (why)
    return BoxRead::unreadable("cannot read " + keyOf(name) + " in local storage: " + why.get());
  if (!text) return std::nullopt;
  std::string s(text.get());
  // Text longer than kMaxSize reads as if the box were absent.
  if (s.size() > kMaxSize) return std::nullopt;
  return s;
}

bool LocalBoxes::write(const std::string& name, const std::string& text, std::string& why) {
  JsString error(zorelle_storage_write(keyOf(name).c_str(), text.c_str()), &std::free);
  if (!error) return true;
  why = "cannot save " + keyOf(name) + " in local storage: " + error.get();
  return false;
}

}  // namespace engine::web
