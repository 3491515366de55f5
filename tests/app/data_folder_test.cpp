// Where the desktop game keeps its boxes when no --data-dir is given: the XDG rule, and never
// the folder it was started from.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
  const char* name;
  const char* home;  // relative to the test's folder unless it starts with '/'; null: unset
  const char* xdg;   // likewise
  const char* kept;  // where the boxes go, below the test's folder; null: nowhere
  const char* line;  // the one line on standard error, if any
  friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class DataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolder, BoxesGoWhereTheXdgRuleSaysOrNowhereInOneLine) {
  TempDir tmp;
  const auto here = tmp.path() / "here";  // the folder the game is started from
  fs::create_directories(here);
  const auto value = [&](const char* v) {
    return std::string(v[0] == '/' ? (tmp.path() / (v + 1)).string() : v);
  };
  std::string env = "env -u HOME -u XDG_DATA_HOME";
  if (GetParam().home) env += " HOME=" + value(GetParam().home);
  if (GetParam().xdg) env += " XDG_DATA_HOME=" + value(GetParam().xdg);
  // Start, skip question 1 (a count spent), and show the counts.
  std::ofstream(tmp.path() / "s.txt")
      << "tap 400 1226\nwait 1000\ntap 150 1303\nwait 1000\nstate\n";
  const std::string cmd = "cd " + here.string() + " && " + env + " " + ZORELLE_BINARY +
                          " --headless --assets " + ZORELLE_TEST_ASSETS + " --script " +
                          (tmp.path() / "s.txt").string() + " 2>" + (tmp.path() / "err").string();
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  std::string out;
  for (char buf[4096]; fgets(buf, sizeof buf, p);) out += buf;
  EXPECT_EQ(WEXITSTATUS(pclose(p)), 0);
  std::ifstream in(tmp.path() / "err");
  const std::string err((std::istreambuf_iterator<char>(in)), {});

  // The counts hold for the run either way.
  EXPECT_NE(out.find("\"Skips\":4"), std::string::npos) << out;
  EXPECT_EQ(err, GetParam().line ? std::string(GetParam().line) + "\n" : "");
  if (GetParam().kept) {
    std::ifstream box(tmp.path() / GetParam().kept / "skips.json");
    const std::string text((std::istreambuf_iterator<char>(box)), {});
    EXPECT_EQ(text, "{\"skips\":4}\n");
  }
  // Nothing lands in the folder the game was started from, whatever the variables say.
  EXPECT_TRUE(fs::is_empty(here)) << fs::directory_iterator(here)->path();
}

INSTANTIATE_TEST_SUITE_P(
    Environment, DataFolder,
    ::testing::Values(
        FolderCase{"UnderHome", "/home", nullptr, "home/.local/share/zorelle/zorelle-trivia",
                   nullptr},
        FolderCase{"UnderXdgDataHome", "/home", "/xdg", "xdg/zorelle/zorelle-trivia", nullptr},
        FolderCase{"ARelativeXdgDataHomeIsIgnored", "/home", "xdg",
                   "home/.local/share/zorelle/zorelle-trivia", nullptr},
        FolderCase{"AnEmptyXdgDataHomeIsIgnored", "/home", "",
                   "home/.local/share/zorelle/zorelle-trivia", nullptr},
        FolderCase{"NoHome", nullptr, nullptr, nullptr,
                   "storage: no data folder: HOME is not set and XDG_DATA_HOME names no absolute "
                   "folder; the counts and settings are kept for this run only"},
        FolderCase{"ARelativeHomeAndXdgDataHome", "home", "xdg", nullptr,
                   "storage: no data folder: HOME is not an absolute path and XDG_DATA_HOME "
                   "names no absolute folder; the counts and settings are kept for this run "
                   "only"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorelle::test
