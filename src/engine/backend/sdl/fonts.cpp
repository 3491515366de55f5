/*
 * Opens fonts on demand through get(), which the glyph test and both measurements share, and keeps
 * opened fonts and measured widths for reuse.
 */
#include "engine/backend/sdl/fonts.hpp"

#include <cmath>

namespace engine::sdl {

void Fonts::add(const std::string& name, const std::filesystem::path& file) {
  // A new file for a known name leaves sizes already opened and widths already measured as they
  // were.
  files_[name] = file;
}

std::string Fonts::problem(const std::string& name) {
  const auto file = files_.find(name);
  if (file == files_.end()) return "no file given";
  // A handle of its own, closed on return, so get() does not remember a failure here.
  const FontPtr f{TTF_OpenFont(file->second.c_str(), 16)};
  return f ? std::string() : std::string(TTF_GetError());
}

TTF_Font* Fonts::get(std::string_view name, int points) {
  points = std::max(points, 1);
  auto key = std::make_pair(std::string(name), points);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second.get();
  TTF_Font* f = nullptr;
  auto file = files_.find(name);
  if (file != files_.end()) f = TTF_OpenFont(file->second.c_str(), points);
  // A font that cannot be opened is remembered as null, so it is not retried every frame.
  return open_.emplace(key, FontPtr(f)).first->second.get();
}

bool Fonts::provides(std::string_view name, char32_t c) {
  TTF_Font* f = get(name, 16);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

double Fonts::width(std::string_view font, double size, std::string_view text) {
  const int points = static_cast<int>(std::lround(size));
  std::string key;
  key.reserve(font.size() + text.size() + 8);
  // Keyed by the rounded size, so 15.6 and 16.4 share one entry.
  key.append(font).append("|").append(std::to_string(points)).append("|").append(text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int w = 0, h = 0;
  // A font that cannot be opened leaves the width at 0, which is cached too.
  if (TTF_Font* f = get(font, points)) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return widths_.emplace(std::move(key), static_cast<double>(w)).first->second;
}

double Fonts::lineHeight(std::string_view font, double size) {
  TTF_Font* f = get(font, static_cast<int>(std::lround(size)));
  // Without a font, a line is as high as the size asked for, unrounded.
  return f ? static_cast<double>(TTF_FontLineSkip(f)) : size;
}

}  // namespace engine::sdl
