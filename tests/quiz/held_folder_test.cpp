// Another program holding the data folder's lock (`flock DIR sleep 120`): the game plays on at
// once with the change in memory and stores it under the lock once it is free, never without.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

/// Holds a folder's lock as another program would, until released or destroyed.
class FolderHeld {
 public:
  explicit FolderHeld(const std::filesystem::path& dir)
      : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~FolderHeld() { release(); }
  FolderHeld(const FolderHeld&) = delete;
  FolderHeld& operator=(const FolderHeld&) = delete;
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

class HeldFolder : public GameTest {};

TEST_F(HeldFolder, ASpendCountsAtOnceAndIsStoredUnderTheLockOnceItIsFree) {
  start();
  playTo(1);
  FolderHeld held(dataDir());
  lines.clear();
  tapOn("skip");
  // Played at once: the celebration, the count in memory, the sound switch answering.
  EXPECT_EQ(game().state().Skips, 4);
  key("m");
  EXPECT_TRUE(sawLine("trace: mute on"));
  wait(1000);
  EXPECT_EQ(countLines("level: "), 1);  // the celebration came
  // Nothing was written while the lock was held.
  EXPECT_EQ(boxOnDisk("skips"), 5);
  EXPECT_EQ(countLines("trace: store skips"), 0);
  held.release();
  wait(engine::Runtime::kBoxRetryMillis);
  EXPECT_EQ(boxOnDisk("skips"), 4);
  EXPECT_TRUE(sawLine("trace: store skips skips 4"));
  EXPECT_TRUE(sawLine("trace: store sound muted 1"));
}

TEST_F(HeldFolder, WaitingSpendsAreMadeOnWhatIsStoredWhenTheLockIsFree) {
  start();
  playTo(1);
  {
    FolderHeld held(dataDir());
    tapOn("remove");
    tapOn("hint");
    // Meanwhile another game spent two removes and stored them (under the lock, once free).
    held.release();
    std::ofstream(dataDir() / "removes.json") << "{\"removes\":3}\n";
  }
  wait(engine::Runtime::kBoxRetryMillis);
  EXPECT_EQ(boxOnDisk("removes"), 2);
  EXPECT_EQ(boxOnDisk("hints"), 4);
}

TEST(HeldFolderAtStart, AFirstStartPlaysAndNeverWritesWithoutTheLock) {
  // A game whose whole run happens while another program holds the folder: it plays with the
  // defaults in memory, waits a little at its end, then says what it could not store.
  TempDir tmp;
  const auto data = tmp.path() / "data";
  std::filesystem::create_directories(data);
  std::ofstream(tmp.path() / "round.script") << "key enter\nwait 700\nkey s\nwait 100\nstate\n";
  FolderHeld held(data);
  const std::string command =
      std::string(ZORELLE_BINARY) + " --headless --trace --data-dir " + data.string() +
      " --script " + (tmp.path() / "round.script").string() + " > " +
      (tmp.path() / "out.txt").string() + " 2> " + (tmp.path() / "err.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream out(tmp.path() / "out.txt"), err(tmp.path() / "err.txt");
  std::string l, state, said;
  int stores = 0;
  while (std::getline(out, l)) {
    if (l.starts_with("state: ")) state = l;
    stores += l.starts_with("trace: store ");
  }
  EXPECT_TRUE(state.starts_with("state: {\"scene\":\"next\",\"level\":1,\"Skips\":4,")) << state;
  EXPECT_EQ(stores, 0);
  EXPECT_FALSE(std::filesystem::exists(data / "skips.json"));
  int storageLines = 0;
  while (std::getline(err, l)) {
    storageLines += l.starts_with("storage: ");
    said = l;
  }
  EXPECT_EQ(storageLines, 1) << said;
  EXPECT_NE(said.find("locked; what changed of skips, removes, hints since"), std::string::npos)
      << said;
}

/// Games started together, each spending one skip, end with one spent for each game.
struct Together {
  int games, rounds;
};
void PrintTo(const Together& t, std::ostream* os) {
  *os << t.games << " games";
}
class GamesStartedTogether : public ::testing::TestWithParam<Together> {};

TEST_P(GamesStartedTogether, OnAFreshFolderEachSpendCountsOnce) {
  const auto [games, rounds] = GetParam();
  TempDir tmp;
  const auto script = tmp.path() / "spend.script";
  std::ofstream(script) << "key enter\nwait 700\nkey s\nwait 100\n";
  for (int round = 0; round < rounds; ++round) {
    const auto data = tmp.path() / ("data" + std::to_string(round));
    // Every game waits on one pipe, and all start as it closes.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> pids;
    for (int k = 0; k < games; ++k) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(gate[1]);
        char c;
        while (::read(gate[0], &c, 1) > 0) {
        }
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl(ZORELLE_BINARY, "zorelle", "--headless", "--data-dir", data.c_str(), "--script",
                script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      pids.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t pid : pids) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    engine::Console quiet(nullptr);
    engine::BoxStore store(data, quiet);
    ASSERT_EQ(store.open("skips")->get("skips"), 5 - games) << "round " << round;
    ASSERT_EQ(store.open("hints")->get("hints"), 5) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, GamesStartedTogether,
                         ::testing::Values(Together{2, 30}, Together{4, 10}),
                         [](const auto& info) { return std::to_string(info.param.games); });

}  // namespace
}  // namespace zorelle::test
