// The lifeline counts and their boxes on disk, across runs of the game.
#include <sys/stat.h>

#include <fstream>
#include <ostream>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

// Each test puts box files into the data folder, starts the game on it, and compares up to three
// views of a count: the number in memory, the file on disk, and the saves named in the trace.
// Files have to be written before start(), because that is when the counts are loaded. A second
// start() on the same folder plays the part of a later run, so whatever it shows must have come
// from disk. The last test builds its own game, since it needs a folder that cannot exist.
class Stock : public GameTest {
 protected:
  void writeFile(const std::string& box, const std::string& content) {
    std::ofstream(dataDir() / (box + ".json"), std::ios::binary) << content;
  }
  // Drops the 13 characters of the prefix, so "trace: store skips skips 5" becomes "skips skips
  // 5". Saves stay in the order they were made, so comparing the whole vector also catches an
  // extra or reordered one.
  std::vector<std::string> stores() {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l.rfind("trace: store ", 0) == 0) out.push_back(l.substr(13));
    }
    return out;
  }
  GameState& s() { return game().state(); }
};

TEST_F(Stock, FirstRunStartsWithFiveOfEachAndSavesThem) {
  start();
  EXPECT_EQ(s().Skips, 5);
  EXPECT_EQ(s().Removes, 5);
  EXPECT_EQ(s().Hints, 5);
  for (const char* box : {"skips", "removes", "hints"}) EXPECT_EQ(boxOnDisk(box), 5) << box;
  EXPECT_EQ(stores(),
            (std::vector<std::string>{"skips skips 5", "removes removes 5", "hints hints 5"}));
  // All three loads are reported before the first save.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"Skips: none", "Removes: none", "Hints: none",
                                      "trace: store skips skips 5"}));
}

TEST_F(Stock, OnlyAbsentCountsAreDefaulted) {
  writeFile("removes", R"({"removes": 2})");
  writeFile("skips", R"({"skips": 0})");
  start();
  EXPECT_EQ(s().Skips, 0);  // a stored 0 stays 0
  EXPECT_EQ(s().Removes, 2);
  EXPECT_EQ(s().Hints, 5);
  EXPECT_EQ(stores(), (std::vector<std::string>{"hints hints 5"}));
  EXPECT_TRUE(sawLine("Removes: 2"));
}

// A stored 5 looks just like the default in memory, so only the missing save and the "Skips: 5"
// line prove that it was read.
TEST_F(Stock, EveryCountFromZeroToFiveIsReadBackAsStoredAndLeftAlone) {
  for (int v = 0; v <= 5; ++v) {
    for (const char* box : {"skips", "removes", "hints"})
      writeFile(box, "{\"" + std::string(box) + "\": " + std::to_string(v) + "}");
    start();
    EXPECT_EQ(s().Skips, v);
    EXPECT_EQ(s().Removes, v);
    EXPECT_EQ(s().Hints, v);
    EXPECT_TRUE(stores().empty()) << "stored " << v << " was written again";
    for (const char* label : {"Skips: ", "Removes: ", "Hints: "})
      EXPECT_TRUE(sawLine(label + std::to_string(v))) << label << v;
  }
}

TEST_F(Stock, EachSpendWritesOnlyItsOwnBox) {
  start();
  playTo(1);
  struct Case {
    const char* button;
    const char* store;
  };
  // Skip comes last because it leaves the question for the "next" scene, where the other two could
  // not be pressed.
  for (const Case c : {Case{"hint", "hints hints 4"}, Case{"remove", "removes removes 4"},
                       Case{"skip", "skips skips 4"}}) {
    lines.clear();
    downOn(c.button);
    EXPECT_EQ(stores(), (std::vector<std::string>{c.store})) << c.button;
  }
  for (const char* box : {"skips", "removes", "hints"}) EXPECT_EQ(boxOnDisk(box), 4) << box;
}

TEST_F(Stock, SpendingTheLastSkipCarriesOverToTheNextRun) {
  writeFile("skips", R"({"skips": 1})");
  start();
  playTo(1);
  downOn("skip");
  EXPECT_EQ(s().Skips, 0);
  EXPECT_EQ(boxOnDisk("skips"), 0);
  start();  // a new run on the same data folder
  EXPECT_EQ(s().Skips, 0);
  EXPECT_TRUE(sawLine("Skips: 0"));
}

// With no skips left, pressing skip opens the dialog that holds "play". The refill sets counts
// instead of adding to them: 0, 3 and 3 become 5 each, 15 in all.
TEST_F(Stock, RefillAfterAMixSetsAllToFive) {
  writeFile("skips", R"({"skips": 0})");
  writeFile("removes", R"({"removes": 3})");
  writeFile("hints", R"({"hints": 3})");
  start();
  playTo(1);
  downOn("skip");
  lines.clear();
  tapOn("play");
  EXPECT_EQ(stores(),
            (std::vector<std::string>{"skips skips 5", "removes removes 5", "hints hints 5"}));
  for (const char* box : {"skips", "removes", "hints"}) EXPECT_EQ(boxOnDisk(box), 5) << box;
  EXPECT_EQ(s().Skips + s().Removes + s().Hints, 15);
}

struct BadBox {
  const char* what;
  std::string content;
  // GoogleTest finds this by argument lookup and prints the short name in place of the raw
  // content.
  friend void PrintTo(const BadBox& b, std::ostream* os) { *os << b.what; }
};

// The fixture already brings in the test base class, so only the parameter interface is added.
class StockBadFile : public Stock, public ::testing::WithParamInterface<BadBox> {};

TEST_P(StockBadFile, CountsAsAbsentAndIsRewritten) {
  writeFile("hints", GetParam().content);
  start();
  EXPECT_EQ(s().Hints, 5);
  EXPECT_EQ(boxOnDisk("hints"), 5);
  EXPECT_TRUE(sawLine("Hints: none"));
}

// The binary case passes its length, as its leading zero byte would otherwise end the string and
// repeat the empty case. -1 and 6 lie just outside the valid range. The huge file holds a valid 3,
// so its size alone must get it refused.
INSTANTIATE_TEST_SUITE_P(
    Files, StockBadFile,
    ::testing::Values(BadBox{"empty", ""}, BadBox{"garbage", "five, please"},
                      BadBox{"binary", std::string("\x00\xff\x13\x37", 4)},
                      BadBox{"text", R"({"hints": "3"})"}, BadBox{"fraction", R"({"hints": 2.5})"},
                      BadBox{"negative", R"({"hints": -1})"}, BadBox{"too many", R"({"hints": 6})"},
                      BadBox{"huge number", R"({"hints": 99999999999999999999})"},
                      BadBox{"other key", R"({"skips": 3})"},
                      BadBox{"huge file", "{\"hints\": 3" + std::string(100000, ' ') + "}"}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may not contain spaces, so "too many" becomes "too_many".
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST_F(Stock, ABoxThatCannotBeReadIsNamedPlayedWithTheDefaultAndLeftAlone) {
  // Something at skips.json that is there but cannot be read (as root, a FIFO stands in for a
  // file of another user's): not a count never stored.
  const auto file = dataDir() / "skips.json";
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  start();
  EXPECT_EQ(s().Skips, 5);
  const std::string diagnostic = "storage: cannot read " + file.string() +
                                 ": not a regular file; the file is left as it is and this count "
                                 "is kept for this run only";
  EXPECT_EQ(countLines("storage: "), 1);
  EXPECT_TRUE(sawLine(diagnostic));
  playTo(1);
  downOn("skip");
  EXPECT_EQ(s().Skips, 4);  // spent for this run
  EXPECT_TRUE(std::filesystem::is_fifo(file));
  EXPECT_EQ(boxOnDisk("hints"), 5);  // the other boxes are saved as ever
  // The new run shows 5, not 4, because the spend was never stored.
  start();
  EXPECT_EQ(s().Skips, 5);
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(Stock, AnUnwritableDataFolderLeavesTheGamePlayable) {
  // A data folder below a regular file can be neither made nor written, even by root.
  std::ofstream(dataDir() / "blocker") << "x";
  SessionOptions o;
  o.assetDir = ZORELLE_TEST_ASSETS;
  o.dataDir = dataDir() / "blocker" / "data";
  // Declared before the game, so it outlives the listener that refers to it.
  std::vector<std::string> seen;
  o.listener = [&](std::string_view l) { seen.emplace_back(l); };
  HeadlessGame run(o);
  const auto diagnostics = std::count_if(
      seen.begin(), seen.end(), [](const std::string& l) { return l.rfind("storage: ", 0) == 0; });
  // One line covers all three boxes, not one for each.
  EXPECT_EQ(diagnostics, 1);
  auto& st = run.game().state();
  EXPECT_EQ(st.Skips, 5);
  run.tap(400, 1226);  // start
  run.wait(200 + kUnseenTouchGuard);
  run.tap(150, 1303);  // skip: spent in memory, the game goes on
  EXPECT_EQ(st.Skips, 4);
  EXPECT_EQ(run.game().director.current(), "next");
}

}  // namespace
}  // namespace zorelle::test
