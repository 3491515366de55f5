#pragma once
#include <map>
#include <string>

#include "engine/display/text_metrics.hpp"

namespace engine::web {

/// The game's fonts, loaded by the page as font faces, and
/// measured with the same 2D canvas that draws the texts, so layout and drawing agree.
class Fonts : public FontFiles {
 public:
  void add(const std::string& name, const std::filesystem::path& file) override;
  double width(std::string_view font, double size, std::string_view text) override;
  double lineHeight(std::string_view font, double size) override;
  /// A font arrived late: widths measured in the browser's own font meanwhile are measured
  /// again.
  void forget() { widths_.clear(); }

 private:
  std::map<std::string, double, std::less<>> widths_;
};

}  // namespace engine::web
