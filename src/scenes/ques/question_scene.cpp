#include "scenes/ques/question_scene.hpp"

#include "game/build.hpp"
#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "game/unseen_touch_guard.hpp"

namespace zorelle {

namespace {
constexpr double kAnswerTops[4] = {750, 600, 450,
                                   300};  // distance of each top edge from the bottom
constexpr double kMarkThick = 6;          // the frame inside a chosen wrong answer's edge
constexpr double kIncorrectInGap = 36;    // "Incorrect Answer!" between two answers, 50 apart
}  // namespace

// The lifelines keep references to the entry and to view_, so entry_ must be bound first; the
// order of declaration in the class decides that. The entry lives in the game's bank, which must
// outlast this scene.
QuestionScene::QuestionScene(Game& game, int number)
    : game_(game), entry_(game.bank.entry(number)), lifelines_(game, entry_, view_) {}

void QuestionScene::load() {
  game_.state().level = entry_.number;
  // Assigned in place, so the reference held by the lifelines stays valid. It also sets
  // answeredWrong back to false, which keepsLayout() reads.
  view_ = QuestionView{};
}

void QuestionScene::create(engine::Group& view) {
  // Drop the title screen so that it is built afresh the next time it is entered.
  game_.director.discard(screens::kTitle);
  view_.group = &view;
  const double w = game_.w, h = game_.h;
  addImage(view, "background", "env1.jpg", w / 2, h / 2, w, h);
  addImage(view, "portrait", QuestionBank::portraitFor(entry_.number), w / 2, h / 2, w, h, 0.4);
  const auto& colours = game_.palette();
  // High contrast quiets the picture behind the texts; the standard look has none.
  if (colours.backdropAlpha > 0)
    view_.backdrop = addRoundedRect(view, "backdrop", w / 2, h / 2, w, h, 0, colours.backdrop,
                                    colours.backdropAlpha);
  addText(view, "levelLabel", QuestionBank::levelLabelFor(entry_.number), 40, 15, kMarkerFelt, 30,
          game_.palette().levelLabel);
}

void QuestionScene::enter(engine::Group& view) {
  const double w = game_.w, h = game_.h;
  auto prompt = addTextBox(view, "prompt", entry_.prompt, w / 2, h / 6, 800, kMarkerFelt,
                           entry_.promptSize, game_.palette().prompt);
  const auto& texts = game_.texts;
  const std::string number = std::to_string(entry_.number);
  const std::string total = std::to_string(QuestionBank::kSize);
  describe(*prompt, engine::Role::Heading,
           texts.fill(Text::QuestionHeading,
                      {{"number", number}, {"total", total}, {"prompt", entry_.prompt}}));
  for (int k = 0; k < 4; ++k) {
    const std::string name = "answer" + std::to_string(k + 1);
    const double top = h - kAnswerTops[k];
    view_.answer[k] = addButton(view, name, "template.png", w / 2 - 350, top, 700, 100,
                                [this, k](engine::Phase p) { onAnswer(k + 1, p); });
    describe(*view_.answer[k].get(), engine::Role::Button, answerName(k + 1), entry_.prompt);
    guardUnseenTouch(game_.rt, view_.answer[k].get());
    view_.answerText[k] = addText(view, name + "Text", entry_.answerTexts[k], w / 2, top + 50,
                                  kMarkerFelt, entry_.answerSizes[k], game_.palette().answerText);
  }
  lifelines_.build(view);
  game_.rt.announcer.say(
      texts.fill(Text::QuestionOpening,
                 {{"number", number}, {"total", total}, {"prompt", entry_.prompt}}),
      engine::Said::Opening);
}

std::string QuestionScene::answerName(int k) const {
  // The letters of the answers' keys.
  return game_.texts.fill(Text::AnswerName,
                          {{"letter", std::string(1, static_cast<char>('A' + k - 1))},
                           {"answer", entry_.answerTexts[static_cast<std::size_t>(k - 1)]}});
}

void QuestionScene::onAnswer(int k, engine::Phase p) {
  auto* button = view_.answer[k - 1].get();
  if (!button) return;
  const bool right = k == entry_.rightAnswer;
  if (p == engine::Phase::Began) {
    game_.rt.audio.play(game_.click);
    const auto& colours = game_.palette();
    button->tint =
        right ? colours.rightTint : colours.wrongTint;  // stays for the rest of the visit
    if (auto* label = view_.answerText[k - 1].get())
      label->color = right ? colours.answerTextOnRight : colours.answerTextOnWrong;
    button->semantics.name = game_.texts.fill(right ? Text::AnswerRight : Text::AnswerWrong,
                                              {{"answer", answerName(k)}});
    button->semantics.chosen = right ? engine::Chosen::Right : engine::Chosen::Wrong;
    if (!right && colours.chosenWrongFrame.a > 0 && !view_.answerMark[k - 1]) {
      auto mark = view_.group->add<engine::Group>();
      mark->name = "answer" + std::to_string(k) + "Mark";
      engine::addFrame(*mark, button->x, button->y, button->width, button->height, kMarkThick,
                       colours.chosenWrongFrame);
      view_.answerMark[k - 1] = mark;
    }
  } else if (p == engine::Phase::Ended) {
    if (right) {
      game_.director.goTo(screens::kCelebration, Effect::None);
    } else {
      showWrongAnswer();
    }
  }
}

void QuestionScene::showWrongAnswer() {
  auto& view = *view_.group;
  const double w = game_.w, h = game_.h;
  // A repeated wrong answer reuses the overlay already shown, so one lifeline always clears it.
  if (!view_.shade) {
    view_.shade = addRoundedRect(view, "shade", w / 2, h / 2, w - 100, h - 40, 25,
                                 game_.palette().shade, game_.palette().shadeAlpha);
    // Over a cover beneath the texts the message would crowd the fourth answer and its label:
    // it moves into the gap above that answer, at a size that fits there.
    const bool beneath = game_.palette().coverBeneathTexts && view_.backdrop;
    view_.incorrectText = addText(view, "incorrectText", game_.texts[Text::IncorrectShown], w / 2,
                                  h - (beneath ? 325 : 300), kMarkerFelt,
                                  beneath ? kIncorrectInGap : 65, game_.palette().incorrectText);
    describe(*view_.incorrectText.get(), engine::Role::Text, game_.texts[Text::IncorrectShown]);
    // With more contrast the cover quiets only the picture: the prompt, the answers and a hint
    // stay readable while the player chooses a lifeline.
    if (beneath) view_.shade->placeAbove(*view_.backdrop.get());
  }
  view_.answeredWrong = true;
  lifelines_.raise();
  for (auto& a : view_.answer) {
    if (auto* b = a.get()) b->enabled = false;
  }
  game_.rt.announcer.say(game_.texts[Text::IncorrectSaid]);
}

}  // namespace zorelle
