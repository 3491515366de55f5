#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/question_bank.hpp"

namespace zorelle {

/// A text the game draws, with where it comes from ("entry 14: prompt").
struct PlacedText {
  std::string where;
  std::string text;
};

/// Every drawn text of a bank: each entry's prompt, answers and hint.
std::vector<PlacedText> bankTexts(const QuestionBank& bank);

/// Every string of a catalogue of the game's texts (`texts-LL.json`), however deep it sits (the
/// praise lines' texts too), named by the file and its path of keys. Throws BankError if the
/// file cannot be read or is not JSON.
std::vector<PlacedText> catalogueTexts(const std::filesystem::path& file);

/// The catalogues beside a bank, `texts-*.json` in its folder, in name order.
std::vector<std::filesystem::path> cataloguesIn(const std::filesystem::path& folder);

/// One line per character of the texts that a font cannot draw (provided() says whether it
/// can), naming the font, the character and the first text that uses it. A missing glyph would
/// be drawn as a box or left out, so every text is checked against every font the game ships.
std::vector<std::string> missingGlyphs(const std::vector<PlacedText>& texts,
                                       std::string_view fontFile,
                                       const std::function<bool(char32_t)>& provided);

}  // namespace zorelle
