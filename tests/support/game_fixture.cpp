/*
 * Drives one headless game and reads it back in two ways: through the live object tree, walked
 * afresh for each lookup, and through `lines`, which the listener fills with what the game prints.
 * The tap helpers find objects by name, and answering and playing on are built from them.
 */
#include "support/game_fixture.hpp"

#include <atomic>
#include <random>

#include "engine/storage/box.hpp"

namespace zorelle::test {

void GameTest::start(int pixelW, int pixelH, std::uint64_t seed) {
  // The old game is destroyed before `lines` is cleared, so nothing it prints while closing shows
  // up among the new game's lines.
  game_.reset();
  lines.clear();
  SessionOptions o;
  o.pixelWidth = pixelW;
  o.pixelHeight = pixelH;
  o.assetDir = assets_;
  o.dataDir = data_.path();
  o.seed = seed;
  o.audio = device;
  o.prefs = prefs;
  o.highContrast = highContrast;
  o.boxes = medium;
  o.language = language;
  // The listener sees game lines and traces without printing them.
  o.listener = [this](std::string_view l) { lines.emplace_back(l); };
  game_ = std::make_unique<HeadlessGame>(o);
}

void collect(engine::Node& n, std::vector<engine::Node*>& out) {
  out.push_back(&n);
  if (n.kind() == engine::NodeKind::Group) {
    for (auto& c : static_cast<engine::Group&>(n).children()) collect(*c, out);
  }
}

std::vector<engine::Node*> GameTest::objects() {
  std::vector<engine::Node*> out;
  if (auto* v = game().director.currentView()) {
    for (auto& c : v->children()) collect(*c, out);  // the screen's group itself is not an object
  }
  for (auto& o : rt().stage.overlays().children()) collect(*o, out);
  return out;
}

std::vector<std::string> GameTest::names() {
  std::vector<std::string> out;
  for (auto* n : objects()) out.push_back(n->name);
  return out;
}

engine::Node* GameTest::find(const std::string& name) {
  // Where names repeat, the one drawn lowest wins, and the screen comes before the overlays.
  for (auto* n : objects()) {
    if (n->name == name) return n;
  }
  return nullptr;
}

void GameTest::downOn(const std::string& name) {
  auto* n = find(name);
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_NE(n, nullptr) << "no object named " << name;
  g().down(n->worldX(), n->worldY());
}

void GameTest::upOn(const std::string& name) {
  auto* n = find(name);
  ASSERT_NE(n, nullptr) << "no object named " << name;
  g().up(n->worldX(), n->worldY());
}

void GameTest::tapOn(const std::string& name) {
  auto* n = find(name);
  ASSERT_NE(n, nullptr) << "no object named " << name;
  g().tap(n->worldX(), n->worldY());
}

bool GameTest::sawLine(const std::string& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> GameTest::sounds() const {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    // 13 is the length of "trace: sound ". With no further space, find gives npos and substr stops
    // at the line's end: "trace: sound click" yields "click".
    if (l.rfind("trace: sound ", 0) == 0) out.push_back(l.substr(13, l.find(' ', 13) - 13));
  }
  return out;
}

int GameTest::countLines(const std::string& prefix) const {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

std::optional<std::int64_t> GameTest::boxOnDisk(const std::string& box) {
  engine::Console quiet(nullptr);
  // A separate store on the data folder, so the value is read from there and not from the running
  // game.
  engine::BoxStore store(data_.path(), quiet);
  return store.open(box)->get(box);
}

void GameTest::answerRight() {
  const int level = *game().state().level;
  tapOn("answer" + std::to_string(game().bank.entry(level).rightAnswer));
}

void GameTest::answerWrong() {
  const auto& e = game().bank.entry(*game().state().level);
  for (int k = 1; k <= 4; ++k) {
    if (k != e.rightAnswer && find("answer" + std::to_string(k))) {
      tapOn("answer" + std::to_string(k));
      return;
    }
  }
}

void GameTest::playTo(int n) {
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  // playTo(3) answers questions 1 and 2. After each, NEXT goes by the name "answer1"; the last
  // wait covers the fade and then the guard, which would swallow an earlier tap.
  for (int q = 1; q < n; ++q) {
    answerRight();
    wait(2000);
    tapOn("answer1");
    wait(500 + kUnseenTouchGuard);
  }
}

}  // namespace zorelle::test
