#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Measures texts in content units for a font name and size; the backend answers from the
/// real font files, so layout and drawing agree.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  /// Width of one line of text.
  virtual double width(std::string_view font, double size, std::string_view text) = 0;
  /// Distance from one line's top to the next one's.
  virtual double lineHeight(std::string_view font, double size) = 0;
};

/// The fonts a backend draws with, registered by name ("marker felt") from their files.
class FontFiles : public TextMetrics {
 public:
  virtual void add(const std::string& name, const std::filesystem::path& file) = 0;
  /// Why the font added under name cannot draw, or empty if it can (or the backend cannot
  /// tell before drawing).
  virtual std::string problem(const std::string& /*name*/) { return {}; }
};

/// Breaks text into lines no wider than maxWidth, greedily at spaces. A word wider than the
/// box stays alone on its line.
std::vector<std::string> wrapText(TextMetrics& m, std::string_view font, double size,
                                  std::string_view text, double maxWidth);

}  // namespace engine
