#include "common.hpp"

#include "game/unseen_touch_guard.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifndef ZORELLE_BENCH_ASSETS
// Used when the build defines no path; being relative, it resolves against the working directory.
#define ZORELLE_BENCH_ASSETS "assets"
#endif

namespace bench {

Stats stats(std::vector<double> v) {
  Stats s;
  s.n = v.size();
  // Leaves the zeros in place; with no values, the even-size median below would index v[-1].
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  // Nearest rank: the smallest value with at least that share of the sample at or below it.
  const auto rank = [&](double q) {
    // For 10 values and q = 0.95, 9.5 rounds up to rank 10, which is index 9, the largest. The
    // clamp keeps the rank at 1 or more, so subtracting 1 cannot wrap.
    const auto k = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(k, 1, v.size()) - 1];
  };
  s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  s.p95 = rank(0.95);
  return s;
}

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long vmRssKib() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // stol skips the padding and stops at the unit, so "VmRSS:   5124 kB" gives 5124.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void row(const std::string& what, const std::string& game, const std::string& floor,
         const std::string& ratio, const std::string& goal, bool ok) {
  std::printf("| %-40s | %14s | %14s | %7s | %-22s | %-4s |\n", what.c_str(), game.c_str(),
              floor.c_str(), ratio.c_str(), goal.c_str(), ok ? "ok" : "MISS");
  // Piped output is buffered in blocks, so without this a row would appear late.
  std::fflush(stdout);
}

void note(const std::string& text) {
  std::printf("note: %s\n", text.c_str());
  std::fflush(stdout);
}

std::string fixed(double v, int decimals) {
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(decimals);
  o << v;
  return o.str();
}

std::filesystem::path assetDir() {
  return ZORELLE_BENCH_ASSETS;
}

zorelle::SessionOptions options(int pixelW, int pixelH, const std::filesystem::path& dataDir) {
  zorelle::SessionOptions o;
  o.pixelWidth = pixelW;
  o.pixelHeight = pixelH;
  o.assetDir = assetDir();
  o.dataDir = dataDir;
  o.seed = 1;
  return o;
}

namespace {

// Depth first, testing a node before its children, so the outermost match on a branch wins. The
// kind check is what makes the cast to Group valid.
engine::Node* findIn(engine::Node& n, const std::string& name) {
  if (n.name == name) return &n;
  if (n.kind() == engine::NodeKind::Group) {
    for (auto& c : static_cast<engine::Group&>(n).children()) {
      if (auto* hit = findIn(*c, name)) return hit;
    }
  }
  return nullptr;
}

}  // namespace

engine::Node* find(zorelle::HeadlessGame& g, const std::string& name) {
  // Overlays first: they lie above every screen.
  for (auto& o : g.rt().stage.overlays().children()) {
    if (auto* hit = findIn(*o, name)) return hit;
  }
  if (auto* v = g.game().director.currentView()) {
    for (auto& c : v->children()) {
      if (auto* hit = findIn(*c, name)) return hit;
    }
  }
  return nullptr;
}

void tapOn(zorelle::HeadlessGame& g, const std::string& name) {
  auto* n = find(g, name);
  if (!n)
    throw std::runtime_error("no object named " + name + " on " + g.game().director.current());
  g.tap(n->worldX(), n->worldY());
}

void toCelebration(zorelle::HeadlessGame& g, engine::Millis ms) {
  const double w = g.game().w, h = g.game().h;
  g.tap(w / 2, h - 197);  // the start button
  // The fade, then the answers' first moments, when they take no press (unseen taps).
  g.wait(200 + zorelle::kUnseenTouchGuard);
  const int k = g.game().bank.entry(1).rightAnswer;
  g.tap(w / 2, h - 750 + 150 * (k - 1) + 50);
  g.wait(ms);
  if (g.game().director.current() != "next")
    throw std::runtime_error("not on the celebration screen");
}

namespace {
constexpr engine::Millis kStartFade = 200, kCelebration = 2000, kNextFade = 500;
}

// Each new screen's buttons take no press for their first moments (a tap meant for the screen
// before): the round waits that long after every fade.
constexpr engine::Millis kGuard = zorelle::kUnseenTouchGuard;

engine::Millis roundMillis(bool fromTitle) {
  return (fromTitle ? kStartFade + kGuard : 0) + 50 * (kCelebration + kNextFade + kGuard) +
         kNextFade + kGuard;
}

void playRound(zorelle::HeadlessGame& g, const std::function<void()>& onScreen) {
  auto& d = g.game().director;
  const auto screen = [&] {
    if (onScreen) onScreen();
  };
  if (d.current() == "start") {
    tapOn(g, "start");
    g.wait(kStartFade + kGuard);
  }
  for (int q = 1; q <= 50; ++q) {
    if (d.current() != "ques" + std::to_string(q)) {
      throw std::runtime_error("expected question " + std::to_string(q) + ", on " + d.current());
    }
    screen();
    tapOn(g, "answer" + std::to_string(g.game().bank.entry(q).rightAnswer));
    // The busiest moment of the celebration, then the rest of its two seconds.
    g.wait(kCelebration / 2);
    screen();
    g.wait(kCelebration - kCelebration / 2);
    tapOn(g, "answer1");  // the next button
    g.wait(kNextFade + kGuard);
  }
  screen();  // the final dialog
  tapOn(g, "no");
  g.wait(kNextFade + kGuard);
  if (d.current() != "ques1") throw std::runtime_error("the round did not end on question 1");
}

}  // namespace bench
