// The question bank: the shipped file, its rules, how its texts fit the screen, and the content
// rules that keep it fair to play.
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/asset_list.hpp"
#include "engine/backend/sdl/fonts.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"
#include "game/game.hpp"
#include "quiz/bank_content.hpp"
#include "quiz/bank_fit.hpp"
#include "quiz/bank_notes.hpp"
#include "quiz/bank_typography.hpp"
#include "quiz/text_glyphs.hpp"
#include "support/game_fixture.hpp"
#include "support/param_name.hpp"
#include "support/run_game.hpp"
#include "support/shipped_banks.hpp"
#include "support/temp_dir.hpp"
#include "support/test_assets.hpp"

namespace zorelle::test {
namespace {

// Takes the file byte for byte: istreambuf_iterator keeps the white space that istream_iterator
// would skip, and the empty braces stand for the end-of-stream iterator. A file that cannot be
// opened gives an empty string rather than an error, so the tests that parse the result stop at
// the JSON parser instead.
std::string shipped(const std::string& file = "questions.json") {
  std::ifstream in(kAssets / file);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Every shipped bank, each language's, is held to the same rules.
class Shipped : public ::testing::TestWithParam<ShippedBank> {
 protected:
  std::filesystem::path file() const { return kAssets / GetParam().file; }
};

INSTANTIATE_TEST_SUITE_P(Banks, Shipped, ::testing::ValuesIn(shippedBanks()), ByName{});

// The figures below are exact and hold for every language's bank. A translation therefore has to
// keep the spread of right and removed positions and the sizes and offsets checked here; moving
// one right answer to another position already fails two of the counts.
TEST_P(Shipped, TheFileKeepsEveryRule) {
  const auto bank = QuestionBank::load(file());
  // Asserted, not just expected, because the lines further down look entries up by number, as high
  // as 49.
  ASSERT_EQ(bank.entries().size(), 50u);
  // Positions run from 1 to 4 and index these arrays directly, so slot 0 stays unused and the
  // comparisons below start at +1. A position of 5 would write past the end, but parsing refuses
  // it, as the BrokenBank case position_five shows.
  int right[5] = {}, removed[5] = {};
  std::set<std::pair<int, int>> pairs;
  for (const auto& e : bank.entries()) {
    EXPECT_NE(e.rightAnswer, e.removedAnswer) << e.number;
    ++right[e.rightAnswer];
    ++removed[e.removedAnswer];
    pairs.insert({e.rightAnswer, e.removedAnswer});
  }
  // The four counts add up to the 50 entries: 12 + 14 + 12 + 12. The removed positions below do
  // the same with the 14 in third place.
  EXPECT_EQ(std::vector<int>(right + 1, right + 5), (std::vector<int>{12, 14, 12, 12}));
  EXPECT_EQ(std::vector<int>(removed + 1, removed + 5), (std::vector<int>{12, 12, 14, 12}));
  // Four right positions times the three others that can be removed make 12 ordered pairs, so each
  // possible pairing occurs at least once in the bank.
  EXPECT_EQ(pairs.size(), 12u);
  EXPECT_EQ(bank.entry(3).promptSize, 80);
  EXPECT_EQ(bank.entry(25).promptSize, 60);
  // The second size, 30, is also what the UnfairBank case short_text_at_a_small_size relies on: it
  // changes only that answer's text and expects the size to be the fault.
  EXPECT_EQ(bank.entry(49).answerSizes, (std::array<int, 4>{50, 30, 50, 35}));
  EXPECT_EQ(bank.entry(4).hintOffset, 20);
  EXPECT_EQ(bank.entry(9).hintOffset, 75);
}

// The portraits repeat every four entries, as ((n - 1) % 4) + 1. The cases stand on both sides of
// the wrap: 4 gives 4 and 5 gives 1 again, while 50 gives 49 % 4 + 1 = 2.
TEST(Bank, PortraitAndLevelLabelFollowTheNumber) {
  const std::pair<int, const char*> portraits[] = {{1, "quillo1.jpg"},
                                                   {4, "quillo4.jpg"},
                                                   {5, "quillo1.jpg"},
                                                   {7, "quillo3.jpg"},
                                                   {50, "quillo2.jpg"}};
  for (auto [n, file] : portraits) EXPECT_EQ(QuestionBank::portraitFor(n), file) << n;
  EXPECT_EQ(QuestionBank::levelLabelFor(1), "1/50");
  EXPECT_EQ(QuestionBank::levelLabelFor(50), "50/50");
}

TEST_P(Shipped, EveryTextFitsItsPlaceWithTheRealFonts) {
  // Not named again, but its lifetime matters: locals are destroyed in reverse order, so the
  // libraries outlive the fonts declared after them.
  engine::sdl::Libraries libs(false);
  engine::sdl::Fonts fonts;
  fonts.add(kMarkerFelt, kAssets / "fonts" / "PatrickHand-Regular.woff");
  const auto bank = QuestionBank::load(file());
  for (const auto& f : measureFit(bank, fonts)) {
    // Answers and hints need room to spare, so a margin of exactly 0 fails. The prompt is held to
    // a band instead and may touch its ends, 0 and 450.
    EXPECT_GT(f.answerMargin, 0) << "entry " << f.number << " answer " << f.tightestAnswer;
    EXPECT_GT(f.hintMargin, 0) << "entry " << f.number;
    EXPECT_GE(f.promptTop, 0) << "entry " << f.number;
    EXPECT_LE(f.promptBottom, 450) << "entry " << f.number;
  }
}

TEST_P(Shipped, TheFontsCoverEveryCharacterShown) {
  engine::sdl::Libraries libs(false);
  engine::sdl::Fonts fonts;
  // The bank's texts and those of all the interface catalogues go into one list, whatever their
  // language, so each run covers one bank plus every catalogue.
  auto texts = bankTexts(QuestionBank::load(file()));
  for (const auto& catalogue : cataloguesIn(kAssets)) {
    const auto more = catalogueTexts(catalogue);
    texts.insert(texts.end(), more.begin(), more.end());
  }
  // Each font is asked about the whole list, not just the texts it draws. A new character in any
  // bank or catalogue therefore has to be in all the fonts of kFontFiles.
  for (const auto& font : kFontFiles) {
    fonts.add(font.name, kAssets / font.file);
    EXPECT_EQ(
        missingGlyphs(texts, font.file, [&](char32_t c) { return fonts.provides(font.name, c); }),
        std::vector<std::string>{});
  }
}

TEST(Catalogues, SpaceTheirMarksOneWay) {
  // Without this, an assets folder in which no catalogue is found would make the loop below run
  // zero times and the test pass.
  ASSERT_FALSE(cataloguesIn(kAssets).empty());
  for (const auto& file : cataloguesIn(kAssets))
    EXPECT_EQ(typographyFaults(catalogueTexts(file)), std::vector<std::string>{});
  // A plain space would let "?" start a line; a smiley's colon is none of the marks.
  EXPECT_EQ(typographyFaults({{"a", "Oui\u00a0? Non\u00a0!"}, {"b", "Merci ! :-)"}}),
            (std::vector<std::string>{"b: a plain space before “!”, where the line may break (use "
                                      "a no-break space)"}));
}

// Passing the notes adds the checks on kinds and reasons to those on the bank itself. UnfairBank
// leaves them out: there a replaced answer would also be reported as having no kind in the notes,
// and the case would no longer give a single fault.
TEST_P(Shipped, TheTextsKeepTheContentRules) {
  const auto notes = BankNotes::load(notesFileFor(file()));
  EXPECT_EQ(contentFaults(QuestionBank::load(file()), &notes), std::vector<std::string>{});
}

TEST(Glyphs, EachCharacterAFontLacksIsNamedWithItsFirstText) {
  engine::sdl::Libraries libs(false);
  engine::sdl::Fonts fonts;
  fonts.add(kMarkerFelt, kAssets / "fonts" / "PatrickHand-Regular.woff");
  // The narrow no-break space is in neither font; "ŋ" is in none of the game's languages.
  const std::vector<PlacedText> texts = {{"entry 3: hintText", "Trois\u202flettres"},
                                         {"entry 4: prompt", "Ça va\u00a0? ŋ"},
                                         {"entry 5: prompt", "ŋŋ"}};
  // The list goes by code point, not by reading order: U+014B comes before U+202F although entry 3
  // is read first. “ŋ” stands in entries 4 and 5 but is reported once, with entry 4. The space is
  // given by its code alone, since quoting it would show nothing.
  EXPECT_EQ(
      missingGlyphs(texts, "PatrickHand-Regular.woff",
                    [&](char32_t c) { return fonts.provides(kMarkerFelt, c); }),
      (std::vector<std::string>{
          "PatrickHand-Regular.woff lacks U+014B “ŋ”, first in entry 4: prompt: “Ça va\u00a0? ŋ”",
          "PatrickHand-Regular.woff lacks U+202F, first in entry 3: hintText: "
          "“Trois\u202flettres”"}));
}

TEST(Glyphs, EveryStringOfACatalogueIsReadWhereverItSits) {
  TempDir assets;
  // Each stream here is a temporary that closes at the end of its statement, so the file is
  // complete on disk before it is read. The numbers under "size" are there to be passed over.
  std::ofstream(assets.path() / "texts-xx.json")
      << R"({"next": "Suivant", "praise": [{"text": "Bravo", "size": 90}, {"text": "Oui", "size": 80}]})";
  std::ofstream(assets.path() / "texts-yy.json") << "{}";
  std::ofstream(assets.path() / "questions.json") << "[]";
  // An empty catalogue is still listed, the question bank beside it is not, and the paths come
  // sorted by name.
  EXPECT_EQ(cataloguesIn(assets.path()),
            (std::vector{assets.path() / "texts-xx.json", assets.path() / "texts-yy.json"}));
  std::vector<std::string> read;
  for (const auto& t : catalogueTexts(assets.path() / "texts-xx.json"))
    read.push_back(t.where + "=" + t.text);
  // Array places in these names count from 0, as in praise[0], whereas the messages about a bank's
  // answers count from 1.
  EXPECT_EQ(read, (std::vector<std::string>{"texts-xx.json.next=Suivant",
                                            "texts-xx.json.praise[0].text=Bravo",
                                            "texts-xx.json.praise[1].text=Oui"}));
  // Opening the file again empties it first, so the cut-off text replaces the "{}" written above.
  // The parser's error has to arrive as a BankError, the type the tests catch for banks and notes
  // too.
  std::ofstream(assets.path() / "texts-yy.json") << "{\"next\": ";
  EXPECT_THROW(catalogueTexts(assets.path() / "texts-yy.json"), BankError);
}

TEST(BankNotes, NameEveryAnswerWithoutAKindAndEveryEntryWithoutAReason) {
  auto bank = nlohmann::json::parse(shipped());
  // One changed answer in entry 12 makes two faults: the new text has no kind in the notes, and
  // the kind noted for the old text now belongs to no answer.
  bank[11]["answerTexts"][0] = "Bread for the Road";
  std::ifstream in(notesFileFor(kAssets / "questions.json"));
  auto notesJson = nlohmann::json::parse(in);
  // A missing reason gets through BankNotes::parse and is reported by contentFaults, unlike
  // missing kinds, which make parse throw. The faults come in entry order, so entry 5 is first
  // although it was changed last.
  notesJson[4].erase("why");
  const auto notes = BankNotes::parse(notesJson.dump(), "questions-notes.json");
  const auto faults = contentFaults(QuestionBank::parse(bank.dump(), "questions.json"), &notes);
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "entry 5: notes: no reason why the hint works",
                        "entry 12: notes: no kind for answer “Bread for the Road”",
                        "entry 12: notes: a kind for “Toast for the Road”, which is no answer"}));
}

// An entry is named by its own number where it has one, so a lone entry numbered 3 is "entry 3"
// though it stands first. Without a number its place counts instead, hence "entry 1" in the third
// case.
TEST(BankNotes, ABrokenNotesFileNamesTheEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {"[{\"number\": 3}]", "n.json: entry 3: kinds: missing"},
      {"[{\"number\": 3, \"kinds\": {\"1993\": \"\"}}]",
       "n.json: entry 3: kinds: no kind for “1993”"},
      {"[{\"kinds\": {}}]", "n.json: entry 1: number: missing"},
      {"{}", "n.json: not an array of entries"}};
  for (const auto& [text, message] : cases) {
    try {
      BankNotes::parse(text, "n.json");
      // Reached when parse did not throw. ADD_FAILURE records that and lets the loop go on to the
      // next case, where FAIL would leave the test.
      ADD_FAILURE() << text << " accepted";
    } catch (const BankError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

struct Unfair {
  // Also becomes the last part of the test's name, which GoogleTest limits to letters, digits and
  // underscores and requires to be unique in the suite.
  const char* what;
  std::function<void(nlohmann::json&)> change;  // applied to the shipped bank
  std::string expected;                         // the one fault found, or its beginning
  std::string bank = "questions.json";          // which of the shipped banks
};

// GoogleTest finds this by argument type and uses it in its messages; without it a case would be
// printed as raw bytes.
void PrintTo(const Unfair& u, std::ostream* os) {
  *os << u.what;
}

class UnfairBank : public ::testing::TestWithParam<Unfair> {};

// The changed bank goes through QuestionBank::parse before its content is checked, so a case must
// break a content rule and still keep the file's own rules. A change that breaks one of those ends
// in a BankError instead of a fault.
TEST_P(UnfairBank, IsTheOneFaultFound) {
  auto j = nlohmann::json::parse(shipped(GetParam().bank));
  GetParam().change(j);
  const auto faults = contentFaults(QuestionBank::parse(j.dump(), GetParam().bank));
  // Exactly one fault, so a case that trips a second rule fails too. It also keeps faults[0] below
  // from reading an empty list.
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // fault begins with the expected text.
  EXPECT_EQ(faults[0].rfind(GetParam().expected, 0), 0u) << faults[0];
}

/// A case that puts one text in place, at a JSON pointer into the bank ("/0/hintText").
Unfair text(const char* what, const char* where, std::string value, std::string expected,
            std::string bank = "questions.json") {
  // The pointer counts from 0 and the messages from 1: "/49/answerTexts/3" is reported as entry
  // 50, answerTexts[4]. The pointer is built while the case is, so a malformed one throws there
  // and not inside the test.
  return {what, [where = nlohmann::json::json_pointer(where), value](auto& j) { j[where] = value; },
          std::move(expected), std::move(bank)};
}

/// The same in the French bank, whose marks stand after a no-break space (U+00A0).
Unfair french(const char* what, const char* where, std::string value, std::string expected) {
  return text(what, where, std::move(value), std::move(expected), "questions-fr.json");
}

// The cases rest on the shipped texts and sizes and need another look when those change. In
// short_text_at_a_small_size, for instance, entry 49's second answer keeps its size of 30 while
// its new text has 22 characters, for which the minimum is 45. For the space before a mark, the
// yardstick is the bank's other marks: the French bank is faulted for leaving it out, the English
// one for putting it in.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, UnfairBank,
    ::testing::Values(
        // Whatever the case and the accents' case: entry 1's right answer is "Zoë".
        text("hint_names_the_answer", "/0/hintText", "Surely ZOË",
             "entry 1: hintText: names the right answer “Zoë”"),
        text("hint_holds_the_first_word", "/45/hintText", "Meet me there",
             "entry 46: hintText: holds the right answer’s first word “Meet”"),
        text("first_word_after_an_article", "/37/hintText", "Clementines galore",
             "entry 38: hintText: holds the right answer’s first word “clementine”"),
        text("first_word_with_a_capital_accent", "/40/hintText", "RENÉE, perhaps",
             "entry 41: hintText: holds the right answer’s first word “Renée”"),
        text("straight_apostrophe", "/0/prompt", "What was Zorelle's first name?",
             "entry 1: prompt: holds a straight quote"),
        text("leading_space", "/2/hintText", " An odd year",
             "entry 3: hintText: begins or ends with a space"),
        text("trailing_space", "/49/answerTexts/3", "The Kiteflyers ",
             "entry 50: answerTexts[4]: begins or ends with a space"),
        text("short_text_at_a_small_size", "/48/answerTexts/1", "Glitter on the Ceiling",
             "entry 49: answerSizes[2]: below 45 for 22 characters"),
        // Spoken as "Hint: An odd year!."
        text("hint_ends_in_a_mark", "/2/hintText", "An odd year!",
             "entry 3: hintText: ends in a mark of its own"),
        // One entry's text answering another's question.
        text("prompt_names_another_entrys_answer", "/4/prompt",
             "To which Canadian city did Zorelle’s family move from Sète?",
             "entry 5: prompt: gives entry 2 away: holds “Sète” of its right answer “Sète”"),
        text("prompt_holds_a_year", "/1/prompt", "In which harbour town was Zorelle born in 1997?",
             "entry 2: prompt: gives entry 3 away: holds “1997” of its right answer “1997”"),
        text(
            "hint_holds_a_number_with_its_unit", "/21/hintText", "More than 40 scarves",
            "entry 22: hintText: gives entry 28 away: holds “40 scarves” of its right answer “40”"),
        text("prompt_holds_a_title_with_small_words", "/13/prompt",
             "Zorelle’s sister Margaux saw the Lanterns in the Rain Tour. What is her job?",
             "entry 14: prompt: gives entry 47 away: holds “Lanterns in the Rain” of its right "
             "answer “The Lanterns in the Rain Tour”"),
        text("answer_holds_another_entrys_title", "/20/answerTexts/2", "Tin Roof Rain",
             "entry 21: answerTexts[3]: gives entry 8 away: holds “Roof Rain” of its right answer "
             "“Tin Roof Rain”"),
        // Entry 40's right answer is "D’un gardien de phare": the elided article is passed over.
        french("first_word_after_an_elided_article", "/39/hintText", "Un gardien, sans doute",
               "entry 40: hintText: holds the right answer’s first word “gardien”"),
        french("plain_space_before_a_mark", "/0/prompt",
               "Quel prénom Zorelle a-t-elle reçu à sa naissance ?",
               "entry 1: prompt: a plain space before “?”, where the line may break"),
        french("mark_without_its_space", "/0/prompt",
               "Quel prénom Zorelle a-t-elle reçu à sa naissance?",
               "entry 1: prompt: “?” without the no-break space before it that the bank’s other "
               "marks have"),
        french("guillemet_without_its_space", "/25/prompt",
               "Quelle chanson a été le premier extrait de l’album «Fête Foraine\u00a0»\u00a0?",
               "entry 26: prompt: “«” without a no-break space after it"),
        text("english_mark_after_a_no_break_space", "/0/prompt",
             "What was Zorelle’s first name when she was born\u00a0?",
             "entry 1: prompt: “?” after a no-break space, which the bank’s other marks lack"),
        // One entry whose right answer is its small one is allowed; a second is one too many.
        Unfair{"small_answer_right_twice",
               [](auto& j) {
                 // Right answers count from 1, so this picks the second answer, whose size is 30
                 // beside 50, 50 and 35. It must not be the entry's removed answer, or parsing
                 // would refuse the bank before the check.
                 j[48]["rightAnswer"] = 2;
                 // Index 2 is the third answer, which has to be entry 46's right one for this case
                 // to work.
                 j[45]["answerSizes"][2] = 35;
               },
               "rightAnswer: set smaller than the entry’s other answers in entries 46, 49"}),
    [](const auto& info) { return std::string(info.param.what); });

struct Broken {
  const char* what;
  // May be null only where raw is set, since calling an empty std::function throws.
  std::function<void(nlohmann::json&)> change;  // applied to the shipped bank
  std::string expected;                         // the message, after the file name
  std::string raw = {};                         // or this text instead of JSON
  std::string literal = {};  // written in place of the string "@@" that change() put in
  friend void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }
};

// Two tests use this fixture, so every case is tried on the parser alone and again through the
// whole game.
class BrokenBank : public ::testing::TestWithParam<Broken> {};

std::string brokenText(const Broken& b) {
  // Has to come first: the cases with raw text have no change to call.
  if (!b.raw.empty()) return b.raw;
  auto j = nlohmann::json::parse(shipped());
  b.change(j);
  // The search below takes in the quotes, four characters in all, so the literal ends up bare:
  // "hintOffset":"@@" becomes "hintOffset":1e400, a number and not a string.
  auto text = j.dump();
  // For what a JSON value cannot hold: numbers beyond a double, raw bytes.
  if (const auto at = text.find("\"@@\""); at != std::string::npos) text.replace(at, 4, b.literal);
  return text;
}

// Only a BankError is caught. An exception of the JSON library that got through would fail the
// test, so this also holds the parser to reporting every case in its own type.
TEST_P(BrokenBank, NamesTheEntryAndTheField) {
  try {
    QuestionBank::parse(brokenText(GetParam()), "questions.json");
    FAIL() << "accepted";
  } catch (const BankError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("questions.json: " + GetParam().expected, 0), 0u)
        << e.what();
  }
}

TEST_P(BrokenBank, StopsTheGameWithOneLineAndStatusTwo) {
  TempDir assets;
  // The bank is the only asset in the folder, so the run has to stop at the bank and not at some
  // other file it lacks.
  std::ofstream(assets.path() / "questions.json") << brokenText(GetParam());
  const auto r = runHeadless(assets.path(), assets.path() / "data");
  const std::string& err = r.text;
  EXPECT_EQ(r.status, 2);
  // Exactly one line break: a message that runs over two lines fails, and so does a second
  // complaint.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Searched for anywhere in the line, because the program's own words and the folder's path come
  // before the file name.
  EXPECT_NE(err.find("questions.json: " + GetParam().expected), std::string::npos) << err;
}

// 18446744073709551615 is 2^64 - 1, which still fits an unsigned 64-bit integer, so it gets past
// the JSON parser and must be stopped by the range check with its full value; cut down to a signed
// int it would read as -1. The answer with a NUL is given its length, 4, because a string built
// from the bare literal would end after "Zo".
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenBank,
    ::testing::Values(
        Broken{"missing_entry", [](auto& j) { j.erase(j.begin() + 20); },
               "holds 49 entries, not 50"},
        Broken{"duplicate_number", [](auto& j) { j[11]["number"] = 11; },
               "entry 12: number: 11 stands in place 12"},
        Broken{"removed_is_right", [](auto& j) { j[6]["removedAnswer"] = j[6]["rightAnswer"]; },
               "entry 7: removedAnswer: is the right answer"},
        Broken{"empty_text", [](auto& j) { j[29]["hintText"] = ""; }, "entry 30: hintText: empty"},
        Broken{"equal_answers", [](auto& j) { j[2]["answerTexts"][3] = j[2]["answerTexts"][0]; },
               "entry 3: answerTexts[4]: same as another answer"},
        Broken{"position_five", [](auto& j) { j[40]["rightAnswer"] = 5; },
               "entry 41: rightAnswer: 5 is outside 1 to 4"},
        Broken{"missing_field", [](auto& j) { j[0].erase("prompt"); }, "entry 1: prompt: missing"},
        Broken{"not_json", nullptr, "not JSON", "[{\"number\": 1,"},
        // Numbers beyond range: one line, never an uncaught exception.
        // Numbers beyond range: one line naming the entry and field (or else the line and
        // column), the number cut short, in the game's words, not the parser's.
        Broken{"beyond_a_double",
               [](auto& j) { j[0]["hintOffset"] = "@@"; },
               "entry 1: hintOffset: a number beyond range (1e400)",
               {},
               "1e400"},
        Broken{"integer_of_401_digits",
               [](auto& j) { j[0]["hintOffset"] = "@@"; },
               "entry 1: hintOffset: a number beyond range (10000000000000000000\u2026 (401 "
               "characters))",
               {},
               "1" + std::string(400, '0')},
        Broken{"beyond_a_double_in_an_array",
               [](auto& j) { j[2]["answerSizes"][3] = "@@"; },
               "entry 3: answerSizes[4]: a number beyond range (-1e999)",
               {},
               "-1e999"},
        Broken{"beyond_a_double_outside_any_entry", nullptr,
               "line 2, column 3: a number beyond range (2e400)", "[\n  2e400]"},
        Broken{"integer_beyond_64_bits",
               [](auto& j) { j[1]["answerSizes"][0] = "@@"; },
               "entry 2: answerSizes[1]: 18446744073709551615 is outside 8 to 200",
               {},
               "18446744073709551615"},
        // Control characters are drawn as nothing at all.
        Broken{"nul_in_an_answer",
               [](auto& j) { j[9]["answerTexts"][1] = std::string("Zo\0e", 4); },
               "entry 10: answerTexts[2]: holds the control character U+0000"},
        Broken{"bell_in_a_prompt", [](auto& j) { j[4]["prompt"] = "Who rang\a?"; },
               "entry 5: prompt: holds the control character U+0007"},
        Broken{"tab_in_a_prompt", [](auto& j) { j[4]["prompt"] = "Which city?\tHalifax"; },
               "entry 5: prompt: holds the control character U+0009"},
        Broken{"delete_in_a_hint", [](auto& j) { j[7]["hintText"] = "Z\x7f"; },
               "entry 8: hintText: holds the control character U+007F"},
        Broken{"c1_control_in_an_answer",
               [](auto& j) { j[8]["answerTexts"][1] = "The Sleepy\xC2\x85Seal"; },
               "entry 9: answerTexts[2]: holds the control character U+0085"}),
    [](const auto& info) { return std::string(info.param.what); });

// Each code is tried in one field, not in all three: the remainder of the code by 3 picks it, so 0
// goes to the prompt, 1 to the hint, 2 to an answer, and 0x7F (127) to the hint again.
TEST(BankControlCharacters, EveryC0ControlAndDeleteIsRefusedInEveryKindOfText) {
  const auto shippedBank = nlohmann::json::parse(shipped());
  const char* fields[] = {"prompt", "hintText", "answerTexts"};
  std::vector<unsigned> controls = {0x7F};
  for (unsigned c = 0; c < 0x20; ++c) controls.push_back(c);
  for (const unsigned ch : controls) {
    const std::string field = fields[ch % 3];
    // A fresh copy for each code; otherwise the character from an earlier round would still be in
    // the bank and could be the one reported.
    auto j = shippedBank;
    // Built with a count so that NUL stays in the text as a character instead of ending it.
    const std::string text = "Zo" + std::string(1, static_cast<char>(ch)) + "relle";
    // answerTexts is an array, so the text goes into its second place, reported as "[2]"; the
    // other two fields are plain strings.
    if (field == "answerTexts") {
      j[9][field][1] = text;
    } else {
      j[9][field] = text;
    }
    char code[8];
    std::snprintf(code, sizeof code, "%04X", ch);
    // The line feed has wording of its own. Its code is 10, and 10 % 3 = 1, so the message
    // expected for it is "questions.json: entry 10: hintText: holds a line break". The carriage
    // return is reported as U+000D like the rest.
    const std::string expected =
        "questions.json: entry 10: " + field + (field == "answerTexts" ? "[2]" : "") +
        (ch == '\n' ? ": holds a line break"
                    : ": holds the control character U+" + std::string(code));
    try {
      QuestionBank::parse(j.dump(), "questions.json");
      ADD_FAILURE() << "accepted U+" << code << " in " << field;
    } catch (const BankError& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
}

struct UnreadableBank {
  const char* what;
  // Puts something at the path the bank is read from, or nothing at all for the missing file.
  std::function<void(const std::filesystem::path&)> make;
  std::string reason;
  friend void PrintTo(const UnreadableBank& b, std::ostream* os) { *os << b.what; }
};

class UnreadableBankFile : public ::testing::TestWithParam<UnreadableBank> {};

TEST_P(UnreadableBankFile, StopsTheGameWithOneLineAndStatusTwo) {
  TempDir assets;
  const auto bank = assets.path() / "questions.json";
  GetParam().make(bank);
  // load names the file by its full path, whereas parse uses whatever name it is handed.
  const std::string expected = bank.string() + ": cannot be read (" + GetParam().reason + ")";
  try {
    QuestionBank::load(bank);
    FAIL() << "accepted";
  } catch (const BankError& e) {
    EXPECT_EQ(e.what(), expected);
  }
  // A bank that never ends or never opens must not hang the game: the time limit catches that.
  const auto r = runHeadless(assets.path(), assets.path() / "data");
  EXPECT_EQ(r.status, 2);
  // The whole output is compared, so nothing else may be printed before or after this line.
  EXPECT_EQ(r.text, "zorelle: broken question bank: " + expected + "\n");
}

// Opening a fifo for reading waits for a writer, and /dev/zero never comes to an end, so both have
// to be turned down by their file type before any reading starts.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableBankFile,
    ::testing::Values(
        UnreadableBank{"missing", [](const auto&) {}, "No such file or directory"},
        UnreadableBank{"directory", [](const auto& p) { std::filesystem::create_directory(p); },
                       "not a regular file"},
        UnreadableBank{"fifo", [](const auto& p) { ::mkfifo(p.c_str(), 0600); },
                       "not a regular file"},
        UnreadableBank{"link_to_dev_zero",
                       [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
                       "not a regular file"},
        // Still a good bank, but padded past the limit: refused before it is read.
        UnreadableBank{"over_the_size_limit",
                       [](const auto& p) {
                         // White space after the last bracket is valid JSON, so size is the only
                         // ground for refusal. The padding alone equals the limit, and the bank in
                         // front of it takes the file over.
                         std::ofstream(p)
                             << shipped() << std::string(QuestionBank::kMaxFileBytes, ' ');
                       },
                       "larger than " + std::to_string(QuestionBank::kMaxFileBytes) + " bytes"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zorelle::test
