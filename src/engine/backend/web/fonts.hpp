#pragma once
#include <map>
#include <string>

#include "engine/display/text_metrics.hpp"

namespace engine::web {

/// The game's fonts, loaded by the page through @font-face before the game starts, and
/// measured with the same 2D canvas that draws the texts, so layout and drawing agree.
class Fonts : public FontFiles {
 public:
  void add(const std::string& name, const std::filesystem::path& file) override;
  double width(std::string_view font, double size, std::string_view text) override;
  double lineHeight(std::string_view font, double size) override;

 private:
  std::map<std::string, double, std::less<>> widths_;
};

}  // namespace engine::web
