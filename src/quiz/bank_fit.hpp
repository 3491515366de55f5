#pragma once
#include <vector>

#include "engine/display/text_metrics.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

/// How one entry's texts fit the question screen, in content units. Positive margins fit.
struct EntryFit {
  int number = 0;
  double answerMargin =
      0;  ///< room left beside the widest label, within the button less its padding
  int tightestAnswer = 0;  ///< position of that label
  double hintMargin = 0;   ///< room left beside the hint, within the screen less its padding
  int promptLines = 0;
  double promptTop = 0;     ///< the prompt box's top edge (must be ≥ 0)
  double promptBottom = 0;  ///< its bottom edge (must be ≤ the first answer's top)
  double promptMargin = 0;  ///< the smaller room left above and below it
  bool fits() const { return answerMargin >= 0 && hintMargin >= 0 && promptMargin >= 0; }
};

/// Labels keep this much room from each end of their 700-unit button; hints from each screen edge.
inline constexpr double kLabelPadding = 20, kHintPadding = 20;

/// Measures every entry with the real fonts on a content area of w by h (the design area of
/// 800 by 1200 is the tightest).
std::vector<EntryFit> measureFit(const QuestionBank& bank, engine::TextMetrics& m, double w = 800,
                                 double h = 1200);

}  // namespace zorelle
