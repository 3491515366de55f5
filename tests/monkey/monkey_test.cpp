// A seeded random player over the whole game: touch-downs and releases on the buttons there
// are and anywhere else, key presses and releases, and waits, with the game's invariants checked
// after every event.
//
// Fixed seeds keep CI deterministic. To try another, set ZORELLE_MONKEY_SEED (and
// ZORELLE_MONKEY_EVENTS, 20000 by default) and run zorelle_tests --gtest_filter='MonkeyByHand.*'.
// A failure names its seed and event number; the same two replay it exactly.
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "engine/storage/box.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

constexpr long kEvents = 20000;
constexpr engine::Millis kLongestWait = 2500;
constexpr std::size_t kMostObjects = 400, kMostTimers = 100, kTrail = 16;

std::optional<std::uint64_t> fromEnvironment(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  char* end = nullptr;
  const auto n = std::strtoull(v, &end, 10);
  if (*end) return std::nullopt;
  return n;
}

long eventsPerRun() {
  const auto n = fromEnvironment("ZORELLE_MONKEY_EVENTS");
  return n && *n > 0 ? static_cast<long>(*n) : kEvents;
}

/// What a run went through, to show how far the random player got.
struct Figures {
  long events = 0;
  int faults = 0;
  int topLevel = 0;
  int celebrations = 0, finalDialogs = 0, outOfLifelines = 0, spends = 0, refills = 0;
};

class Player {
 public:
  Player(std::uint64_t seed, const std::filesystem::path& dataDir)
      : seed_(seed), rng_(seed), quiet_(nullptr), disk_(dataDir, quiet_) {
    SessionOptions o;
    o.assetDir = ZORELLE_TEST_ASSETS;
    o.dataDir = dataDir;
    o.seed = seed;
    o.listener = [this](std::string_view l) { hear(l); };
    game_ = std::make_unique<HeadlessGame>(o);
    started_ = true;
    // Start-up itself must leave a consistent game.
    faults_ = check(/*waited=*/0);
  }

  /// Plays up to n events, stopping after the first one that breaks an invariant.
  void run(long n) {
    for (long e = 1; e <= n && faults_.empty(); ++e) {
      event_ = e;
      const engine::Millis waited = step();
      faults_ = check(waited);
      ++figures_.events;
    }
    figures_.faults = static_cast<int>(faults_.size());
  }

  const std::vector<std::string>& faults() const { return faults_; }
  const Figures& figures() const { return figures_; }

  /// Where the faults were found and the events that led there, to replay and to read.
  std::string report() const {
    std::ostringstream m;
    m << "seed " << seed_ << ", event " << event_ << " (replay: ZORELLE_MONKEY_SEED=" << seed_
      << " ZORELLE_MONKEY_EVENTS=" << event_ << "):";
    for (const auto& f : faults_) m << "\n  " << f;
    m << "\n  the last events, oldest first:";
    for (const auto& t : trail_) m << "\n    " << t;
    return m.str();
  }

 private:
  Game& game() { return game_->game(); }
  engine::Stage& stage() { return game_->rt().stage; }

  void hear(std::string_view l) {
    if (l.starts_with("level: ")) ++figures_.celebrations;
    if (l == "buy now") ++figures_.outOfLifelines;
    if (started_ && l.starts_with("trace: store ")) {
      // A refill stores all three; a spend stores one.
      (l.ends_with(" 5") ? figures_.refills : figures_.spends)++;
    }
  }

  /// Every visible, enabled button that could take a touch right now.
  std::vector<engine::ImageButton*> buttons() {
    std::vector<engine::Node*> all;
    collect(stage().screens(), all);
    collect(stage().overlays(), all);
    std::vector<engine::ImageButton*> out;
    for (auto* n : all) {
      if (n->kind() != engine::NodeKind::Button || !n->worldVisible()) continue;
      auto* b = static_cast<engine::ImageButton*>(n);
      if (b->enabled && b->onTouch) out.push_back(b);
    }
    return out;
  }

  /// The current question's right answer among these buttons, if it is one of them.
  engine::ImageButton* rightAnswer(const std::vector<engine::ImageButton*>& bs) {
    const auto& d = game().director;
    if (d.changing() || !d.current().starts_with("ques") || !game().state().level) return nullptr;
    const auto* view = d.currentView();
    const std::string name =
        "answer" + std::to_string(game().bank.entry(*game().state().level).rightAnswer);
    for (auto* b : bs) {
      if (b->name == name && b->parent() == view) return b;
    }
    return nullptr;
  }

  double uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
  }

  /// A point: half the time on a button there is (its centre or anywhere on it), else anywhere.
  std::pair<double, double> point(std::string& what) {
    const auto bs = buttons();
    if (!bs.empty() && rng_() % 2 == 0) {
      auto* b = bs[rng_() % bs.size()];
      // A player who mostly knows the answers: without that, the lifelines run out long before
      // question 50 and the last questions and the final dialog are never seen.
      if (auto* right = rightAnswer(bs); right && rng_() % 8 != 0) b = right;
      what = b->name;
      if (rng_() % 2 == 0) return {b->worldX(), b->worldY()};
      const double hw = b->width * std::abs(b->xScale()) / 2,
                   hh = b->height * std::abs(b->yScale()) / 2;
      return {uniform(b->worldX() - hw, b->worldX() + hw),
              uniform(b->worldY() - hh, b->worldY() + hh)};
    }
    what = "anywhere";
    return {uniform(0, game().w), uniform(0, game().h)};
  }

  /// One random event; returns how long it waited.
  engine::Millis step() {
    std::ostringstream t;
    engine::Millis waited = 0;
    std::string what;
    switch (rng_() % 4) {
      case 0: {
        const auto [x, y] = point(what);
        game_->down(x, y);
        lastDown_ = {x, y};
        t << "down " << x << ' ' << y << " (" << what << ')';
        break;
      }
      case 1: {
        // Half of the releases land where the last touch went down, so that taps happen.
        auto [x, y] = point(what);
        if (lastDown_ && rng_() % 2 == 0) {
          std::tie(x, y) = *lastDown_;
          what = "where it went down";
        }
        game_->up(x, y);
        t << "up " << x << ' ' << y << " (" << what << ')';
        break;
      }
      case 3: {
        // The keys of every button, the sound switch and Esc; downs and ups at random, so that
        // keys get held across touches, waits and changes of screen.
        static constexpr const char* kKeys[] = {"1", "2", "3",      "4", "a",     "b",     "c",
                                                "d", "s", "r",      "h", "enter", "space", "y",
                                                "n", "p", "escape", "m", "z"};
        std::string k = kKeys[rng_() % std::size(kKeys)];
        // The same player who mostly knows the answers.
        if (auto* right = rightAnswer(buttons()); right && rng_() % 8 != 0)
          k = right->name.substr(6);  // "answerN" -> "N"
        const bool down = rng_() % 2 == 0;
        if (down) {
          game_->keyDown(k);
        } else {
          game_->keyUp(k);
        }
        t << (down ? "keydown " : "keyup ") << k;
        break;
      }
      default:
        waited = static_cast<engine::Millis>(rng_() % (kLongestWait + 1));
        game_->wait(waited);
        t << "wait " << waited;
        break;
    }
    t << "  -> " << game().director.current() << (game().director.changing() ? " (changing)" : "");
    trail_.push_back(std::to_string(event_) + ": " + t.str());
    if (trail_.size() > kTrail) trail_.pop_front();
    return waited;
  }

  std::vector<std::string> check(engine::Millis waited) {
    std::vector<std::string> f;
    auto& d = game().director;
    const auto& s = game().state();

    // The counts: 0 to 5, and what the boxes on disk hold.
    const std::pair<const char*, int> counts[3] = {
        {"skips", s.Skips}, {"removes", s.Removes}, {"hints", s.Hints}};
    for (const auto& [box, count] : counts) {
      if (count < 0 || count > LifelineStock::kDefault)
        f.push_back(std::string(box) + " is " + std::to_string(count));
      const auto stored = disk_.open(box)->get(box);
      if (stored != count) {
        f.push_back(std::string(box) + " is " + std::to_string(count) + " in memory but " +
                    (stored ? std::to_string(*stored) : "nothing") + " on disk");
      }
    }

    if (s.level) {
      seenLevel_ = true;
      figures_.topLevel = std::max(figures_.topLevel, *s.level);
      if (*s.level < 1 || *s.level > QuestionBank::kSize)
        f.push_back("level is " + std::to_string(*s.level));
    } else if (seenLevel_) {
      f.push_back("level was set and is gone");
    }

    // The dialogs: at most one of each, the out-of-lifelines one only over a question.
    int rewards = 0, finals = 0;
    for (const auto& o : stage().overlays().children()) {
      rewards += o->name == "reward";
      finals += o->name == "reward_group";
    }
    if (rewards > 1) f.push_back(std::to_string(rewards) + " out-of-lifelines dialogs");
    if (finals > 1) f.push_back(std::to_string(finals) + " final dialogs");
    if ((rewards > 0) != game().outOfLifelines->isOpen())
      f.push_back("the out-of-lifelines dialog is shown but not open, or open but not shown");
    const bool onQuestion = d.current().starts_with("ques");
    if (rewards && !onQuestion)
      f.push_back("the out-of-lifelines dialog is open over " + d.current());
    if (finals && !finalOpen_) ++figures_.finalDialogs;
    finalOpen_ = finals > 0;

    // The screens: once a change is over, only loaded screens are left and only the current
    // one shows; a change never outlasts its fade.
    int shown = 0;
    for (const auto& v : stage().screens().children()) {
      shown += v->visible;
      if (!d.changing() && !d.loaded(v->name))
        f.push_back("screen " + v->name + " is left over but not loaded");
      if (!d.changing() && v->visible && (v->name != d.current() || v->alpha != 1)) {
        f.push_back("screen " + v->name + " shows while " + d.current() + " is current");
      }
    }
    if (!d.changing() && shown != 1) f.push_back(std::to_string(shown) + " screens show");
    if (d.changing() && waited >= 500)
      f.push_back("a change of screen still runs after a wait of " + std::to_string(waited) +
                  " ms");

    // A muted game plays nothing.
    const auto& audio = game_->rt().audio;
    if (wasMuted_ && audio.muted() && audio.plays() != playsSoFar_)
      f.push_back("a sound played while muted");
    wasMuted_ = audio.muted();
    playsSoFar_ = audio.plays();

    // Bounded: the live objects and the timers.
    std::vector<engine::Node*> all;
    collect(stage().screens(), all);
    collect(stage().overlays(), all);
    if (all.size() >= kMostObjects) f.push_back(std::to_string(all.size()) + " live objects");
    for (auto* n : all) {
      if (n->removed()) f.push_back(n->name + " is removed but still on the display");
    }
    const auto timers = game_->rt().scheduler.pendingTimers();
    if (timers >= kMostTimers) f.push_back(std::to_string(timers) + " pending timers");

    // The number under each lifeline is how many are left.
    if (onQuestion && !d.changing()) {
      const std::pair<const char*, int> labels[3] = {{"skipNumberText", s.Skips},
                                                     {"removeNumberText", s.Removes},
                                                     {"hintNumberText", s.Hints}};
      for (const auto& [name, count] : labels) {
        for (auto* n : all) {
          auto* label = dynamic_cast<engine::Text*>(n);
          if (!label || n->name != name || !n->worldVisible()) continue;
          const auto& text = label->text;
          if (text != std::to_string(count))
            f.push_back(std::string(name) + " shows " + text + " with " + std::to_string(count) +
                        " left");
        }
      }
    }
    return f;
  }

  std::uint64_t seed_;
  std::mt19937_64 rng_;
  engine::Console quiet_;
  engine::BoxStore disk_;  // reads the boxes back as the engine would
  std::unique_ptr<HeadlessGame> game_;
  long event_ = 0;
  std::optional<std::pair<double, double>> lastDown_;
  bool started_ = false, seenLevel_ = false, finalOpen_ = false, wasMuted_ = false;
  std::uint64_t playsSoFar_ = 0;
  std::deque<std::string> trail_;
  std::vector<std::string> faults_;
  Figures figures_;
};

void play(std::uint64_t seed) {
  TempDir data;
  Player p(seed, data.path());
  p.run(eventsPerRun());
  const auto& n = p.figures();
  std::cout << "monkey seed " << seed << ": " << n.events << " events, " << n.faults << " faults; "
            << n.celebrations << " celebrations, top level " << n.topLevel << ", " << n.finalDialogs
            << " final dialogs, " << n.spends << " lifelines spent, " << n.outOfLifelines
            << " presses at 0, " << n.refills / 3 << " refills\n";
  EXPECT_TRUE(p.faults().empty()) << p.report();
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, RandomPlayKeepsEveryInvariant) {
  play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, Monkey, ::testing::Values(1, 20250607),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(MonkeyByHand, SeedFromTheEnvironment) {
  const auto seed = fromEnvironment("ZORELLE_MONKEY_SEED");
  if (!seed) GTEST_SKIP() << "set ZORELLE_MONKEY_SEED to play another seed";
  play(*seed);
}

}  // namespace
}  // namespace zorelle::test
