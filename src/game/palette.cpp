#include "game/palette.hpp"

namespace zorelle {

namespace {
constexpr engine::Color kBlack{0, 0, 0}, kWhite{1, 1, 1}, kRed{1, 0, 0}, kGreen{0, 1, 0},
    kYellow{1, 1, 0}, kDarkGreen{0.2, 0.5, 0};
// Dark enough to stand 4.5:1 on the light answer plates and backgrounds.
constexpr engine::Color kDeepRed{0.55, 0, 0}, kDeepGreen{0, 0.25, 0};
}  // namespace

const Palette& Palette::standard() {
  static const Palette p{
      .levelLabel = kRed,
      .prompt = kBlack,
      .hintText = kBlack,
      .answerText = kRed,
      .answerTextOnRight = kRed,
      .answerTextOnWrong = kRed,
      .rightTint = kGreen,
      .wrongTint = kRed,
      .lifelineCount = kGreen,
      .shade = kBlack,
      .shadeAlpha = 0.7,
      .incorrectText = kRed,
      .backdrop = kWhite,
      .backdropAlpha = 0,
      .celebrationPanel = kBlack,
      .celebrationPanelAlpha = 0.5,
      .praise = kYellow,
      .dialogPanel = kBlack,
      .dialogMessage = kGreen,
      .dialogYes = kDarkGreen,
      .dialogNo = kRed,
  };
  return p;
}

const Palette& Palette::highContrast() {
  // Dark texts on a light screen; light texts only on the dark panels and the wrong answer's
  // deep red plate.
  static const Palette p{
      .levelLabel = kBlack,
      .prompt = kBlack,
      .hintText = kBlack,
      .answerText = kBlack,
      .answerTextOnRight = kBlack,
      .answerTextOnWrong = kWhite,
      .rightTint = kGreen,
      .wrongTint = kDeepRed,
      .lifelineCount = kDeepGreen,
      .shade = kWhite,
      .shadeAlpha = 0.85,
      .incorrectText = kDeepRed,
      .backdrop = kWhite,
      .backdropAlpha = 0.8,
      .celebrationPanel = kBlack,
      .celebrationPanelAlpha = 0.85,
      .praise = kYellow,
      .dialogPanel = kBlack,
      .dialogMessage = kGreen,
      .dialogYes = kDeepGreen,
      .dialogNo = kDeepRed,
      // A white cover over the texts would wash them out: it lies beneath them instead.
      .coverBeneathTexts = true,
      .chosenWrongFrame = kBlack,
  };
  return p;
}

}  // namespace zorelle
