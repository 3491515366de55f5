// The blind rules: ways to pick an answer knowing nothing of Zorelle, which the bank must not
// reward beyond chance.
#include "quiz/blind_rules.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "quiz/bank_content.hpp"
#include "quiz/bank_notes.hpp"
#include "support/param_name.hpp"
#include "support/shipped_banks.hpp"
#include "support/test_assets.hpp"

namespace zorelle::test {
namespace {

QuestionEntry entry(int n, std::array<std::string, 4> answers, int right, int removed) {
  QuestionEntry e;
  e.number = n;
  e.answerTexts = std::move(answers);
  e.rightAnswer = right;
  e.removedAnswer = removed;
  return e;
}

/// Wins no rule: the right answer is of middle length before and after the remove lifeline,
/// and the answer taken away has a twin of its own among the wrong ones.
QuestionEntry neutral(int n) {
  return entry(n, {"Birch", "Walnut", "Pinewood", "Pine"}, 2, 4);
}

/// Every answer of one kind unless the case says otherwise: remove then leaves three of one kind.
const AnswerKinds kOneKind = {"tree", "tree", "tree", "tree"};

std::set<std::string> broken(const std::vector<QuestionEntry>& entries,
                             const std::vector<AnswerKinds>& kinds) {
  std::set<std::string> out;
  for (const auto& r : blindRules(entries, kinds))
    if (!r.kept()) out.insert(r.name);
  return out;
}

TEST(BlindRules, ANeutralEntryWinsNothingBeyondChance) {
  // Where every answer shows a feature alike, or none does, the player picks at random.
  for (const auto& r : blindRules({neutral(1)}, {kOneKind})) {
    EXPECT_LE(r.share, 1.0 / r.answersSeen + 1e-9) << r.name;
    EXPECT_TRUE(r.wins.empty()) << r.name;
  }
}

struct Tell {
  std::string name;
  QuestionEntry entry;           // shown beside neutral ones
  int neutrals;                  // how many: enough to keep every other rule within its bound
  std::string rule;              // the one rule the bank then breaks
  AnswerKinds kinds = kOneKind;  // the entry's, as the notes would record them
  friend void PrintTo(const Tell& t, std::ostream* os) { *os << t.name; }
};

class OneTell : public ::testing::TestWithParam<Tell> {};

TEST_P(OneTell, BreaksItsRuleAndNoOther) {
  std::vector<QuestionEntry> bank{GetParam().entry};
  std::vector<AnswerKinds> kinds{GetParam().kinds};
  for (int k = 0; k < GetParam().neutrals; ++k) {
    bank.push_back(neutral(k + 2));
    kinds.push_back(kOneKind);
  }
  EXPECT_EQ(broken(bank, kinds), std::set<std::string>{GetParam().rule});
  for (const auto& r : blindRules(bank, kinds)) {
    if (r.name == GetParam().rule) {
      EXPECT_EQ(r.wins, std::vector<int>{1});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    SmallBanks, OneTell,
    ::testing::Values(
        Tell{"right_is_the_longest", entry(1, {"Birch", "Blackthorn", "Pinewood", "Pine"}, 2, 4), 2,
             "the longest of four"},
        Tell{"right_is_the_shortest", entry(1, {"Birch", "Ash", "Pinewood", "Pine"}, 2, 4), 2,
             "the shortest of four"},
        Tell{"right_is_the_centre_of_the_set",
             entry(1, {"Birch", "Pinery", "Pinewood", "Pinecone"}, 2, 1), 2,
             "the most like the other three"},
        // The remove lifeline takes away the one longer answer.
        Tell{"right_is_the_longest_left",
             entry(1, {"Birch", "Hornbeam", "Pine", "Pinewoods"}, 2, 4), 1,
             "remove, then the longest of three"},
        Tell{"right_is_the_shortest_left",
             entry(1, {"Alder", "Hornbeam", "Pinewood", "Pine"}, 1, 4), 1,
             "remove, then the shortest of three"},
        Tell{"right_is_the_removed_ones_twin",
             entry(1, {"Birch", "Pinewood", "Hornbeams", "Pine"}, 2, 4), 1,
             "remove, then the most like the removed one"},
        // Features of the spelling, each on the right answer alone.
        Tell{"right_alone_has_an_accent", entry(1, {"Birch", "Wälnut", "Pinewood", "Pine"}, 2, 4),
             2, "the one with an accent"},
        Tell{"right_alone_has_a_digit", entry(1, {"Birch", "Walnut 2", "Pinewood", "Pine"}, 2, 4),
             2, "the one with a digit"},
        Tell{"right_alone_has_a_capital_inside",
             entry(1, {"Birch", "WalNut", "Pinewood", "Pine"}, 2, 4), 2,
             "the one with a capital inside"},
        Tell{"right_alone_has_a_hyphen", entry(1, {"Birch", "Wal-nut", "Pinewood", "Pine"}, 2, 4),
             2, "the one with punctuation"},
        Tell{"right_alone_has_an_apostrophe",
             entry(1, {"Birch", "Wal’nut", "Pinewood", "Pine"}, 2, 4), 2,
             "the one with punctuation"},
        // Three bare nouns and one with an article.
        Tell{"right_alone_has_an_article",
             entry(1, {"Birch", "A walnut", "Pinewood", "Pine"}, 2, 4), 2,
             "the odd one out in form"},
        Tell{"right_alone_is_a_plural", entry(1, {"Birch", "Walnuts", "Pinewood", "Pine"}, 2, 4), 2,
             "the odd one out in form"},
        // Remove takes a nut tree; of the three left only the right one is one.
        Tell{"right_is_the_removed_ones_kin",
             entry(1, {"Birch", "Walnut", "Pinewood", "Pine"}, 2, 4),
             1,
             "remove, then the same kind as the removed one",
             {"tree", "nut tree", "tree", "nut tree"}},
        // Three conifers and the right answer, the one broadleaf.
        Tell{"right_is_the_odd_kind",
             entry(1, {"Birch", "Walnut", "Pinewood", "Pine"}, 2, 4),
             2,
             "the odd one out in kind",
             {"conifer", "broadleaf", "conifer", "conifer"}}),
    ByName{});

TEST(BlindRules, TiesAreShared) {
  // Four answers of one length: the longest and the shortest of four each win a quarter.
  const auto rules = blindRules({entry(1, {"Oak", "Fig", "Elm", "Yew"}, 1, 2)});
  EXPECT_DOUBLE_EQ(rules[0].share, 0.25);
  EXPECT_DOUBLE_EQ(rules[1].share, 0.25);
  EXPECT_DOUBLE_EQ(rules[3].share, 1.0 / 3);
}

TEST(BlindRules, LookAlikeIgnoresCaseAccentsAndArticles) {
  EXPECT_DOUBLE_EQ(lookAlike("Zoë", "ZOE"), 1);
  EXPECT_DOUBLE_EQ(lookAlike("The Gull’s Whisper", "Gull whisper"), 1);
  EXPECT_DOUBLE_EQ(lookAlike("Oak", "Fig"), 0);
  // A shared word counts more than stray letters in common.
  EXPECT_GT(lookAlike("Glass castle", "Paper castle"), lookAlike("Glass castle", "Paper crown"));
}

TEST(BlindRules, AShippedBankWithATellFailsTheContentCheck) {
  std::ifstream in(kAssets / "questions.json");
  auto j = nlohmann::json::parse(in);
  // Every right answer made (nearly always) the longest: both length rules break. (The words
  // added change the answers' form too, which another rule sees; only length is looked at here.)
  for (auto& e : j) {
    auto& right = e["answerTexts"][e["rightAnswer"].get<int>() - 1];
    right = right.get<std::string>() + " for ever and ever";
  }
  std::vector<std::string> blind;
  for (const auto& f : contentFaults(QuestionBank::parse(j.dump(), "questions.json")))
    if (f.rfind("blind rule", 0) == 0 && f.find("longest") != std::string::npos) blind.push_back(f);
  ASSERT_EQ(blind.size(), 2u) << ::testing::PrintToString(blind);
  const auto wins = [](const std::string& line, const std::string& rule, const std::string& bound) {
    const std::string head = "blind rule “" + rule + "”: wins ";
    EXPECT_EQ(line.rfind(head, 0), 0u) << line;
    EXPECT_GE(std::atoi(line.c_str() + head.size()), 90) << line;
    EXPECT_NE(line.find(" % of the entries (at most " + bound + ")"), std::string::npos) << line;
  };
  wins(blind[0], "the longest of four", "30 %");
  wins(blind[1], "remove, then the longest of three", "40 %");
}

TEST(BlindRules, TheKindRuleNeedsEveryEntrysKinds) {
  const std::vector<QuestionEntry> two{neutral(1), neutral(2)};
  EXPECT_EQ(blindRules(two).size(), 11u);
  EXPECT_EQ(blindRules(two, {kOneKind}).size(), 11u);
  const auto all = blindRules(two, {kOneKind, kOneKind});
  ASSERT_EQ(all.size(), 13u);
  // Three left of the removed one's kind: a third each.
  EXPECT_DOUBLE_EQ(all.back().share, 1.0 / 3);
}

class ShippedBankBlind : public ::testing::TestWithParam<ShippedBank> {};

INSTANTIATE_TEST_SUITE_P(Banks, ShippedBankBlind, ::testing::ValuesIn(shippedBanks()), ByName{});

TEST_P(ShippedBankBlind, BeatsNoneOfThem) {
  const auto file = kAssets / GetParam().file;
  const auto bank = QuestionBank::load(file);
  std::vector<std::string> faults;
  const auto kinds = BankNotes::load(notesFileFor(file)).kindsFor(bank, faults);
  EXPECT_EQ(faults, std::vector<std::string>{});
  const auto rules = blindRules(bank.entries(), kinds);
  ASSERT_EQ(rules.size(), 13u);
  for (const auto& r : rules) EXPECT_TRUE(r.kept()) << r.name << " wins " << percent(r.share);
}

}  // namespace
}  // namespace zorelle::test
