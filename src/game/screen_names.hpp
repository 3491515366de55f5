#pragma once
#include <string>
#include <string_view>

namespace zorelle {

class SceneDirector;

/// The names the director knows the screens by (the display tree shows them as layers).
namespace screens {
inline constexpr const char* kTitle = "start";
inline constexpr const char* kCelebration = "next";
/// NEXT on the celebration screen: the design names it like the first answer.
inline constexpr const char* kNextButton = "answer1";
/// The question screen for entry n of the bank: "ques" followed by n.
std::string question(int n);
/// Whether name is one of the fifty question screens' names.
bool isQuestion(std::string_view name);
}  // namespace screens

/// The dialogs' groups over the screens, by the names the display tree shows.
namespace dialogs {
/// The out-of-lifelines dialog (dialogs/reward/).
inline constexpr const char* kOutOfLifelines = "reward";
/// The thank-you dialog after question 50 (scenes/next/final_dialog.*).
inline constexpr const char* kFinal = "reward_group";
}  // namespace dialogs

/// Discards every question screen, from the first to the last.
void discardQuestionScreens(SceneDirector& director);

}  // namespace zorelle
