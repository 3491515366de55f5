/*
 * Grows a line word by word, measuring the whole candidate each time rather than summing word
 * widths. The last line is pushed after the loop, so empty text still gives one empty line.
 */
#include "engine/display/text_metrics.hpp"

namespace engine {

std::vector<std::string> wrapText(TextMetrics& m, std::string_view font, double size,
                                  std::string_view text, double maxWidth) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(pos, end - pos);
    // An empty line takes its word unmeasured, which is how an overlong word gets in and why
    // leading spaces vanish.
    if (line.empty()) {
      line = word;
    } else {
      std::string candidate = line + ' ' + std::string(word);
      if (m.width(font, size, candidate) <= maxWidth) {
        line = std::move(candidate);
      } else {
        lines.push_back(std::move(line));
        line = word;
      }
    }
    pos = end + 1;
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace engine
