#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/assets.hpp"

namespace zorelle {

/// Every text of the game's own, by the name it has in a catalogue file. The question bank
/// holds the questions; the brand, the `dump` names and the console's lines are no texts of
/// a catalogue. The art's words (Art...) are drawn into the images of another language by
/// tools/make_assets.sh (`start-LL.png`), never by the game.
enum class Text {
  GameName,
  StartButton,
  InviteByMail,
  InviteByText,
  MailSubject,
  MailBody,
  TextBody,
  QuestionHeading,
  QuestionOpening,
  AnswerName,
  AnswerRight,
  AnswerWrong,
  IncorrectShown,
  IncorrectSaid,
  SkipName,
  RemoveName,
  HintName,
  LifelineLeft,
  LifelineNoneLeft,
  Skipped,
  Removed,
  HintSaid,
  Correct,
  NextButton,
  NextReady,
  FinalMessage,
  FinalYes,
  FinalNo,
  OutOfLifelinesMessage,
  OutOfLifelinesPlay,
  OutOfLifelinesCancel,
  SpeechOn,
  PageDescription,
  PageLoading,
  PageFailedToLoad,
  PageNoGraphics,
  PageCouldNotStart,
  PageReload,
  PageNoScript,
  PageTapToSend,
  ArtStart,
  ArtNext,
  ArtTagline,
  Count_
};

/// Each text's key in a catalogue file, in the enum's order.
inline constexpr std::array<const char*, static_cast<std::size_t>(Text::Count_)> kTextKeys{
    "gameName",
    "startButton",
    "inviteByMail",
    "inviteByText",
    "mailSubject",
    "mailBody",
    "textBody",
    "questionHeading",
    "questionOpening",
    "answerName",
    "answerRight",
    "answerWrong",
    "incorrectShown",
    "incorrectSaid",
    "skipName",
    "removeName",
    "hintName",
    "lifelineLeft",
    "lifelineNoneLeft",
    "skipped",
    "removed",
    "hintSaid",
    "correct",
    "nextButton",
    "nextReady",
    "finalMessage",
    "finalYes",
    "finalNo",
    "outOfLifelinesMessage",
    "outOfLifelinesPlay",
    "outOfLifelinesCancel",
    "speechOn",
    "pageDescription",
    "pageLoading",
    "pageFailedToLoad",
    "pageNoGraphics",
    "pageCouldNotStart",
    "pageReload",
    "pageNoScript",
    "pageTapToSend",
    "artStart",
    "artNext",
    "artTagline",
};

/// The key of the praise lines' list in a catalogue file.
inline constexpr const char* kPraiseKey = "praise";

/// A praise line of the celebration screen with its font size.
struct Praise {
  std::string text;
  int size = 0;
};

/// A catalogue file that breaks a rule; what() names the file and the key.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's own texts in one language, read from `texts-LL.json` in the asset folder: one
/// JSON object with a string under every key of kTextKeys and the praise lines under "praise".
/// A text may name values in braces ("{prompt}"), which fill() puts in.
class Catalogue {
 public:
  /// A catalogue file larger than this is refused unread.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 18;
  /// Praise lines: each drawn at its own size, between these.
  static constexpr int kMinPraiseSize = 20, kMaxPraiseSize = 120;

  /// Reads and checks a catalogue file; throws CatalogueError on the first rule it breaks
  /// (a key missing or unknown, a text empty, a praise line without its size).
  static Catalogue load(const std::filesystem::path& file, const engine::AssetProbe& probe = {});
  /// The same from text; name is what messages call the file.
  static Catalogue parse(const std::string& text, const std::string& name);

  const std::string& operator[](Text id) const { return texts_[static_cast<std::size_t>(id)]; }
  /// The text with each "{name}" replaced by its value.
  std::string fill(Text id,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) const;
  const std::vector<Praise>& praise() const { return praise_; }

 private:
  std::array<std::string, kTextKeys.size()> texts_;
  std::vector<Praise> praise_;
};

}  // namespace zorelle
