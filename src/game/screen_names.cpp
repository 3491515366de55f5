/*
 * Makes and recognises the numbered names of the question screens, and discards those screens by
 * counting through them.
 */
#include "game/screen_names.hpp"

#include <charconv>

#include "game/scene_director.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

namespace {
constexpr std::string_view kQuestionPrefix = "ques";
}

std::string screens::question(int n) {
  return std::string(kQuestionPrefix) + std::to_string(n);
}

bool screens::isQuestion(std::string_view name) {
  if (!name.starts_with(kQuestionPrefix)) return false;
  const auto digits = name.substr(kQuestionPrefix.size());
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Only the exact form question() makes is accepted: "ques7" passes, "ques07" and "ques7x" do
  // not. A bare "ques" already fails in from_chars, so digits[0] is not read.
  return ec == std::errc{} && end == digits.data() + digits.size() && digits[0] != '0' && n >= 1 &&
         n <= QuestionBank::kSize;
}

void discardQuestionScreens(SceneDirector& director) {
  for (int n = 1; n <= QuestionBank::kSize; ++n) director.discard(screens::question(n));
}

}  // namespace zorelle
