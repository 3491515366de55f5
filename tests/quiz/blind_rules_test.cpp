// The blind rules: ways to pick an answer knowing nothing of Zorelle, which the bank must not
// reward beyond chance.
#include "quiz/blind_rules.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "quiz/bank_content.hpp"
#include "support/param_name.hpp"

namespace zorelle::test {
namespace {

const std::filesystem::path kAssets = ZORELLE_TEST_ASSETS;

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

std::set<std::string> broken(const std::vector<QuestionEntry>& entries) {
  std::set<std::string> out;
  for (const auto& r : blindRules(entries))
    if (!r.kept()) out.insert(r.name);
  return out;
}

TEST(BlindRules, ANeutralEntryWinsNothing) {
  for (const auto& r : blindRules({neutral(1)})) {
    EXPECT_EQ(r.share, 0) << r.name;
    EXPECT_TRUE(r.wins.empty()) << r.name;
  }
}

struct Tell {
  std::string name;
  QuestionEntry entry;  // shown beside neutral ones
  int neutrals;         // how many: enough to keep every other rule within its bound
  std::string rule;     // the one rule the bank then breaks
  friend void PrintTo(const Tell& t, std::ostream* os) { *os << t.name; }
};

class OneTell : public ::testing::TestWithParam<Tell> {};

TEST_P(OneTell, BreaksItsRuleAndNoOther) {
  std::vector<QuestionEntry> bank{GetParam().entry};
  for (int k = 0; k < GetParam().neutrals; ++k) bank.push_back(neutral(k + 2));
  EXPECT_EQ(broken(bank), std::set<std::string>{GetParam().rule});
  for (const auto& r : blindRules(bank)) {
    if (r.name == GetParam().rule) {
      EXPECT_EQ(r.wins, std::vector<int>{1});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    SmallBanks, OneTell,
    ::testing::Values(Tell{"right_is_the_longest",
                           entry(1, {"Birch", "Hornbeams", "Pinewood", "Pine"}, 2, 4), 2,
                           "the longest of four"},
                      Tell{"right_is_the_shortest",
                           entry(1, {"Birch", "Ash", "Pinewood", "Pine"}, 2, 4), 2,
                           "the shortest of four"},
                      Tell{"right_is_the_centre_of_the_set",
                           entry(1, {"Birch", "Pines", "Pinewood", "Pinecone"}, 2, 1), 2,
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
                           "remove, then the most like the removed one"}),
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
  // Every right answer made (nearly always) the longest: both length rules break.
  for (auto& e : j) {
    auto& right = e["answerTexts"][e["rightAnswer"].get<int>() - 1];
    right = right.get<std::string>() + " for ever and ever";
  }
  std::vector<std::string> blind;
  for (const auto& f : contentFaults(QuestionBank::parse(j.dump(), "questions.json")))
    if (f.rfind("blind rule", 0) == 0) blind.push_back(f);
  ASSERT_EQ(blind.size(), 2u) << ::testing::PrintToString(blind);
  EXPECT_EQ(blind[0].rfind("blind rule “the longest of four”: wins 9", 0), 0u) << blind[0];
  EXPECT_NE(blind[0].find("% of the entries (at most 30 %)"), std::string::npos) << blind[0];
  EXPECT_EQ(blind[1].rfind("blind rule “remove, then the longest of three”: wins 9", 0), 0u)
      << blind[1];
  EXPECT_NE(blind[1].find("% of the entries (at most 40 %)"), std::string::npos) << blind[1];
}

TEST(BlindRules, TheShippedBankBeatsNoneOfThem) {
  const auto rules = blindRules(QuestionBank::load(kAssets / "questions.json").entries());
  ASSERT_EQ(rules.size(), 6u);
  for (const auto& r : rules) EXPECT_TRUE(r.kept()) << r.name << " wins " << percent(r.share);
}

}  // namespace
}  // namespace zorelle::test
