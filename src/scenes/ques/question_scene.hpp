#pragma once
#include <array>

#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "game/out_of_lifelines.hpp"
#include "game/scene.hpp"
#include "quiz/question_bank.hpp"
#include "scenes/ques/lifelines.hpp"

namespace zorelle {

class Game;

/// What one visit of a question screen holds; the lifelines and the out-of-lifelines dialog
/// act on it too. Any handle may be absent once its object has been taken away.
struct QuestionView {
  engine::Group* group = nullptr;
  AnswerButtons answer;                                  // answer1 .. answer4
  std::array<engine::Ref<engine::Text>, 4> answerText;   // answer1Text .. answer4Text
  std::array<engine::Ref<engine::Group>, 4> answerMark;  // the frame of a chosen wrong answer
  engine::Ref<engine::RoundedRect> backdrop;             // high contrast only
  engine::Ref<engine::RoundedRect> shade;
  engine::Ref<engine::Text> incorrectText;
  bool answeredWrong = false;
};

/// The question screen for entry N of the bank (scene "quesN").
class QuestionScene : public Scene {
 public:
  QuestionScene(Game& game, int number);

  void load() override;
  void create(engine::Group& view) override;
  void enter(engine::Group& view) override;
  /// A wrong answer or a lifeline spent on this visit would be lost by building it afresh.
  bool keepsLayout() const override { return view_.answeredWrong || lifelines_.used(); }

  const QuestionView& view() const { return view_; }

 private:
  void onAnswer(int k, engine::Phase p);  // `answer1A` .. `answer4A` in the design
  /// Covers the screen with the wrong-answer overlay and locks the answers (`youLose`).
  void showWrongAnswer();
  /// "B: Zoë": an answer as a screen reader names it.
  std::string answerName(int k) const;

  Game& game_;
  const QuestionEntry& entry_;
  QuestionView view_;
  Lifelines lifelines_;
};

}  // namespace zorelle
