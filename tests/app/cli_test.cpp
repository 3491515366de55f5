// The zorelle program itself: its command line, scripts and exit statuses.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

struct Result {
  int status;
  std::string out;  // stdout and stderr together
};

Result zorelle(const std::string& args, const std::string& script = {}) {
  TempDir tmp;
  std::string cmd =
      std::string(ZORELLE_BINARY) + " --data-dir " + (tmp.path() / "data").string() + " " + args;
  if (!script.empty()) {
    std::ofstream(tmp.path() / "s.txt") << script;
    cmd += " --script " + (tmp.path() / "s.txt").string();
  }
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  Result r{-1, {}};
  if (!p) return r;
  for (char buf[4096]; fgets(buf, sizeof buf, p);) r.out += buf;
  r.status = WEXITSTATUS(pclose(p));
  return r;
}

bool has(const Result& r, const std::string& line) {
  return r.out.find(line + "\n") != std::string::npos;
}

TEST(Cli, SharingOnALargePhonePrintsTheComposersAndTheirUrls) {
  // 1080x1920 is 800x1423 content units: mail at (715, 1153), text at (715, 1293).
  const Result r = zorelle("--headless --size 1080x1920 --trace", "tap 715 1153\ntap 715 1293\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(
      has(r,
          "trace: mail to=\"\" subject=\"You think you know Zorelle?\" body=\"Are you a Zorelle "
          "fan?, iTunes- https://apps.apple.com/app/id123456789\" attach=\"Screenshot.png\""))
      << r.out;
  EXPECT_TRUE(has(
      r,
      "trace: open mailto:?subject=You%20think%20you%20know%20Zorelle%3F&body=Are%20you"
      "%20a%20Zorelle%20fan%3F%2C%20iTunes-%20https%3A%2F%2Fapps.apple.com%2Fapp%2Fid123456789"));
  EXPECT_TRUE(has(r,
                  "trace: sms body=\"You think you know Zorelle?, iTunes-  "
                  "https://apps.apple.com/app/id123456789\""));
  EXPECT_TRUE(has(r,
                  "trace: open sms:?body=You%20think%20you%20know%20Zorelle%3F%2C%20iTunes-%20%20"
                  "https%3A%2F%2Fapps.apple.com%2Fapp%2Fid123456789"));
  EXPECT_TRUE(has(r, "trace: advert init \"vungle\" \"123456789\""));
  EXPECT_TRUE(has(r, "trace: scene start none"));
}

TEST(Cli, GameLinesPrintWithoutTrace) {
  const Result r = zorelle("--headless", "state\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(has(r, "Skips: none"));
  EXPECT_TRUE(has(r, "Skips: 5 (default)"));
  EXPECT_EQ(r.out.find("trace:"), std::string::npos);
  EXPECT_NE(r.out.find("state: {\"scene\":\"start\",\"level\":null"), std::string::npos);
}

struct BadScript {
  const char* script;
  const char* error;
};

class CliBadScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(CliBadScript, StopsWithTheLineAndStatusTwo) {
  const Result r = zorelle("--headless", GetParam().script);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find(GetParam().error), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliBadScript,
    ::testing::Values(BadScript{"tap 1 2\njump 3\n", "script:2: unknown command 'jump'"},
                      BadScript{"# fine\n\ntap 400\n", "script:3: tap takes X Y"},
                      BadScript{"wait soon\n", "script:1: wait: MS must be"},
                      BadScript{"down x 3\n", "script:1: down: X and Y must be numbers"},
                      BadScript{"shot /nonexistent/dir/a.png\n", "script:1: cannot write"},
                      BadScript{"key\n", "script:1: key takes NAME"},
                      BadScript{"keydown a b\n", "script:1: keydown takes NAME"},
                      BadScript{"key Enter\n", "script:1: key: unknown key 'Enter'"},
                      BadScript{"keyup f13\n", "script:1: keyup: unknown key 'f13'"}));

TEST(Cli, KeysPlayLikeTouchesAndEscapeEndsTheScriptThere) {
  const Result r = zorelle("--headless --trace",
                           "keydown space\nstate\nkeyup space\nwait 200\nstate\n"
                           "key escape\nstate\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("state: {\"scene\":\"start\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("state: {\"scene\":\"ques1\""), std::string::npos) << r.out;
  EXPECT_TRUE(has(r, "trace: scene ques1 fade 200"));
  EXPECT_TRUE(has(r, "trace: quit"));
  // The script stopped at the quit: no third state line.
  EXPECT_EQ(r.out.find("state:", r.out.find("trace: quit")), std::string::npos) << r.out;
}

TEST(Cli, ABadOptionPrintsTheUsage) {
  const Result r = zorelle("--sizes 3");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("unknown option --sizes"), std::string::npos);
  EXPECT_NE(r.out.find("usage: zorelle"), std::string::npos);
}

TEST(Cli, WithoutADisplayItSaysSoAndNamesTheHeadlessMode) {
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                          std::string(ZORELLE_BINARY) +
                          " --data-dir /nonexistent-zorelle-test 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  for (char buf[4096]; fgets(buf, sizeof buf, p);) out += buf;
  EXPECT_EQ(WEXITSTATUS(pclose(p)), 1);
  EXPECT_NE(out.find("cannot open a display"), std::string::npos) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos);
}

TEST(Cli, ShotWritesAPngOfTheScreensPixelSize) {
  TempDir tmp;
  const auto file = (tmp.path() / "t.png").string();
  const Result r = zorelle("--headless --size 1536x2048", "shot " + file + "\n");
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto be32 = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(be32(16), 1536);
  EXPECT_EQ(be32(20), 2048);
}

}  // namespace
}  // namespace zorelle::test
