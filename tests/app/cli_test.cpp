// The zorelle program itself: its command line, scripts and exit statuses.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/desktop/script.hpp"
#include "app/options.hpp"
#include "support/game_fixture.hpp"
#include "support/param_name.hpp"

namespace zorelle::test {
namespace {

// What one run of the program left behind. The status stays -1 if no shell could be started, which
// matches none of the statuses the tests expect.
struct Result {
  int status;
  std::string out;  // stdout, then stderr
  std::string err;  // stderr alone
};

/// Runs the game with these arguments (through the shell, so they may redirect), and the
/// script if one is given; shell runs first in the same shell (limits, traps).
Result zorelle(const std::string& args, const std::string& script = {},
               const std::string& shell = {}) {
  // Each run gets a data folder of its own, so nothing saved by one run reaches the next.
  TempDir tmp;
  // The caller's arguments come after this --data-dir, so a test can give a second one that
  // follows it on the command line.
  std::string cmd =
      std::string(ZORELLE_BINARY) + " --data-dir " + (tmp.path() / "data").string() + " " + args;
  // An empty script adds no --script at all, which leaves a test free to name one in its
  // arguments.
  if (!script.empty()) {
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(tmp.path() / "s.txt") << script;
    cmd += " --script " + (tmp.path() / "s.txt").string();
  }
  const auto errFile = tmp.path() / "stderr.txt";
  // popen hands back standard output alone, so standard error goes to a file. The redirection
  // stands last and belongs to the game's command, not to a trap or ulimit placed before it.
  cmd = shell + " " + cmd + " 2>" + errFile.string();
  FILE* p = popen(cmd.c_str(), "r");
  Result r{-1, {}, {}};
  if (!p) return r;
  // Reads to the end of the output before pclose, or a game with much to print could block on a
  // full pipe. A line longer than the buffer arrives in pieces and is joined here.
  for (char buf[4096]; fgets(buf, sizeof buf, p);) r.out += buf;
  // pclose waits for the shell to finish, so the error file read next is complete.
  r.status = WEXITSTATUS(pclose(p));
  std::ifstream in(errFile);
  r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  r.out += r.err;
  return r;
}

// The newline fixes the end of the line but not its start: "Skips: 5" does not match "Skips: 5
// (default)", while "5 (default)" would.
bool has(const Result& r, const std::string& line) {
  return r.out.find(line + "\n") != std::string::npos;
}

// The taps hit the centres of the buttons that addShareButtons places. Mail has its left edge at
// 800 - 120 = 680 and its top at 1423 - 305 = 1118; half its side of 70 added to each gives (715,
// 1153). The text button's top is 1423 - 165 = 1258, which gives 1293.
TEST(Cli, SharingOnALargePhonePrintsTheComposersAndTheirUrls) {
  // 1080x1920 is 800x1423 content units: mail at (715, 1153), text at (715, 1293).
  const Result r = zorelle("--headless --size 1080x1920 --trace", "tap 715 1153\ntap 715 1293\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(
      has(r,
          "trace: mail to=\"\" subject=\"You think you know Zorelle?\" body=\"Are you a Zorelle "
          "fan?, iTunes- https://apps.apple.com/app/id123456789\" attach=\"Screenshot.png\""))
      << r.out;
  // The same subject and body, percent-encoded and without the attachment. Reserved characters
  // such as ? and / must be escaped within a field, or they could be taken for part of the URL's
  // own structure.
  EXPECT_TRUE(has(
      r,
      "trace: open mailto:?subject=You%20think%20you%20know%20Zorelle%3F&body=Are%20you"
      "%20a%20Zorelle%20fan%3F%2C%20iTunes-%20https%3A%2F%2Fapps.apple.com%2Fapp%2Fid123456789"));
  // The text message has two spaces before its link where the mail has one; both must reach the
  // URL below as %20%20.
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
  // The level is null here because it is a question screen's load() that sets it.
  EXPECT_NE(r.out.find("state: {\"scene\":\"start\",\"level\":null"), std::string::npos);
}

// One faulty run and the complaint it must cause. A row that gives args replaces the default
// entirely, so it has to repeat --headless if it wants it; the two window rows leave it out on
// purpose.
struct BadRun {
  const char* name;
  const char* script;  // written to a file and passed with --script, unless empty
  const char* error;   // the one line on standard error
  const char* args = "--headless";
  friend void PrintTo(const BadRun& b, std::ostream* os) { *os << b.name; }
};

class CliBadRun : public ::testing::TestWithParam<BadRun> {};

TEST_P(CliBadRun, StopsWithOneLineAndStatusTwo) {
  const Result r = zorelle(GetParam().args, GetParam().script);
  EXPECT_EQ(r.status, 2);
  // Without any newline, npos + 1 wraps to 0 and the left side is empty, so a silent or unfinished
  // message fails here.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), std::string(GetParam().error) + "\n") << r.err;
  // Exactly one newline: neither the usage nor a second complaint may follow.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliBadRun,
    ::testing::Values(
        BadRun{"UnknownCommand", "tap 1 2\njump 3\n", "script:2: unknown command 'jump'"},
        // Control characters would drive the terminal (here: retitle it, ring, clear it).
        BadRun{"ControlCharactersAsEscapes",
               "\x1b]0;PWNED\x07\x1b[2J\xc2\x9b"
               "2J\x7f\n",
               "script:1: unknown command '\\x1b]0;PWNED\\x07\\x1b[2J\\u009b2J\\x7f'"},
        BadRun{"ControlCharactersInAShotsName", "shot /nonexistent/\x1b[2J.png\n",
               "script:1: cannot write /nonexistent/\\x1b[2J.png: No such file or directory"},
        BadRun{"MissingArgument", "# fine\n\ntap 400\n", "script:3: tap takes X Y"},
        BadRun{"WaitNotANumber", "wait soon\n",
               "script:1: wait: MS must be a whole number from 0 to 1000000000000000"},
        BadRun{"WaitBeyondTheType", "wait 9223372036854775808\n",
               "script:1: wait: MS must be a whole number from 0 to 1000000000000000"},
        BadRun{"WaitsPastTheClocksMaximum", "wait 9223372036854775807\nwait 1\n",
               "script:1: wait: MS must be a whole number from 0 to 1000000000000000"},
        BadRun{"WaitsAddingUpPastTheMaximum", "wait 999999999999999\nwait 1\nwait 1\n",
               "script:3: wait: the clock cannot pass 1000000000000000 ms"},
        BadRun{"CoordinateNotANumber", "down x 3\n", "script:1: down: X and Y must be numbers"},
        BadRun{"ShotIntoAMissingFolder", "shot /nonexistent/dir/a.png\n",
               "script:1: cannot write /nonexistent/dir/a.png: No such file or directory"},
        BadRun{"ShotOntoAFolder", "shot /tmp\n", "script:1: cannot write /tmp: Is a directory"},
        BadRun{"ShotOntoAFullDevice", "shot /dev/full\n",
               "script:1: cannot write /dev/full: No space left on device"},
        BadRun{"ScriptIsAFolder", "", "zorelle: cannot read script /: it is a folder",
               "--headless --script /"},
        BadRun{"ScriptWithAnEmptyName", "", "zorelle: cannot read script '': no file name",
               "--headless --script ''"},
        BadRun{"ScriptMissing", "",
               "zorelle: cannot read script /nonexistent.txt: No such file or directory",
               "--headless --script /nonexistent.txt"},
        BadRun{"ScriptWithoutEnd", "", "zorelle: cannot read script /dev/zero: longer than 4 MiB",
               "--headless --script /dev/zero"},
        BadRun{"ScriptWithoutEndOnStandardInput", "",
               "zorelle: cannot read script -: longer than 4 MiB",
               "--headless --script - </dev/zero"},
        BadRun{"ScriptInAWindow", "state\n", "zorelle: --script plays only with --headless", ""},
        BadRun{"MissingScriptInAWindow", "", "zorelle: --script plays only with --headless",
               "--script /nonexistent.txt"},
        BadRun{"KeyWithoutAName", "key\n", "script:1: key takes NAME"},
        BadRun{"KeyDownWithTwoNames", "keydown a b\n", "script:1: keydown takes NAME"},
        BadRun{"KeyNameInCapitals", "key Enter\n", "script:1: key: unknown key 'Enter'"},
        BadRun{"UnknownKey", "keyup f13\n", "script:1: keyup: unknown key 'f13'"}),
    ByName{});

TEST(Cli, AScriptUpToTheLimitIsRead) {
  // Comments only: the longest script accepted, to the byte.
  std::string script(kScriptLimit, ' ');
  // Both marks overwrite a blank, so the length stays at kScriptLimit; the # turns the whole line
  // into a comment.
  script.front() = '#';
  script.back() = '\n';
  EXPECT_EQ(zorelle("--headless", script).status, 0);
  // One byte more is the smallest script that must be refused.
  script += "\n";
  EXPECT_EQ(zorelle("--headless", script).status, 2);
}

/// A shot that fails on a full disk: the old picture stays whole, and nothing else is left.
TEST(Cli, AShotThatCannotBeWrittenLeavesNothingPartial) {
  // This folder is separate from the one zorelle() makes for itself, so the count at the end sees
  // only what the shot left.
  TempDir tmp;
  const auto file = tmp.path() / "shot.png";
  std::ofstream(file) << "the picture before";
  // 100 KiB per file stands in for a full disk; the error is the one a full disk gives.
  const Result r =
      zorelle("--headless", "shot " + file.string() + "\n", "trap '' XFSZ; ulimit -f 100;");
  EXPECT_EQ(r.status, 2);
  // Writing past the limit raises SIGXFSZ, which would normally end the program. The trap ignores
  // it and the game inherits that, so the write fails with an error the game can report.
  EXPECT_EQ(r.err, "script:1: cannot write " + file.string() + ": File too large\n");
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the picture before");
  // The one entry is shot.png itself; a temporary file left beside it would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1);
}

TEST(Cli, KeysPlayLikeTouchesAndEscapeEndsTheScriptThere) {
  // The first state comes while space is still held, so the scene is the title: the start button
  // leaves only on release. The wait of 200 covers the fade, and the second state then finds
  // ques1.
  const Result r = zorelle("--headless --trace",
                           "keydown space\nstate\nkeyup space\nwait 200\nstate\n"
                           "key escape\nstate\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("state: {\"scene\":\"start\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("state: {\"scene\":\"ques1\""), std::string::npos) << r.out;
  EXPECT_TRUE(has(r, "trace: scene ques1 fade 200"));
  // The search below begins at this line. If it were absent, find would start from npos and find
  // nothing, so that check means something only together with this one.
  EXPECT_TRUE(has(r, "trace: quit"));
  // The script stopped at the quit: no third state line.
  EXPECT_EQ(r.out.find("state:", r.out.find("trace: quit")), std::string::npos) << r.out;
}

TEST(Cli, HelpAndTheManualPageNameEveryOptionTheGameTakes) {
  // Both are made from one table; each of its options is one the command line takes.
  const Result help = zorelle("--help");
  ASSERT_EQ(help.status, 0);
  std::ifstream in(ZORELLE_MANPAGE);
  ASSERT_TRUE(in) << ZORELLE_MANPAGE;
  const std::string manual{std::istreambuf_iterator<char>(in), {}};
  // Writes a name as the manual page does, with a backslash before each hyphen: --size becomes
  // \-\-size. The step of 2 passes the new backslash and its hyphen; a smaller one would find the
  // same hyphen again for ever.
  const auto roff = [](std::string s) {
    for (std::size_t i = 0; (i = s.find('-', i)) != std::string::npos; i += 2) s.insert(i, "\\");
    return s;
  };
  for (const auto& o : kOptionHelp) {
    std::string names = o.names;
    // Splits names at each ", ". After the last name start lies beyond the end of the string,
    // which ends the loop.
    for (std::size_t start = 0; start < names.size();) {
      auto end = names.find(", ", start);
      if (end == std::string::npos) end = names.size();
      const std::string name = names.substr(start, end - start);
      start = end + 2;
      EXPECT_NE(help.out.find(name), std::string::npos) << name;
      // The closing \fR makes the whole name match, where the search in the help text would also
      // accept a longer option that begins with it.
      EXPECT_NE(manual.find("\\fB" + roff(name) + "\\fR"), std::string::npos) << name;
      std::vector<std::string> args{name};
      const std::string value = o.value;
      // A sample value the parser accepts, chosen by the form the table shows. An option with a
      // new form that "1" does not satisfy needs a case of its own here.
      if (!value.empty()) args.push_back(value == "WxH" ? "450x800" : value == "LL" ? "fr" : "1");
      std::string error;
      EXPECT_TRUE(parseOptions(args, error)) << name << ": " << error;
    }
  }
  // Things the manual must mention that are not looked up from the option table. The newlines
  // around .B V keep it from matching a longer word that starts with V.
  for (const char* more :
       {"\n.B V\n", "Shift+Tab", "SPEECHD_ADDRESS", "speech.json", "contrast.json"}) {
    EXPECT_NE(manual.find(more), std::string::npos) << more;
  }
}

TEST(Cli, ABadOptionPrintsTheUsage) {
  // One letter more than the real --size, so a name must match as a whole and not by its
  // beginning.
  const Result r = zorelle("--sizes 3");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("unknown option --sizes"), std::string::npos);
  EXPECT_NE(r.out.find("usage: zorelle"), std::string::npos);
}

TEST(Cli, AnEmptyDataFolderIsRefusedByName) {
  // The quotes make the shell pass an empty argument; without them the option would have no value
  // at all.
  const Result r = zorelle("--headless --data-dir ''");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
            "zorelle: --data-dir takes a folder's name, not an empty one");
}

TEST(Cli, ASizeOutOfRangeSaysTheRangeAndWhy) {
  // Both sides too small, the width one below the least, the height one above the greatest, and a
  // size with no height.
  for (const char* size : {"1x1", "15x800", "800x16385", "750"}) {
    const Result r = zorelle(std::string("--headless --size ") + size);
    EXPECT_EQ(r.status, 2) << size;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "zorelle: --size takes WIDTHxHEIGHT in pixels, each from 16 (room for a button) to "
              "16384 (the largest screen a renderer draws), such as 750x1334")
        << size;
    EXPECT_NE(r.err.find("each side 16 to 16384"), std::string::npos) << "the usage says it too";
  }
  // Both limits are themselves allowed, tried here in one run.
  EXPECT_EQ(zorelle("--headless --size 16x16384").status, 0);
}

TEST(Cli, WithoutADisplayItSaysSoAndNamesTheHeadlessMode) {
  // Clears the variables through which SDL would find a display or be told which video driver to
  // use, so opening a window has to fail. That gives status 1, where a bad command line gives 2.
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

// The count is kept as text because it goes straight into the command line.
struct FrameLimit {
  const char* name;
  const char* frames;
  friend void PrintTo(const FrameLimit& f, std::ostream* os) { *os << f.name; }
};

class CliQuitAfterFrames : public ::testing::TestWithParam<FrameLimit> {};

/// The idle title shows one or two frames and then waits for the player: the run ends there
/// rather than wait for frames that never come.
TEST_P(CliQuitAfterFrames, EndsAfterThatManyFramesOrOnceTheScreenHasSettled) {
  // The tests' own video driver draws nowhere, but opens real windows with real event loops.
  const Result r =
      zorelle(std::string("--quit-after-frames ") + GetParam().frames, {}, "timeout 30");
  EXPECT_EQ(r.status, 0) << r.out;  // 124: still waiting when the time ran out
}

// The idle title can reach the small counts; three and a thousand lie beyond what it draws, so
// those runs must end because the screen has settled.
INSTANTIATE_TEST_SUITE_P(Counts, CliQuitAfterFrames,
                         ::testing::Values(FrameLimit{"One", "1"}, FrameLimit{"Two", "2"},
                                           FrameLimit{"Three", "3"},
                                           FrameLimit{"AThousand", "1000"}),
                         ByName{});

TEST(Cli, ShotWritesAPngOfTheScreensPixelSize) {
  TempDir tmp;
  const auto file = (tmp.path() / "t.png").string();
  const Result r = zorelle("--headless --size 1536x2048", "shot " + file + "\n");
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(file, std::ios::binary);
  // Zeroed, so a missing or short file fails the checks below. These 24 bytes reach just to the
  // end of the height in a PNG's first chunk.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG stores its numbers with the highest byte first: 1536 is the bytes 0, 0, 6, 0, and 6 * 256
  // = 1536. The width starts at byte 16 and the height at byte 20.
  const auto be32 = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(be32(16), 1536);
  EXPECT_EQ(be32(20), 2048);
}

}  // namespace
}  // namespace zorelle::test
