// Two games on one data folder (two windows, or a window and a script): every spend reads the
// box as the other game left it, so no spend is lost and none is made twice.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "engine/storage/file_boxes.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class TwoGames : public GameTest {
 protected:
  /// Starts two games on the same folder, the second one in play, each on question 1.
  void startBoth() {
    start();
    playTo(1);
    other_ = std::move(game_);
    start();
    playTo(1);
  }
  /// The test plays the other game from here on.
  void switchGames() { std::swap(game_, other_); }
  std::string label(const char* name) { return find<engine::Text>(name)->text; }
  void nextQuestion() {
    wait(2000);
    tapOn("answer1");  // NEXT
    wait(500 + kUnseenTouchGuard);
  }
  std::unique_ptr<HeadlessGame> other_;
};

TEST_F(TwoGames, EachSpendCountsOnceWhicheverGameMadeIt) {
  startBoth();
  tapOn("skip");
  switchGames();
  tapOn("remove");
  tapOn("skip");  // this game still shows 5, the box holds 4
  EXPECT_EQ(boxOnDisk("skips"), 3);
  EXPECT_EQ(game().state().Skips, 3);
  switchGames();
  nextQuestion();  // a new question shows what the other game left
  EXPECT_EQ(label("skipNumberText"), "3");
  EXPECT_EQ(label("removeNumberText"), "4");
  tapOn("remove");
  EXPECT_EQ(boxOnDisk("removes"), 3);
}

TEST_F(TwoGames, TheLastOneSpentByTheOtherGameOpensTheDialog) {
  std::ofstream(dataDir() / "hints.json") << "{\"hints\":1}";
  startBoth();
  tapOn("hint");
  switchGames();
  ASSERT_EQ(label("hintNumberText"), "1");
  lines.clear();
  tapOn("hint");
  EXPECT_TRUE(sawLine("buy now"));
  EXPECT_NE(find("reward"), nullptr);
  EXPECT_EQ(find("hintText"), nullptr);
  EXPECT_EQ(countLines("trace: store"), 0);
  EXPECT_EQ(boxOnDisk("hints"), 0);
}

TEST(TwoProcesses, ChangeOneBoxAtOnceWithoutLosingAChange) {
  // Each change reads, changes and saves under the folder's lock; without it, one process
  // saves over a change of the other's that it never read.
  TempDir data;
  constexpr int kEach = 150;
  std::vector<pid_t> games;
  for (int k = 0; k < 2; ++k) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      engine::Console quiet(nullptr);
      bool ok = true;
      {
        // A change that found the lock kept a while is made when the store ends, as a game's
        // does at its end.
        engine::BoxStore store(data.path(), quiet);
        auto box = store.open("spends");
        for (int i = 0; i < kEach; ++i) {
          ok = box->update([](engine::Box& b) {
            b.set("spends", b.get("spends").value_or(0) + 1);
            return true;
          }) && ok;
        }
        ok = store.catchUp(engine::BoxStore::kFinishWaitMillis) && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    games.push_back(pid);
  }
  for (const pid_t pid : games) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  engine::Console quiet(nullptr);
  EXPECT_EQ(engine::BoxStore(data.path(), quiet).open("spends")->get("spends"), 2 * kEach);
}

}  // namespace
}  // namespace zorelle::test
