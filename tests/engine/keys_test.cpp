// Keys standing in for touches: a key reaches its button through the touch path, with every
// rule of a touch (disabled, hidden, removed, blocked, one press at a time) and no repeats.
#include "engine/input/keys.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/objects.hpp"
#include "engine/display/stage.hpp"
#include "support/fake_metrics.hpp"
#include "support/phase_name.hpp"

namespace engine {
namespace {

using zorelle::test::FakeMetrics;
using Log = std::vector<std::string>;

using zorelle::test::phaseName;

class Keys : public ::testing::Test {
 protected:
  Keys() {
    // "a" and "b" press the buttons of those names on the screen; "m" is a command.
    keys.lookup = [this](std::string_view k) -> KeyAction {
      if (k == "m") return {{}, [this] { log.push_back("command"); }};
      if (k == "a" || k == "b") return {findButton(*screen, k), {}};
      return {};
    };
  }
  std::shared_ptr<ImageButton> button(Group& g, const std::string& name, double left = 0) {
    auto b = g.add<ImageButton>(name + ".png", left, 0, 100, 100, [this, name](Phase p) {
      log.push_back(name + ":" + phaseName(p));
    });
    b->name = name;
    return b;
  }
  void key(std::string_view k) {
    keys.down(k);
    keys.up(k);
  }

  FakeMetrics metrics;
  Stage stage{640, 960, metrics};
  TouchInput touch{stage};
  KeyInput keys{touch};
  Log log;
  std::shared_ptr<Group> screen = stage.screens().add<Group>();
};

TEST_F(Keys, DownIsTheTouchDownAndUpTheRelease) {
  button(*screen, "a");
  touch.settle = [&] { log.push_back("settle"); };
  keys.down("a");
  EXPECT_EQ(log, (Log{"a:began", "settle"}));
  keys.up("a");
  EXPECT_EQ(log, (Log{"a:began", "settle", "a:ended", "settle"}));
}

TEST_F(Keys, AHeldKeyRepeatsNothingAndOnlyItsOwnUpReleases) {
  button(*screen, "a");
  keys.down("a");
  keys.down("a");  // the keyboard's auto-repeat
  keys.down("a");
  keys.up("b");  // never went down
  EXPECT_EQ(log, Log{"a:began"});
  keys.up("a");
  keys.up("a");
  EXPECT_EQ(log, (Log{"a:began", "a:ended"}));
  key("a");  // a new press after the release counts again
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Keys, ButtonsThatTakeNoTouchTakeNoKey) {
  const std::vector<std::pair<const char*, std::function<void(ImageButton&)>>> cases = {
      {"disabled", [](ImageButton& b) { b.enabled = false; }},
      {"hidden", [](ImageButton& b) { b.visible = false; }},
      {"in a hidden group", [this](ImageButton&) { screen->visible = false; }},
      {"removed", [](ImageButton& b) { b.removeSelf(); }},
      {"without handler", [](ImageButton& b) { b.onTouch = nullptr; }},
  };
  for (const auto& [what, change] : cases) {
    screen->clear();
    screen->visible = true;
    log.clear();
    auto a = button(*screen, "a");
    change(*a);
    key("a");
    EXPECT_TRUE(log.empty()) << what;
  }
  key("z");  // a key bound to nothing
  EXPECT_TRUE(log.empty());
}

TEST_F(Keys, ReleaseFollowsTheButtonAsATouchReleaseWould) {
  struct Case {
    const char* what;
    std::function<void(ImageButton&)> between;
    Log expected;
  };
  const Case cases[] = {
      {"untouched", [](ImageButton&) {}, {"a:began", "a:ended"}},
      {"screen hidden",
       [this](ImageButton&) { screen->visible = false; },
       {"a:began", "a:cancelled"}},
      {"disabled", [](ImageButton& b) { b.enabled = false; }, {"a:began"}},
      {"removed", [](ImageButton& b) { b.removeSelf(); }, {"a:began"}},
  };
  for (const auto& c : cases) {
    screen->clear();
    screen->visible = true;
    log.clear();
    auto a = button(*screen, "a");
    keys.down("a");
    c.between(*a);
    keys.up("a");
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(Keys, CancelEndsAHeldPressAsCancelledAndForgetsTheKeys) {
  button(*screen, "a");
  keys.down("a");
  keys.down("m");
  keys.cancel();
  EXPECT_EQ(log, (Log{"a:began", "command", "a:cancelled"}));
  keys.up("a");    // the key's own up comes later: nothing more
  keys.down("m");  // and "m" counts as newly pressed
  EXPECT_EQ(log, (Log{"a:began", "command", "a:cancelled", "command"}));
  keys.cancel();       // nothing held: nothing to do
  touch.down(50, 50);  // the pointer is free again
  EXPECT_EQ(log.back(), "a:began");
}

TEST_F(Keys, OnePressAtATimeAcrossKeysAndThePointer) {
  button(*screen, "a");
  button(*screen, "b", 200);
  keys.down("a");
  keys.down("b");       // a second key while the first is held
  touch.down(250, 50);  // and the pointer
  touch.up(250, 50);
  keys.up("b");
  keys.up("a");
  EXPECT_EQ(log, (Log{"a:began", "a:ended"}));
  log.clear();
  touch.down(250, 50);
  key("a");  // while the pointer holds b
  touch.up(250, 50);
  EXPECT_EQ(log, (Log{"b:began", "b:ended"}));
}

TEST_F(Keys, BlockedStopsKeyPressesButNotCommands) {
  button(*screen, "a");
  bool blocked = true;
  touch.blocked = [&] { return blocked; };
  keys.down("a");
  blocked = false;  // the change ends while the key is still down: it stays a dead press
  keys.up("a");
  key("m");
  blocked = true;
  key("m");
  EXPECT_EQ(log, (Log{"command", "command"}));
}

TEST_F(Keys, CommandsRunOnceOnKeyDown) {
  keys.down("m");
  keys.down("m");
  EXPECT_EQ(log, Log{"command"});
  keys.up("m");
  key("m");
  EXPECT_EQ(log, (Log{"command", "command"}));
}

TEST_F(Keys, FindButtonTakesTheTopmostShownOneOfThatName) {
  auto low = button(*screen, "a");
  auto inner = screen->add<Group>();
  auto high = button(*inner, "a");
  EXPECT_EQ(findButton(*screen, "a"), high);
  inner->visible = false;
  EXPECT_EQ(findButton(*screen, "a"), low);
  low->visible = false;
  EXPECT_EQ(findButton(*screen, "a"), nullptr);
  EXPECT_EQ(findButton(*screen, "b"), nullptr);
}

TEST(KeyNames, AreTheLettersDigitsAndAFewNamedKeys) {
  for (const char* n :
       {"a", "m", "z", "0", "9", "enter", "space", "escape", "f1", "f9", "f10", "f11", "f12"}) {
    EXPECT_TRUE(isKeyName(n)) << n;
  }
  for (const char* n : {"", "A", "Enter", "esc", "f0", "f13", "f1x", "aa", "-", "return"}) {
    EXPECT_FALSE(isKeyName(n)) << n;
  }
}

}  // namespace
}  // namespace engine
