#include "game/key_table.hpp"

#include <optional>

#include "game/game.hpp"
#include "game/screen_names.hpp"
#include "quiz/lifeline_kinds.hpp"

namespace zorelle {

namespace {

/// Where a key's button lives: a kind of screen, or a dialog's overlay group.
enum class Where { Title, Question, Celebration, OutOfLifelines, Final };

struct Binding {
  std::string_view key;
  Where where;
  std::string_view button;
};

// A dialog's rows come first: while it is open its keys win over the screen beneath.
constexpr Binding kBindings[] = {
    {"p", Where::OutOfLifelines, "play"},
    {"c", Where::OutOfLifelines, "cancel"},
    {"escape", Where::OutOfLifelines, "cancel"},
    {"y", Where::Final, "yes"},
    {"n", Where::Final, "no"},
    {"1", Where::Question, "answer1"},
    {"2", Where::Question, "answer2"},
    {"3", Where::Question, "answer3"},
    {"4", Where::Question, "answer4"},
    {"a", Where::Question, "answer1"},
    {"b", Where::Question, "answer2"},
    {"c", Where::Question, "answer3"},
    {"d", Where::Question, "answer4"},
    {"e", Where::Title, "email"},
    {"t", Where::Title, "text"},
    {"enter", Where::Title, "start"},
    {"space", Where::Title, "start"},
    // Only Enter and Space reach NEXT, though it is named like the first answer.
    {"enter", Where::Celebration, screens::kNextButton},
    {"space", Where::Celebration, screens::kNextButton},
};

/// The group a binding acts in, if that screen or dialog is showing.
const engine::Group* groupFor(Game& game, Where where) {
  const auto overlay = [&](std::string_view name) -> const engine::Group* {
    const auto& kids = game.rt.stage.overlays().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if ((*it)->name == name && (*it)->kind() == engine::NodeKind::Group)
        return static_cast<const engine::Group*>(it->get());
    }
    return nullptr;
  };
  const std::string& screen = game.director.current();
  const auto onScreen = [&](bool here) { return here ? game.director.currentView() : nullptr; };
  switch (where) {
    case Where::Title:
      return onScreen(screen == screens::kTitle);
    case Where::Question:
      return onScreen(screens::isQuestion(screen));
    case Where::Celebration:
      return onScreen(screen == screens::kCelebration);
    case Where::OutOfLifelines:
      return overlay(dialogs::kOutOfLifelines);
    case Where::Final:
      return overlay(dialogs::kFinal);
  }
  return nullptr;
}

}  // namespace

engine::KeyAction keyAction(Game& game, std::string_view key) {
  // The keyboard focus first: Tab moves it, and Enter or Space press what it shows.
  if (auto focus = game.rt.access.keyAction(key); focus.button || focus.command) return focus;
  const auto bound = [&](const Binding& b) -> std::optional<engine::KeyAction> {
    if (b.key != key) return std::nullopt;
    const auto* group = groupFor(game, b.where);
    if (!group) return std::nullopt;
    // Found or not, the key belongs to this screen or dialog now.
    return engine::KeyAction{engine::findButton(*group, b.button), {}};
  };
  for (const auto& b : kBindings) {
    if (auto action = bound(b)) return *action;
  }
  // Each lifeline's key, from its row of the lifelines' table.
  for (const auto& l : kLifelineKinds) {
    if (auto action = bound({l.key, Where::Question, l.button})) return *action;
  }
  if (key == "m") return {{}, [&game] { game.sound.toggle(); }};
  if (key == "v") return {{}, [&game] { game.speech.toggle(); }};
  if (key == "escape" && game.rt.platform.canQuit) return {{}, [&game] { game.rt.requestQuit(); }};
  return {};
}

}  // namespace zorelle
