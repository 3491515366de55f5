// How the bank's checks read a text's words in each language the game ships: what they pass
// over, what a number is, the small word a text begins with.
#include "quiz/bank_words.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "support/param_name.hpp"

namespace zorelle::test {
namespace {

struct Reading {
  std::string name;
  std::string text;
  std::vector<std::u32string> plain;  // the words that say something
  std::string lead;                   // the class of the small word it begins with
  friend void PrintTo(const Reading& r, std::ostream* os) { *os << r.text; }
};

class Words : public ::testing::TestWithParam<Reading> {};

TEST_P(Words, AreReadAsAReaderSeesThem) {
  std::vector<std::u32string> plain;
  for (const auto& w : contentWords(GetParam().text)) plain.push_back(w.plain);
  EXPECT_EQ(plain, GetParam().plain);
  EXPECT_EQ(leadClass(GetParam().text), GetParam().lead);
}

INSTANTIATE_TEST_SUITE_P(
    French, Words,
    ::testing::Values(
        Reading{"elided_article", "L’accordéon d’Hélène", {U"accordeon", U"helene"}, "definite"},
        Reading{"elided_partitive", "D’un pêcheur", {U"pecheur"}, "partitive"},
        Reading{"prepositions",
                "Dans un ancien hangar à bateaux",
                {U"ancien", U"hangar", U"bateaux"},
                "place"},
        Reading{"plural_preposition", "Aux Halles de Paris", {U"halles", U"paris"}, "place"},
        Reading{"on_the_roof", "Sur le toit", {U"toit"}, "place"},
        // French sets thousands apart with a no-break space: one number, as "61,000" is.
        Reading{"thousands", "61\u00a0000 fans", {U"61000", U"fans"}, ""},
        Reading{"ligature", "Œuvre de Zoë", {U"œuvre", U"zoe"}, ""}),
    ByName{});

TEST(Words, TheFrenchCapitalsBeyondLatin1AreCapitals) {
  const auto ws = contentWords("Un Œillet pour L’HAŸ");
  ASSERT_EQ(ws.size(), 3u);
  EXPECT_TRUE(ws[0].capital);
  EXPECT_TRUE(ws[2].capital);
  EXPECT_EQ(ws[2].plain, U"hay");
  EXPECT_FALSE(accented(0x152));  // a ligature, no accent
}

}  // namespace
}  // namespace zorelle::test
