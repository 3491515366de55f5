#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/display/text_metrics.hpp"

namespace engine::sdl {

/// The game's fonts by name, opened on demand at whole point sizes (one point is one content
/// unit when measuring, one pixel when drawing), and measured with SDL_ttf.
class Fonts : public FontFiles {
 public:
  /// Maps a font name ("marker felt") to a file.
  void add(const std::string& name, const std::filesystem::path& file) override;
  /// Opens the file once with SDL_ttf to see that it is a font it can draw.
  std::string problem(const std::string& name) override;

  /// The font at a size in points, or null if its file cannot be opened.
  TTF_Font* get(std::string_view name, int points);

  /// Whether the font's file has a glyph of its own for the character (none is drawn as a box).
  bool provides(std::string_view name, char32_t c);

  double width(std::string_view font, double size, std::string_view text) override;
  double lineHeight(std::string_view font, double size) override;

 private:
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::pair<std::string, int>, FontPtr> open_;
  std::unordered_map<std::string, double> widths_;
};

}  // namespace engine::sdl
