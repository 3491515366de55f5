// The game's language: the system's (LC_ALL, LC_MESSAGES, LANG), or the one asked for with
// --lang and kept for later runs; the counts are the same in every language.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/language.hpp"
#include "support/asset_folder.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

struct LocaleCase {
  const char* locale;
  const char* language;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << '"' << c.locale << '"';
}

class LocaleName : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleName, GivesItsLanguage) {
  EXPECT_EQ(languageOfLocale(GetParam().locale), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleName,
                         ::testing::Values(LocaleCase{"fr_FR.UTF-8", "fr"}, LocaleCase{"fr", "fr"},
                                           LocaleCase{"fr_CA", "fr"}, LocaleCase{"fr-BE", "fr"},
                                           LocaleCase{"fr_FR@euro", "fr"},
                                           LocaleCase{"FR_fr", "fr"}, LocaleCase{"en_GB", "en"},
                                           LocaleCase{"C", ""}, LocaleCase{"C.UTF-8", ""},
                                           LocaleCase{"POSIX", ""}, LocaleCase{"", ""},
                                           LocaleCase{"français", ""}),
                         [](const auto& info) {
                           std::string name;
                           for (const char c : std::string(info.param.locale))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return "locale_" + name;
                         });

/// The real program, headless, on one data folder and an asset folder that holds a French game.
class Language : public ::testing::Test {
 protected:
  void SetUp() override { assets.offer("fr"); }

  /// Runs the game with this environment and these arguments: it starts question 1 and says
  /// it. Returns stdout then stderr, and the exit status.
  std::string run(const std::string& env, const std::string& args, int* status = nullptr) {
    std::ofstream(tmp.path() / "s.txt") << "key enter\nwait 1000\nstate\n";
    const std::string cmd = "env -u LC_ALL -u LC_MESSAGES -u LANG " + env + " " + ZORELLE_BINARY +
                            " --headless --trace --seed 1 --assets " + assets.path().string() +
                            " --data-dir " + (tmp.path() / "data").string() + " " + args +
                            " --script " + (tmp.path() / "s.txt").string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p) return out;
    for (char buf[4096]; fgets(buf, sizeof buf, p);) out += buf;
    const int s = WEXITSTATUS(pclose(p));
    if (status) *status = s;
    return out;
  }
  static bool french(const std::string& out) {
    return out.find("trace: say \"Question 1 sur 50. ") != std::string::npos;
  }
  static bool english(const std::string& out) {
    return out.find("trace: say \"Question 1 of 50. ") != std::string::npos;
  }
  std::string kept() {
    std::ifstream in(tmp.path() / "data" / "language.json");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  AssetFolder assets;
  TempDir tmp;
};

TEST_F(Language, TheSystemsLocaleChoosesTheFirstOfLcAllLcMessagesAndLang) {
  struct Case {
    const char* env;
    bool french;
  };
  for (const Case c :
       {Case{"LANG=fr_FR.UTF-8", true}, Case{"LC_MESSAGES=fr_CA.UTF-8", true},
        Case{"LC_ALL=fr_FR.UTF-8 LANG=en_US.UTF-8", true}, Case{"LC_ALL=C LANG=fr_FR.UTF-8", false},
        Case{"LC_MESSAGES=en_GB.UTF-8 LANG=fr_FR.UTF-8", false},
        Case{"LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8", true}, Case{"LANG=de_DE.UTF-8", false},
        Case{"", false}}) {
    const std::string out = run(c.env, "");
    EXPECT_EQ(french(out), c.french) << c.env << "\n" << out;
    EXPECT_EQ(english(out), !c.french) << c.env;
  }
  // Nothing asked for: nothing kept.
  EXPECT_EQ(kept(), "");
}

TEST_F(Language, AskedForItIsKeptForLaterRunsWithTheSameCounts) {
  std::string out = run("LANG=en_US.UTF-8", "--lang fr");
  EXPECT_TRUE(french(out)) << out;
  EXPECT_NE(out.find("trace: store language fr 1"), std::string::npos) << out;
  // Spend a skip in French: the English game that follows has one fewer.
  std::ofstream(tmp.path() / "skip.txt") << "key enter\nwait 1000\nkey s\nwait 100\n";
  const std::string cmd = std::string("env LC_ALL=C ") + ZORELLE_BINARY + " --headless --assets " +
                          assets.path().string() + " --data-dir " + (tmp.path() / "data").string() +
                          " --script " + (tmp.path() / "skip.txt").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // No --lang: the kept French wins over the system's English.
  out = run("LANG=en_US.UTF-8", "");
  EXPECT_TRUE(french(out)) << out;
  EXPECT_NE(out.find("\"Skips\":4"), std::string::npos) << out;
  out = run("LANG=fr_FR.UTF-8", "--lang en");
  EXPECT_TRUE(english(out)) << out;
  EXPECT_NE(out.find("\"Skips\":4"), std::string::npos) << out;
  EXPECT_TRUE(english(run("LANG=fr_FR.UTF-8", ""))) << kept();
}

TEST_F(Language, OneTheAssetsLackIsRefusedAskedForAndPassedOverFromTheSystem) {
  int status = 0;
  const std::string out = run("", "--lang de", &status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(out,
            "zorelle: no game in the language \"de\": the assets have no texts-de.json and "
            "questions-de.json\n");
  // Texts without questions are no game: the system's French gives way to English.
  assets.remove("questions-fr.json");
  EXPECT_TRUE(english(run("LANG=fr_FR.UTF-8", "")));
  EXPECT_EQ(run("", "--lang fr", &status),
            "zorelle: no game in the language \"fr\": the assets have no questions-fr.json\n");
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace zorelle::test

namespace zorelle::test {
namespace {

struct ArtCase {
  const char* name;
  const char* language;
  int pw, ph;
  const char* spoiled;  ///< a file cut short first, or none
  const char* start;    ///< the file that serves start.png
  const char* line;     ///< the line that names the spoiled file, after its path; or none
};

void PrintTo(const ArtCase& c, std::ostream* os) {
  *os << c.name;
}

class LanguageArt : public GameTest, public ::testing::WithParamInterface<ArtCase> {};

TEST_P(LanguageArt, TheArtWithTheLanguagesWordsServesWhereThereIsOne) {
  const auto& c = GetParam();
  AssetFolder folder;
  folder.offer(c.language);
  if (c.spoiled) {
    const auto bytes = AssetFolder::original(c.spoiled);
    folder.write(c.spoiled, bytes.substr(0, bytes.size() / 2));
  }
  assets_ = folder.path();
  language.asked = c.language;
  start(c.pw, c.ph);
  EXPECT_EQ(rt().assets.resolve("start.png"), folder.path() / c.start);
  // Art without words is the same in every language.
  EXPECT_EQ(rt().assets.resolve("env1.jpg").filename(), c.pw >= 1080 ? "env1@2x.jpg" : "env1.jpg");
  if (c.line) {
    EXPECT_TRUE(sawLine("assets: " + (folder.path() / c.spoiled).string() + ": " + c.line));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageArt,
    ::testing::Values(ArtCase{"english", "en", 750, 1334, nullptr, "start.png", nullptr},
                      ArtCase{"english_large", "en", 1080, 1920, nullptr, "start@2x.png", nullptr},
                      ArtCase{"french", "fr", 750, 1334, nullptr, "start-fr.png", nullptr},
                      ArtCase{"french_large", "fr", 1080, 1920, nullptr, "start-fr@2x.png",
                              nullptr},
                      ArtCase{"french_large_broken", "fr", 1080, 1920, "start-fr@2x.png",
                              "start-fr.png", "a PNG image cut short; start-fr.png serves instead"},
                      ArtCase{"french_broken", "fr", 750, 1334, "start-fr.png", "start.png",
                              "a PNG image cut short; start.png serves instead"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorelle::test
