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

  static const Palette& standard();
  static const Palette& highContrast();
  static const Palette& forContrast(bool more) { return more ? highContrast() : standard(); }
};

}  // namespace zorelle
