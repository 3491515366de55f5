#pragma once
#include <string>
#include <string_view>

namespace zorelle {

class SceneDirector;

/// The names the director knows the screens by (the display tree shows them as layers).
namespace screens {
inline constexpr const char* kTitle = "start";
inline constexpr const char* kCelebration = "next";
/// The question screen for entry n of the bank: "ques" followed by n.
std::string question(int n);
/// Whether name is one of the fifty question screens' names.
bool isQuestion(std::string_view name);
}  // namespace screens

/// Discards every question screen, from the first to the last.
void discardQuestionScreens(SceneDirector& director);

}  // namespace zorelle
