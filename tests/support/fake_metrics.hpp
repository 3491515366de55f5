#pragma once
#include <string_view>

#include "engine/display/text_metrics.hpp"

namespace zorelle::test {

/// Text metrics without fonts: every glyph is half as wide as the size; lines are 1.25 sizes apart.
class FakeMetrics : public engine::TextMetrics {
 public:
  double width(std::string_view, double size, std::string_view text) override {
    return 0.5 * size * static_cast<double>(text.size());
  }
  double lineHeight(std::string_view, double size) override { return 1.25 * size; }
};

}  // namespace zorelle::test
