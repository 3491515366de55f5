// The window's keys on the real game: SDL's key and focus events, queued as SDL queues them,
// taken off the queue as the window's loop does.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/backend/sdl/keyboard.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event focusEvent(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The right answer's letter key (A to D): the cases name it as A.
const SDL_Event kDown = keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
const SDL_Event kUp = keyEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
SDL_Event repeated(SDL_Event e) {
  e.key.repeat = 1;
  return e;
}
const SDL_Event kDownAgain = repeated(kDown);
const SDL_Event kFocusLost = focusEvent(SDL_WINDOWEVENT_FOCUS_LOST);
const SDL_Event kFocusGained = focusEvent(SDL_WINDOWEVENT_FOCUS_GAINED);

/// Batches of events: each is queued whole, then drained, before the next is queued.
using Batches = std::vector<std::vector<SDL_Event>>;

struct KeyCase {
  const char* name;
  Batches batches;
  bool answers;  // whether question 1 is answered
  bool clicks;   // whether a button went down (a key the game had the whole time)
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class WindowKeys : public GameTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  void SetUp() override {
    start();
    playTo(1);
    right = game().bank.entry(1).rightAnswer - 1;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void play(const Batches& batches) {
    for (const auto& batch : batches) {
      for (auto e : batch) {
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
          auto& k = e.key.keysym;
          if (k.scancode == SDL_SCANCODE_A)
            k.scancode = static_cast<SDL_Scancode>(k.scancode + right);
          if (k.sym == SDLK_a) k.sym += right;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
      }
      for (SDL_Event e; SDL_PollEvent(&e);) keyboard.handle(e, rt());
      wait(100);
    }
  }

  engine::sdl::Keyboard keyboard;
  int right = 0;
};

TEST_P(WindowKeys, PressWhatTheGameSawGoDownAndComeUp) {
  lines.clear();
  play(GetParam().batches);
  wait(1000);
  EXPECT_EQ(game().director.current(), GetParam().answers ? "next" : "ques1");
  EXPECT_EQ(!sounds().empty(), GetParam().clicks);
  if (GetParam().answers) return;
  // Nothing is left held: the next press of the key is an ordinary one.
  play({{kDown}, {kUp}});
  wait(1000);
  EXPECT_EQ(game().director.current(), "next");
}

INSTANTIATE_TEST_SUITE_P(
    Focus, WindowKeys,
    ::testing::Values(
        KeyCase{"PlainPress", {{kDown}, {kUp}}, true, true},
        // SDL queues the held key's key-up before the focus change itself.
        KeyCase{"HeldWhileTheFocusGoes", {{kDown}, {kUp, kFocusLost}}, false, true},
        KeyCase{"ReleasedAfterTheFocusWent", {{kDown}, {kFocusLost}, {kUp}}, false, true},
        // Held in another window: its key-down arrives with the focus, its key-up later.
        KeyCase{"PressedInAnotherWindow", {{kFocusGained, kDown}, {kUp}}, false, false},
        // ...or, as X11 does it, a moment after the focus: the key's repeat reaches the window.
        KeyCase{
            "PressedInAnotherWindowRepeatingIn", {{kFocusGained}, {kDown}, {kUp}}, false, false},
        KeyCase{"HeldThroughAFocusLossAndRegain",
                {{kDown}, {kUp, kFocusLost}, {kFocusGained}, {kDown}, {kUp}},
                false,
                true},
        // Pressed elsewhere well before the focus came: its first repeat reaches the window
        // later, with the next one close behind.
        KeyCase{"PressedInAnotherWindowRepeatingLater",
                {{kFocusGained}, {}, {}, {kDown, kDownAgain}, {kDownAgain}, {kUp}},
                false,
                false},
        // A key pressed once the focus has settled is the player's, quick or held.
        KeyCase{"TappedSoonAfterTheFocusCame", {{kFocusGained}, {}, {}, {kDown, kUp}}, true, true},
        KeyCase{"PressedAfterTheFocusCame", {{kFocusGained}, {}, {}, {kDown}, {kUp}}, true, true},
        KeyCase{"HeldAfterTheFocusCame",
                {{kFocusGained}, {}, {}, {kDown}, {}, {}, {}, {kDownAgain}, {kUp}},
                true,
                true},
        KeyCase{"UpWithoutDown", {{kUp}}, false, false},
        KeyCase{"ShortcutWithCtrl",
                {{keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL)},
                 {keyEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL)}},
                false,
                false},
        KeyCase{"CtrlPressedWhileHeld",
                {{kDown},
                 {keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL)},
                 {keyEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL)}},
                true,
                true},
        // A Russian layout types 'ф' on the key where a US one types 'a'.
        KeyCase{"ByPlaceOnAnyLayout",
                {{keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, 0x444)},
                 {keyEvent(SDL_KEYUP, SDL_SCANCODE_A, 0x444)}},
                true,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorelle::test
