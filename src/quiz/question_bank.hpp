#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"

namespace zorelle {

/// One question of the quiz. Positions (rightAnswer, removedAnswer) count from 1.
struct QuestionEntry {
  int number = 0;
  std::string prompt;
  int promptSize = 75;
  std::array<std::string, 4> answerTexts;
  std::array<int, 4> answerSizes{};
  int rightAnswer = 1;
  int removedAnswer = 2;
  std::string hintText;
  int hintOffset = 100;
};

/// A bank file that breaks a rule; what() names the file, the entry and the field.
class BankError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The fifty questions, always played in order.
class QuestionBank {
 public:
  static constexpr int kSize = 50;
  /// A bank file larger than this is refused unread (the game's own is under 20 KB).
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

  /// Reads (through the probe, where the backend hands files over itself) and checks a bank
  /// file; throws BankError on the first rule it breaks.
  static QuestionBank load(const std::filesystem::path& file, const engine::AssetProbe& probe = {});
  /// The same from text; name is what messages call the file.
  static QuestionBank parse(const std::string& text, const std::string& name);

  /// Entry N, for N from 1 to 50.
  const QuestionEntry& entry(int n) const { return entries_.at(static_cast<std::size_t>(n - 1)); }
  const std::vector<QuestionEntry>& entries() const { return entries_; }

  /// "quillo1.jpg" to "quillo4.jpg", cycling with the entry number.
  static std::string portraitFor(int n);
  /// "N/50".
  static std::string levelLabelFor(int n);

 private:
  std::vector<QuestionEntry> entries_;
};

}  // namespace zorelle
