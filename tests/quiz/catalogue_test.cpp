// The catalogues of the game's own texts: every shipped one is whole and written as its
// language is, and a broken one is refused naming what is wrong.
#include "quiz/catalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <set>

#include "support/asset_folder.hpp"
#include "support/game_fixture.hpp"
#include "support/test_assets.hpp"

namespace zorelle::test {
namespace {

namespace fs = std::filesystem;

/// Every catalogue the game ships: `texts-LL.json`.
std::vector<std::string> shippedLanguages() {
  // The result feeds the test instantiation below, so a catalogue added to the asset folder is
  // tested with no change here.
  std::vector<std::string> out;
  // regex_match needs the whole file name to fit: "texts-fr.json" yields "fr" from the group,
  // while "texts-fr.json.bak" is passed over.
  const std::regex name("texts-([a-z]{2,3})\\.json");
  for (const auto& e : fs::directory_iterator(kAssets)) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) out.push_back(m[1]);
  }
  // A directory is listed in no guaranteed order; sorting keeps the order of the tests the same
  // from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

Catalogue shippedCatalogue(const std::string& language) {
  return Catalogue::load(kAssets / ("texts-" + language + ".json"));
}

// A set drops order and repeats, so a translation may move a value about in its sentence or use it
// twice. "Question {number} of {total}. {prompt}" gives three entries. Only lower-case names in
// braces count.
std::set<std::string> placeholders(const std::string& text) {
  std::set<std::string> out;
  const std::regex field("\\{[a-z]+\\}");
  for (std::sregex_iterator i(text.begin(), text.end(), field), end; i != end; ++i)
    out.insert(i->str());
  return out;
}

class ShippedCatalogue : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedCatalogue, IsWholeWithTheValuesEnglishFillsIn) {
  const Catalogue english = shippedCatalogue("en");
  // Declared ahead of the assertion because a variable declared inside ASSERT_NO_THROW would be
  // gone after it. The English copy is only a starting value, replaced by the load.
  Catalogue texts = english;
  ASSERT_NO_THROW(texts = shippedCatalogue(GetParam()));
  // The cast ties each index to a text, so kTextKeys must list its keys in the order of the Text
  // enumerators, or a failure names the wrong key.
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    const auto id = static_cast<Text>(i);
    EXPECT_EQ(placeholders(texts[id]), placeholders(english[id])) << kTextKeys[i];
  }
  EXPECT_EQ(texts.praise().size(), english.praise().size());
}

/// Every text of a catalogue, with its key.
std::vector<std::pair<std::string, std::string>> everyText(const Catalogue& c) {
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i < kTextKeys.size(); ++i)
    out.emplace_back(kTextKeys[i], c[static_cast<Text>(i)]);
  // All praise lines share one key; the text printed beside it tells them apart.
  for (const auto& p : c.praise()) out.emplace_back("praise", p.text);
  return out;
}

TEST(FrenchCatalogue, KeepsFrenchTypography) {
  const std::string nbsp = "\u00a0";
  for (const auto& [key, text] : everyText(shippedCatalogue("fr"))) {
    // Going byte by byte is enough: in UTF-8 no byte of a longer character equals an ASCII sign.
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      // The two-part signs take a no-break space before them, which holds them to their word.
      if (c == '?' || c == '!' || c == ';' || c == ':') {
        // In a run such as "?!" only the first sign needs the space; the second is excused by the
        // sign before it. The no-break space is two bytes in UTF-8, hence the look two bytes back.
        const bool afterSign = at > 0 && std::string("?!").find(text[at - 1]) != std::string::npos;
        EXPECT_TRUE(afterSign || (at >= 2 && text.compare(at - 2, 2, nbsp) == 0))
            << key << ": \"" << text << "\" at " << at;
      }
    }
    EXPECT_EQ(text.find('\''), std::string::npos) << key << ": the apostrophe is ’";
    EXPECT_EQ(text.find("..."), std::string::npos) << key << ": the ellipsis is …";
    EXPECT_EQ(text.find("« "), std::string::npos) << key << ": « takes a no-break space";
    EXPECT_EQ(text.find(" »"), std::string::npos) << key << ": » takes a no-break space";
  }
}

TEST(TextInvitation, IsOneSmsOfTheGsmAlphabetInEveryLanguage) {
  // An accent outside the GSM-7 alphabet (ç, ê, œ, «, a no-break space) would make the whole
  // message UCS-2, with 70 characters to a message in place of 160.
  const std::string gsm7Extra = "£¥èéùìòÇØøÅåÉÆæßÄÖÑÜ§¿äöñüà";
  const Settings settings;
  for (const auto& language : shippedLanguages()) {
    // The link is filled in first because its length counts towards the message, and a placeholder
    // left in would fail on its braces.
    const std::string body = shippedCatalogue(language).fill(
        Text::TextBody, {{"link", std::string(settings.storeLink)}});
    std::size_t chars = 0;
    // The loop steps by whole characters, so chars counts characters where body.size() counts
    // bytes: "é" adds one to chars and two to at.
    for (std::size_t at = 0; at < body.size(); ++chars) {
      const auto c = static_cast<unsigned char>(body[at]);
      // The lead byte tells the length of a UTF-8 character: 0xC3, which begins "é", gives 2, and
      // 0xE2, which begins "’", gives 3.
      const std::size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
      const std::string ch = body.substr(at, len);
      // Brackets, braces, backslash, caret, tilde and bar take two places each in GSM-7, so
      // letting them through would make the count of one per character too low.
      const bool gsm =
          (len == 1 && c >= 0x20 && c < 0x7f &&
           std::string("[]{}\\^~|`$").find(static_cast<char>(c)) == std::string::npos) ||
          (len > 1 && gsm7Extra.find(ch) != std::string::npos);
      EXPECT_TRUE(gsm) << language << ": \"" << ch << "\" in " << body;
      at += len;
    }
    EXPECT_LE(chars, 160u) << language << ": " << body;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogue, ::testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param; });

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The expected message leaves out the file name, which the test puts in front.
struct BrokenCase {
  const char* name;
  const char* change;  ///< JSON merge patch on the English catalogue
  const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class BrokenCatalogue : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogue, IsRefusedNamingTheKey) {
  auto doc = nlohmann::json::parse(AssetFolder::original("texts-en.json"));
  // In a merge patch null removes a key, other values add or replace one, and an array is replaced
  // whole. The misspelt "nextButon" is thus added beside the intact "nextButton", leaving the
  // unknown key as the one fault.
  doc.merge_patch(nlohmann::json::parse(GetParam().change));
  try {
    // The second argument is only a label for the messages; the text parsed is the patched
    // document.
    Catalogue::parse(doc.dump(), "texts-xx.json");
    ADD_FAILURE() << "taken";
  } catch (const CatalogueError& e) {
    EXPECT_EQ(std::string(e.what()), std::string("texts-xx.json: ") + GetParam().says);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogue,
    ::testing::Values(
        BrokenCase{"missing_key", R"({"nextButton": null})", "no text \"nextButton\""},
        BrokenCase{"unknown_key", R"({"nextButon": "Next"})", "unknown key \"nextButon\""},
        BrokenCase{"empty_text", R"({"finalYes": ""})", "\"finalYes\" is empty"},
        BrokenCase{"number_for_a_text", R"({"finalNo": 0})", "\"finalNo\" is not a text"},
        BrokenCase{"no_praise", R"({"praise": []})",
                   "no praise lines (\"praise\": [{\"text\": ..., \"size\": N}, ...])"},
        BrokenCase{"praise_without_size", R"({"praise": [{"text": "Bravo!"}]})",
                   "praise[0] is not {\"text\": ..., \"size\": N}"},
        BrokenCase{"praise_too_large", R"({"praise": [{"text": "Bravo!", "size": 400}]})",
                   "praise[0].size is not a whole number from 20 to 120"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenCatalogueFile, StopsTheGameNamingTheFile) {
  AssetFolder folder;
  // One valid key and nothing else: the file parses as JSON, and the refusal comes from the first
  // text found absent.
  folder.write("texts-en.json", "{\"gameName\": \"Zorelle Trivia\"}");
  SessionOptions o;
  o.assetDir = folder.path();
  TempDir data;
  o.dataDir = data.path();
  try {
    HeadlessGame game(o);
    ADD_FAILURE() << "started";
  } catch (const StartError& e) {
    // Here the message carries the full path of the file, and the game puts "broken texts: "
    // before the catalogue's own words.
    EXPECT_EQ(std::string(e.what()), "broken texts: " + (folder.path() / "texts-en.json").string() +
                                         ": no text \"startButton\"");
  }
}

// The first case gives a value for total and also a prompt containing "{total}": the field in the
// template becomes 50, the one inside the prompt stays. The second gives only number, so the other
// two fields remain visible in the result.
TEST(CatalogueFill, PutsInEachValueOnceAndLeavesTheRestAsWritten) {
  const Catalogue c = shippedCatalogue("en");
  // A question whose words look like a value is said as written, never filled in again.
  EXPECT_EQ(c.fill(Text::QuestionOpening,
                   {{"number", "7"}, {"total", "50"}, {"prompt", "Is {total} her age?"}}),
            "Question 7 of 50. Is {total} her age?");
  EXPECT_EQ(c.fill(Text::QuestionOpening, {{"number", "7"}}), "Question 7 of {total}. {prompt}");
}

}  // namespace
}  // namespace zorelle::test
