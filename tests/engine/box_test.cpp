// Boxes on real files: what reads back, what counts as no box at all, and saving where the
// disk says no.
#include "engine/storage/box.hpp"
#include "engine/storage/file_boxes.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/console.hpp"
#include "support/game_fixture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using zorelle::test::TempDir;

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

class BoxTest : public ::testing::Test {
 protected:
  TempDir tmp;
  Console console{nullptr};
};

TEST_F(BoxTest, SavedBoxReadsBackInANewStore) {
  {
    BoxStore store(tmp.path(), console);
    auto box = store.open("skips");
    box->set("skips", 3);
    box->set("big", std::int64_t{1} << 40);
    box->set("negative", -7);
    ASSERT_TRUE(box->save());
    box->set("skips", 2);  // not saved: stays in this run only
  }
  BoxStore again(tmp.path(), console);
  auto box = again.open("skips");
  EXPECT_EQ(box->get("skips"), 3);
  EXPECT_EQ(box->get("big"), std::int64_t{1} << 40);
  EXPECT_EQ(box->get("negative"), -7);
  EXPECT_EQ(box->get("other"), std::nullopt);
  EXPECT_EQ(again.open("hints")->get("skips"), std::nullopt);  // boxes do not share keys
}

TEST_F(BoxTest, BoxNeverSavedOpensEmptyAndLeavesNoFile) {
  BoxStore store(tmp.path(), console);
  auto box = store.open("hints");
  EXPECT_EQ(box->get("hints"), std::nullopt);
  box->set("hints", 4);
  EXPECT_EQ(box->get("hints"), 4);
  EXPECT_EQ(filesIn(tmp.path()), std::vector<std::string>{});
}

TEST_F(BoxTest, SaveLeavesOnlyTheBoxFiles) {
  BoxStore store(tmp.path(), console);
  for (const char* name : {"skips", "removes", "hints"}) {
    auto box = store.open(name);
    for (int v = 5; v >= 0; --v) {
      box->set(name, v);
      ASSERT_TRUE(box->save());
    }
  }
  EXPECT_EQ(filesIn(tmp.path()),
            (std::vector<std::string>{"hints.json", "removes.json", "skips.json"}));
}

TEST_F(BoxTest, FileOfExactlyTheSizeLimitStillReads) {
  const std::string json = "{\"skips\":3}";
  writeFile(tmp.path() / "skips.json",
            json + std::string(BoxStore::kMaxFileSize - json.size(), ' '));
  BoxStore store(tmp.path(), console);
  EXPECT_EQ(store.open("skips")->get("skips"), 3);
}

struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

void PrintTo(const BadFile& f, std::ostream* os) {
  *os << f.name;
}

class BoxBadFile : public BoxTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BoxBadFile, ReadsAsAbsent) {
  BoxStore store(tmp.path(), console);
  GetParam().make(FileBoxes(tmp.path()).fileOf("skips"));
  auto box = store.open("skips");
  EXPECT_EQ(box->get("skips"), std::nullopt);
  // Still a usable box: a save replaces what was there.
  box->set("skips", 4);
  if (GetParam().name != std::string("Directory")) {
    ASSERT_TRUE(box->save());
    EXPECT_EQ(BoxStore(tmp.path(), console).open("skips")->get("skips"), 4);
  }
}

auto text(std::string s) {
  return [s](const fs::path& p) { writeFile(p, s); };
}

constexpr char kBinary[] = "{\"skips\":3\0\0\xff\xfe}";

const BadFile kBadFiles[] = {
    {"Empty", text("")},
    {"GarbageText", text("skips = 3\n")},
    {"BinaryWithNuls", text(std::string(kBinary, sizeof kBinary - 1))},
    {"TruncatedObject", text("{\"skips\":3")},
    {"Array", text("[3]")},
    {"BareNumber", text("3")},
    {"NumberAsString", text("{\"skips\":\"3\"}")},
    {"Float", text("{\"skips\":2.5}")},
    {"Boolean", text("{\"skips\":true}")},
    {"Null", text("{\"skips\":null}")},
    {"NestedObject", text("{\"skips\":{\"skips\":3}}")},
    // A whole number the box cannot hold must not come back as some other number.
    {"IntegerBeyondRange", text("{\"skips\":18446744073709551615}")},
    {"OverSizeLimit", text("{\"skips\":3}" + std::string(BoxStore::kMaxFileSize, ' '))},
    {"Directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
};

INSTANTIATE_TEST_SUITE_P(Files, BoxBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

/// Counts diagnostic lines (not the traces every save makes).
struct Diagnostics {
  explicit Diagnostics(Console& c) {
    c.listener = [this](std::string_view l) {
      if (l.rfind("trace: ", 0) != 0) lines.emplace_back(l);
    };
  }
  std::vector<std::string> lines;
};

/// Saves two boxes over and over where every save fails; the values must stay in memory.
void saveRepeatedlyAndFail(BoxStore& store) {
  auto skips = store.open("skips");
  auto hints = store.open("hints");
  for (int v = 5; v >= 1; --v) {
    skips->set("skips", v);
    hints->set("hints", v * 10);
    EXPECT_FALSE(skips->save());
    EXPECT_FALSE(hints->save());
  }
  EXPECT_EQ(skips->get("skips"), 1);
  EXPECT_EQ(hints->get("hints"), 10);
}

TEST_F(BoxTest, FolderThatCannotBeMadeFailsEverySaveAndReportsOnce) {
  // A regular file where a folder should be stops root as well.
  writeFile(tmp.path() / "plain", "not a folder");
  Diagnostics diag(console);
  BoxStore store(tmp.path() / "plain" / "boxes", console);
  saveRepeatedlyAndFail(store);
  ASSERT_EQ(diag.lines.size(), 1u) << ::testing::PrintToString(diag.lines);
  EXPECT_EQ(diag.lines[0].rfind("storage: ", 0), 0u) << diag.lines[0];
}

TEST_F(BoxTest, FolderThatTurnsReadOnlyFailsEverySaveReportsOnceAndKeepsTheOldFile) {
  const auto dir = tmp.path() / "boxes";
  Diagnostics diag(console);
  BoxStore store(dir, console);
  {
    auto skips = store.open("skips");
    skips->set("skips", 2);
    ASSERT_TRUE(skips->save());
  }
  ::chmod(dir.c_str(), 0500);
  struct Restore {  // so that the temp folder can be cleaned up
    fs::path p;
    ~Restore() { ::chmod(p.c_str(), 0700); }
  } restore{dir};
  if (std::ofstream(dir / "probe").good()) {
    GTEST_SKIP() << "this user writes through permissions (root): covered by the test above";
  }
  saveRepeatedlyAndFail(store);
  ASSERT_EQ(diag.lines.size(), 1u) << ::testing::PrintToString(diag.lines);
  EXPECT_EQ(diag.lines[0].rfind("storage: ", 0), 0u) << diag.lines[0];
  EXPECT_EQ(BoxStore(dir, console).open("skips")->get("skips"), 2);
  EXPECT_EQ(filesIn(dir), std::vector<std::string>{"skips.json"});
}

}  // namespace
}  // namespace engine
