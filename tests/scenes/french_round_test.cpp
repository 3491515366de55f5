// A whole round in French, from the title to the final dialog, as a player who cannot see the
// screen meets it: every name and message the game gives is its French one, and nothing of the
// English texts is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "support/asset_folder.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

const std::string kNbsp = "\u00a0";

class FrenchRound : public GameTest {
 protected:
  void SetUp() override {
    folder.offer("fr");
    assets_ = folder.path();
    language.asked = "fr";
    start();
    english = englishPieces();
  }

  /// The words of every English text that French must not show: each text cut at its values,
  /// leaving out the brand, pieces too short to tell apart and words French writes the same.
  std::vector<std::string> englishPieces() {
    const auto en = Catalogue::load(std::filesystem::path(ZORELLE_TEST_ASSETS) / "texts-en.json");
    std::string french;
    for (std::size_t i = 0; i < kTextKeys.size(); ++i) french += game().texts[static_cast<Text>(i)];
    std::vector<std::string> out;
    const std::regex value("\\{[a-z]+\\}");
    auto add = [&](const std::string& text) {
      for (std::sregex_token_iterator i(text.begin(), text.end(), value, -1), end; i != end; ++i) {
        std::string piece = *i;
        while (!piece.empty() && std::string(" .,:!?").find(piece.front()) != std::string::npos)
          piece.erase(0, 1);
        while (!piece.empty() && std::string(" .,:!?").find(piece.back()) != std::string::npos)
          piece.pop_back();
        if (piece.size() >= 4 && piece != en[Text::GameName] &&
            french.find(piece) == std::string::npos)
          out.push_back(piece);
      }
    };
    for (std::size_t i = 0; i < kTextKeys.size(); ++i) add(en[static_cast<Text>(i)]);
    for (const auto& p : en.praise()) add(p.text);
    return out;
  }

  /// Every name of the access tree and every message said, as they stand now.
  std::vector<std::string> heardAndNamed() {
    std::vector<std::string> out;
    for (const auto& a : rt().access.tree()) out.push_back(a.name);
    for (const auto& l : lines) {
      if (l.starts_with("trace: say ")) out.push_back(l.substr(11));
    }
    return out;
  }
  /// Fails on any name or message with an English text of the game's in it. The questions
  /// stand in as English until the French bank is in, so their texts are left out.
  void expectNoEnglish() {
    for (auto s : heardAndNamed()) {
      for (const auto& e : game().bank.entries()) {
        for (const std::string* t : {&e.prompt, &e.hintText, &e.answerTexts[0], &e.answerTexts[1],
                                     &e.answerTexts[2], &e.answerTexts[3]}) {
          if (t->size() < 4) continue;
          for (auto at = s.find(*t); at != std::string::npos; at = s.find(*t))
            s.replace(at, t->size(), "…");
        }
      }
      for (const auto& piece : english) EXPECT_EQ(s.find(piece), std::string::npos) << s;
    }
  }
  bool named(const std::string& name) {
    const auto& t = rt().access.tree();
    return std::any_of(t.begin(), t.end(), [&](const auto& a) { return a.name == name; });
  }

  AssetFolder folder;
  std::vector<std::string> english;
};

TEST_F(FrenchRound, FromTheTitleToTheFinalDialogEverythingIsFrench) {
  EXPECT_TRUE(named("Jouer"));
  EXPECT_TRUE(named("Inviter un ami par e-mail"));
  EXPECT_TRUE(named("Inviter un ami par SMS"));
  tapOn("email");
  tapOn("text");
  EXPECT_TRUE(sawLine("trace: mail to=\"\" subject=\"Tu crois connaître Zorelle" + kNbsp +
                      "?\" body=\"Tu es fan de Zorelle" + kNbsp + "? Le quiz est sur iTunes" +
                      kNbsp + ": " + game().settings.storeLink + "\" attach=\"Screenshot.png\""));
  EXPECT_TRUE(
      sawLine("trace: sms body=\"Prouve que tu connais vraiment Zorelle, le quiz est sur "
              "iTunes " +
              game().settings.storeLink + "\""));
  expectNoEnglish();

  playTo(1);
  const auto& first = game().bank.entry(1);
  EXPECT_TRUE(named("Question 1 sur 50" + kNbsp + ": " + first.prompt));
  EXPECT_TRUE(named("A" + kNbsp + ": " + first.answerTexts[0]));
  EXPECT_TRUE(named("Passer, il en reste 5"));
  answerWrong();
  EXPECT_EQ(find<engine::Text>("incorrectText")->text, "Mauvaise réponse" + kNbsp + "!");
  EXPECT_TRUE(sawLine("trace: say \"Mauvaise réponse. Utilise un joker.\""));
  downOn("hint");
  EXPECT_TRUE(sawLine("trace: say \"Indice" + kNbsp + ": " + first.hintText + ".\""));
  downOn("remove");
  EXPECT_TRUE(sawLine("trace: say \"Réponse retirée" + kNbsp + ": " +
                      first.answerTexts[static_cast<std::size_t>(first.removedAnswer - 1)] +
                      ".\""));
  expectNoEnglish();

  // Out of skips: the dialog, and Cancel back to the question.
  game().state().Skips = 0;
  downOn("skip");
  EXPECT_TRUE(named("Plus un seul joker" + kNbsp + "! On recommence" + kNbsp + "?"));
  EXPECT_TRUE(named("Rejouer"));
  EXPECT_TRUE(named("Annuler"));
  expectNoEnglish();
  wait(kUnseenTouchGuard);
  tapOn("cancel");
  wait(kUnseenTouchGuard);
  answerRight();
  const auto* praise = find<engine::Text>("text1");
  ASSERT_NE(praise, nullptr);
  EXPECT_TRUE(named("Bonne réponse" + kNbsp + "! " + praise->text));
  wait(2000);
  EXPECT_TRUE(named("Suite"));
  EXPECT_TRUE(sawLine("trace: say \"Tu peux passer à la question suivante.\""));
  expectNoEnglish();
  // Through to question 50 and its final dialog.
  game().state().Skips = 5;
  tapOn("answer1");
  wait(500 + kUnseenTouchGuard);
  for (int q = 2; q <= 50; ++q) {
    answerRight();
    wait(2000);
    tapOn("answer1");
    wait(500 + kUnseenTouchGuard);
  }
  ASSERT_NE(find("reward_group"), nullptr);
  EXPECT_TRUE(named("Oui"));
  EXPECT_TRUE(named("Non"));
  EXPECT_TRUE(find<engine::TextBox>("message")->text.starts_with("Merci d’avoir joué"));
  expectNoEnglish();
  lines.clear();
  downOn("no");
  wait(600);
  EXPECT_TRUE(sawLine("trace: say \"Question 1 sur 50. " + first.prompt + "\""));
}

}  // namespace
}  // namespace zorelle::test
