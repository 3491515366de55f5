/*
 * Registers fonts with the page and measures text through it, at whole sizes of at least 1,
 * keeping each width it has been told.
 */
#include "engine/backend/web/fonts.hpp"

#include <cmath>

#include "engine/backend/web/js.hpp"

namespace engine::web {

void Fonts::add(const std::string& name, const std::filesystem::path& file) {
  zorelle_font_add(name.c_str(), file.filename().c_str());
}

double Fonts::width(std::string_view font, double size, std::string_view text) {
  // Whole point sizes, as the desktop measures.
  const double points = std::max(1.0, std::round(size));
  // Sizes that round alike share an entry: "Hi" in font "Body" at 17.6 or 18.2 is kept under
  // "Body|18|Hi".
  std::string key;
  key.append(font).append("|").append(std::to_string(static_cast<int>(points))).append("|");
  key.append(text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  // The views may lack a closing null, so the page gets copies.
  const double w = zorelle_text_width(std::string(font).c_str(), points, std::string(text).c_str());
  return widths_.emplace(std::move(key), w).first->second;
}

double Fonts::lineHeight(std::string_view font, double size) {
  return zorelle_line_height(std::string(font).c_str(), std::max(1.0, std::round(size)));
}

}  // namespace engine::web
