// The lifeline counts survive the game being killed at any moment: a child process spends and
// refills lifelines without pause and is shot at a random instant; every box must then hold
// either the value it had before the interrupted save or the one being saved.
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/core/console.hpp"
#include "engine/storage/box.hpp"
#include "engine/storage/file_boxes.hpp"
#include "game/scene_director.hpp"
#include "quiz/lifeline_stock.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBoxes[3] = {"skips", "removes", "hints"};
constexpr Lifeline kLifelines[3] = {Lifeline::Skip, Lifeline::Remove, Lifeline::Hint};
constexpr int kNone = -1;

/// What the child tells the parent, in memory both share. The child writes "in flight" before
/// it starts a save and "completed" after the save returned, so a kill anywhere in between
/// leaves both candidates visible.
struct Shared {
  std::atomic<int> completed[3];
  std::atomic<int> inflight[3];
  std::atomic<int> busy;   // 1 while a spend, refill or load is running
  std::atomic<int> saves;  // saves that returned, this run
};
static_assert(std::atomic<int>::is_always_lock_free, "atomics must work across processes");

[[noreturn]] void runChild(const fs::path& dir, Shared& sh) {
  // Should the parent die, so does the child, instead of saving forever.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    engine::Console console(nullptr);
    engine::BoxStore boxes(dir, console);
    GameState state;
    LifelineStock stock(boxes, console, state);

    sh.busy = 1;
    for (int b = 0; b < 3; ++b) {
      if (sh.completed[b] == kNone) sh.inflight[b] = LifelineStock::kDefault;
    }
    stock.load();
    for (int b = 0; b < 3; ++b) {
      sh.completed[b] = stock.count(kLifelines[b]);
      sh.inflight[b] = kNone;
    }
    sh.busy = 0;

    for (;;) {
      for (int b = 0; b < 3; ++b) {
        if (stock.count(kLifelines[b]) == 0) {
          sh.busy = 1;
          for (auto& v : sh.inflight) v = LifelineStock::kDefault;
          stock.refill();
          for (int i = 0; i < 3; ++i) {
            sh.completed[i] = LifelineStock::kDefault;
            sh.inflight[i] = kNone;
          }
          sh.saves += 3;
          sh.busy = 0;
        }
        const int next = stock.count(kLifelines[b]) - 1;
        sh.busy = 1;
        sh.inflight[b] = next;
        stock.spend(kLifelines[b]);
        sh.completed[b] = next;
        sh.inflight[b] = kNone;
        ++sh.saves;
        sh.busy = 0;
      }
    }
  } catch (...) {
    ::_exit(3);
  }
}

/// A box's value on disk as the game reads it, or kNone.
int onDisk(const fs::path& dir, const char* name) {
  engine::Console quiet(nullptr);
  engine::BoxStore store(dir, quiet);
  const auto v = store.open(name)->get(name);
  if (!v) return kNone;
  // Anything outside what a count can be is reported as such, not folded into kNone.
  return *v >= 0 && *v <= LifelineStock::kDefault ? static_cast<int>(*v) : -1000;
}

TEST(CrashSafety, LifelineBoxesSurviveKillsAtRandomMoments) {
  constexpr int kRuns = 200;
  TempDir tmp;
  const fs::path dir = tmp.path() / "boxes";

  void* mem =
      ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  struct Unmap {
    void* p;
    ~Unmap() { ::munmap(p, sizeof(Shared)); }
  } unmap{mem};
  auto& sh = *new (mem) Shared{};

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> pauseUs(0, 20000);
  std::uniform_int_distribution<int> savesBeforeKill(1, 3);
  int midSave = 0, between = 0, tmpLeft = 0, totalSaves = 0;  // tmpLeft: by the child
  std::set<std::string> allowedFiles;
  for (const char* b : kBoxes) allowedFiles.insert(std::string(b) + ".json");

  for (int run = 0; run < kRuns; ++run) {
    // The boxes carry over from run to run, left-over temp files included. Where no save was
    // cut short, a stale temp file with a value no count can have stands in for one.
    for (int b = 0; b < 3; ++b) {
      sh.completed[b] = onDisk(dir, kBoxes[b]);
      sh.inflight[b] = kNone;
      const auto stale = dir / (std::string(kBoxes[b]) + ".json.tmp");
      if (run > 0 && !fs::exists(stale)) {
        std::ofstream(stale) << "{\"" << kBoxes[b] << "\":-7}\n";
      }
    }
    sh.busy = 0;
    sh.saves = 0;

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) runChild(dir, sh);

    // Kill after a set number of finished saves and then a random pause, so each run cuts
    // into real work however slowly a loaded machine lets the child save.
    const int target = savesBeforeKill(rng);
    for (int waited = 0; sh.saves < target && waited < 20'000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "run " << run << ": the child ended by itself, status " << status;

    (sh.busy ? midSave : between)++;
    totalSaves += sh.saves;
    bool leftTmp = false;
    if (fs::exists(dir)) {
      for (const auto& e : fs::directory_iterator(dir)) {
        const auto f = e.path().filename().string();
        // Besides the boxes, only temporary files of saves cut short, which are never read.
        EXPECT_TRUE(allowedFiles.count(f) || engine::FileBoxes::isTemporary(f))
            << "run " << run << ": stray file " << f;
        if (f.ends_with(".tmp")) {
          std::ifstream in(e.path());
          const std::string content((std::istreambuf_iterator<char>(in)), {});
          leftTmp = leftTmp || content.find(":-7}") == std::string::npos;
        }
      }
    }
    tmpLeft += leftTmp;

    for (int b = 0; b < 3; ++b) {
      const int got = onDisk(dir, kBoxes[b]);
      const int done = sh.completed[b], flying = sh.inflight[b];
      ASSERT_TRUE(got == done || (flying != kNone && got == flying))
          << "run " << run << ", box " << kBoxes[b] << ": reads " << got << ", last saved " << done
          << ", being saved " << flying << " (" << kNone << ": none)";
    }
  }
  // The child's bookkeeping must have seen real saves, or the check above proved nothing.
  EXPECT_GT(totalSaves, kRuns);
  EXPECT_GT(midSave, 0);

  std::cout << "[ crashes  ] " << kRuns << " kills: " << midSave << " mid-save, " << between
            << " between saves; " << tmpLeft << " left a temp file; " << totalSaves
            << " saves completed in all\n";
  ::testing::Test::RecordProperty("kills", kRuns);
  ::testing::Test::RecordProperty("killsMidSave", midSave);
  ::testing::Test::RecordProperty("killsBetweenSaves", between);
  ::testing::Test::RecordProperty("tempFilesLeft", tmpLeft);
  ::testing::Test::RecordProperty("savesCompleted", totalSaves);
}

}  // namespace
}  // namespace zorelle::test
