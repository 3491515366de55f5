// What the game says when a box cannot be kept: one line for each box and kind of trouble,
// naming what is kept for the run, and a store traced only when it was made.
#include <fstream>

#include "support/full_disk.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

class StorageLines : public GameTest {
 protected:
  std::vector<std::string> starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }
  std::string noSpace(const std::string& box) const {
    return "storage: cannot save " + (dataDir() / (box + ".json")).string() +
           ": No space left on device; ";
  }
};

TEST_F(StorageLines, AFullDiskNamesEveryBoxThatFailsOnceWithWhatItKeeps) {
  std::ofstream(dataDir() / "sound.json") << "{\"muted\":1}";
  FullDisk disk(dataDir());
  medium = &disk;
  start();
  ASSERT_TRUE(rt().audio.muted());
  disk.full = true;
  lines.clear();

  playTo(1);
  tapOn("remove");
  tapOn("skip");  // the first failing save of the skips
  wait(2000);
  tapOn("answer1");  // NEXT
  wait(500 + kUnseenTouchGuard);
  tapOn("skip");  // the second: already said
  key("m");       // the un-mute cannot be saved either: the next start would be muted
  EXPECT_FALSE(rt().audio.muted());
  EXPECT_EQ(game().state().Skips, 3);  // spent for the run all the same

  EXPECT_EQ(
      starting("storage: "),
      (std::vector<std::string>{noSpace("removes") + "this count is kept for this run only",
                                noSpace("skips") + "this count is kept for this run only",
                                noSpace("sound") + "the sound setting is kept for this run only"}));
  EXPECT_EQ(starting("trace: store"),
            (std::vector<std::string>{
                "trace: store-failed removes removes 4", "trace: store-failed skips skips 4",
                "trace: store-failed skips skips 3", "trace: store-failed sound muted 0"}));

  // Nothing was stored, and the next start says what it found.
  disk.full = false;
  start();
  EXPECT_TRUE(rt().audio.muted());
  EXPECT_EQ(game().state().Skips, 5);
}

}  // namespace
}  // namespace zorelle::test
