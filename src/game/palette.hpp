#pragma once
#include "engine/display/color.hpp"

namespace zorelle {

/// Every colour the screens and dialogs draw with. The standard look, and a high-contrast one
/// in which each text the game draws stands out at least 4.5:1 from what lies behind it.
struct Palette {
  engine::Color levelLabel, prompt, hintText;
  engine::Color answerText, answerTextOnRight, answerTextOnWrong;
  engine::Color rightTint, wrongTint;
  engine::Color lifelineCount;
  engine::Color shade;
  double shadeAlpha;
  engine::Color incorrectText;
  /// Laid over the question screen's picture to quiet it behind the texts (alpha 0: none).
  engine::Color backdrop;
  double backdropAlpha;
  engine::Color celebrationPanel;
  double celebrationPanelAlpha;
  engine::Color praise;
  engine::Color dialogPanel, dialogMessage, dialogYes, dialogNo;
  /// The wrong answer's cover lies beneath the question's texts and answers, which stay as
  /// readable as before it, rather than over them.
  bool coverBeneathTexts = false;
  /// A chosen wrong answer is framed in this colour as well as tinted (alpha 0: no frame), so
  /// that it is told apart by more than its colour.
  engine::Color chosenWrongFrame{0, 0, 0, 0};

  static const Palette& standard();
  static const Palette& highContrast();
  static const Palette& forContrast(bool more) { return more ? highContrast() : standard(); }
};

}  // namespace zorelle
