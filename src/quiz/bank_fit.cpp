/*
 * Measures the room that an entry's prompt, answers and hint leave on the question screen, one
 * EntryFit per entry in bank order. Texts that do not fit give negative margins; nothing is
 * refused here.
 */
#include "quiz/bank_fit.hpp"

#include <algorithm>

#include "quiz/font_names.hpp"

namespace zorelle {

std::vector<EntryFit> measureFit(const QuestionBank& bank, engine::TextMetrics& m, double w,
                                 double h) {
  std::vector<EntryFit> out;
  for (const auto& e : bank.entries()) {
    EntryFit f;
    f.number = e.number;
    f.answerMargin = 1e9;
    for (int k = 0; k < 4; ++k) {
      const double room =
          700 - 2 * kLabelPadding - m.width(kMarkerFelt, e.answerSizes[k], e.answerTexts[k]);
      if (room < f.answerMargin) {
        f.answerMargin = room;
        f.tightestAnswer = k + 1;
      }
    }
    f.hintMargin = w - 2 * kHintPadding - m.width(kMarkerFelt, 40, e.hintText);
    const auto lines = engine::wrapText(m, kMarkerFelt, e.promptSize, e.prompt, 800);
    f.promptLines = static_cast<int>(lines.size());
    const double height = f.promptLines * m.lineHeight(kMarkerFelt, e.promptSize);
    f.promptTop = h / 6 - height / 2;
    f.promptBottom = h / 6 + height / 2;
    // At h = 1200 the box is centred on 200 and must end by 450: a prompt 300 high spans 50 to
    // 350, so its margin is min(50, 100) = 50.
    f.promptMargin = std::min(f.promptTop, (h - 750) - f.promptBottom);
    // A single word wider than the box cannot be wrapped: it does not fit either.
    for (const auto& l : lines) {
      if (m.width(kMarkerFelt, e.promptSize, l) > 800)
        f.promptMargin = std::min(f.promptMargin, -1.0);
    }
    out.push_back(f);
  }
  return out;
}

}  // namespace zorelle
