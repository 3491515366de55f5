// Boxes on real files: what reads back, what counts as no box at all, and saving where the
// disk says no.
#include "engine/storage/box.hpp"
#include "engine/storage/file_boxes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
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

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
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
  ASSERT_TRUE(box->save());
  EXPECT_EQ(BoxStore(tmp.path(), console).open("skips")->get("skips"), 4);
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
    // A link that leads nowhere: nothing is stored, and a save replaces the link, not a target.
    {"DanglingLink", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }},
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

TEST_F(BoxTest, AMediumRefusedAtStartIsOneLineForEveryBox) {
  // Storage the browser refuses outright also throws at every read and write: the line at start
  // says it all.
  struct Refused : BoxMedium {
    bool ready(std::string& why) override {
      why = "the browser's local storage cannot be used";
      return false;
    }
    BoxRead read(const std::string& name) override {
      return BoxRead::unreadable("cannot read " + name + ": SecurityError");
    }
    bool write(const std::string& name, const std::string&, std::string& why) override {
      why = "cannot save " + name + ": SecurityError";
      return false;
    }
  } refused;
  Diagnostics diag(console);
  BoxStore store(refused, console);
  for (const char* name : {"skips", "removes", "hints", "sound"}) {
    auto box = store.open(name);
    box->set(name, 1);
    EXPECT_FALSE(box->save());
    EXPECT_EQ(box->get(name), 1);
  }
  EXPECT_EQ(diag.lines,
            std::vector<std::string>{"storage: the browser's local storage cannot be used; the "
                                     "counts and settings are kept for this run only"});
}

/// What a save must leave alone at a path: what kind of file it is, which one, what it holds.
std::string fingerprint(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "nothing";
  std::string out = std::to_string(st.st_mode) + " inode " + std::to_string(st.st_ino);
  if (S_ISREG(st.st_mode)) out += " " + readFile(p);
  return out;
}

struct Unreadable {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* reason;
};

void PrintTo(const Unreadable& u, std::ostream* os) {
  *os << u.name;
}

class BoxUnreadable : public BoxTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(BoxUnreadable, IsNamedKeptInMemoryAndNeverReplaced) {
  const auto file = FileBoxes(tmp.path()).fileOf("skips");
  GetParam().make(file);
  if (std::string(GetParam().reason) == std::strerror(EACCES) && std::ifstream(file).good()) {
    GTEST_SKIP() << "this user reads through permissions (root): the other cases stand in";
  }
  const auto before = fingerprint(file);
  Diagnostics diag(console);
  BoxStore store(tmp.path(), console);
  auto box = store.open("skips");
  EXPECT_EQ(box->get("skips"), std::nullopt);
  box->set("skips", 4);
  EXPECT_FALSE(box->save());
  EXPECT_EQ(box->get("skips"), 4);  // the run goes on with it in memory
  EXPECT_EQ(fingerprint(file), before);
  ASSERT_EQ(diag.lines, std::vector<std::string>{"storage: cannot read " + file.string() + ": " +
                                                 GetParam().reason +
                                                 "; the file is left as it is and this count is "
                                                 "kept for this run only"});
  // The other boxes are kept as ever.
  auto hints = store.open("hints");
  hints->set("hints", 3);
  EXPECT_TRUE(hints->save());
  EXPECT_EQ(BoxStore(tmp.path(), console).open("hints")->get("hints"), 3);
}

const Unreadable kUnreadable[] = {
    {"NoPermission",
     [](const fs::path& p) {
       writeFile(p, "{\"skips\":2}");
       ::chmod(p.c_str(), 0);
     },
     std::strerror(EACCES)},
    {"Directory", [](const fs::path& p) { fs::create_directories(p / "inside"); },
     "not a regular file"},
    // A FIFO must neither hang the game nor be replaced.
    {"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
    {"LinkToADevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "not a regular file"},
    {"LinkToItself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
     std::strerror(ELOOP)},
};

TEST_P(BoxUnreadable, IsNamedOnceByEveryStoreOnItsMediumInTheWordsOfItsOwner) {
  // The desktop reads the window's place before the game's boxes and saves it after them,
  // through two stores on one folder: the trouble is the same one, said once.
  const auto file = FileBoxes(tmp.path()).fileOf("window");
  GetParam().make(file);
  if (std::string(GetParam().reason) == std::strerror(EACCES) && std::ifstream(file).good()) {
    GTEST_SKIP() << "this user reads through permissions (root): the other cases stand in";
  }
  Diagnostics diag(console);
  FileBoxes folder(tmp.path());
  BoxStore atStart(folder, console);
  atStart.open("window", "the window's place");
  BoxStore game(folder, console);
  auto place = game.open("window", "the window's place");
  place->set("width", 600);
  EXPECT_FALSE(place->save());
  EXPECT_EQ(diag.lines, std::vector<std::string>{
                            "storage: cannot read " + file.string() + ": " + GetParam().reason +
                            "; the file is left as it is and the window's place is kept "
                            "for this run only"});
}

INSTANTIATE_TEST_SUITE_P(Files, BoxUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxTest, SaveNeverWritesThroughALinkAtATemporaryName) {
  const auto outside = tmp.path() / "outside.txt";
  writeFile(outside, "keep");
  const auto dir = tmp.path() / "boxes";
  fs::create_directories(dir);
  fs::create_symlink(outside, dir / "skips.json.tmp");  // the fixed name earlier versions used
  BoxStore store(dir, console);
  auto box = store.open("skips");
  box->set("skips", 5);
  ASSERT_TRUE(box->save());
  EXPECT_EQ(readFile(outside), "keep");
  EXPECT_EQ(BoxStore(dir, console).open("skips")->get("skips"), 5);
}

TEST_F(BoxTest, TwoGamesSavingIntoOneFolderNeverFail) {
  // Two processes save the same box over and over: neither may trip over the other's save.
  std::vector<pid_t> games;
  for (int k = 0; k < 2; ++k) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Console quiet(nullptr);
      BoxStore store(tmp.path(), quiet);
      auto box = store.open("removes");
      int failures = 0;
      for (int i = 0; i < 200; ++i) {
        box->set("removes", i % 6);
        if (!box->save()) ++failures;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    games.push_back(pid);
  }
  for (const pid_t pid : games) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  EXPECT_EQ(filesIn(tmp.path()), std::vector<std::string>{"removes.json"});
}

TEST_F(BoxTest, AFolderRemovedDuringTheRunIsMadeAgainAtTheNextSave) {
  const auto dir = tmp.path() / "data";
  BoxStore store(dir, console);
  auto box = store.open("skips");
  box->set("skips", 4);
  ASSERT_TRUE(box->save());
  fs::remove_all(dir);
  box->set("skips", 3);
  EXPECT_TRUE(box->save());
  EXPECT_EQ(BoxStore(dir, console).open("skips")->get("skips"), 3);
}

TEST_F(BoxTest, OldTemporaryFilesOfKilledRunsAreRemovedAtTheNextStart) {
  struct Leftover {
    const char* name;
    bool old;
    bool removed;
  };
  const Leftover files[] = {
      {"skips.json.0123456789abcdef.tmp", true, true},
      {"hints.json.tmp", true, true},                       // the fixed name earlier versions used
      {"Screenshot.png.0123456789abcdef.tmp", true, true},  // the invitation's picture's
      // Young: perhaps another game's save in progress.
      {"removes.json.fedcba9876543210.tmp", false, false},
      // Not ours.
      {"notes.tmp", true, false},
      {"skips.json.0123456789ABCDEF.tmp", true, false},
      {"skips.json.0123.tmp", true, false},
      {".json.tmp", true, false},
      {"skips.json", true, false},
  };
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const auto& f : files) {
    writeFile(tmp.path() / f.name, "{}");
    if (f.old) fs::last_write_time(tmp.path() / f.name, longAgo);
  }
  // An old link of our pattern is not one of our files either: it stays.
  const auto link = tmp.path() / "hints.json.00000000deadbeef.tmp";
  fs::create_symlink("skips.json", link);
  const timespec times[2] = {{1, 0}, {1, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, link.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);

  BoxStore store(tmp.path(), console);
  for (const auto& f : files) {
    EXPECT_EQ(fs::exists(fs::symlink_status(tmp.path() / f.name)), !f.removed) << f.name;
  }
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace engine
