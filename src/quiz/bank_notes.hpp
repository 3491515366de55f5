#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "quiz/blind_rules.hpp"
#include "quiz/question_bank.hpp"

namespace zorelle {

/// What the editor records about one entry: the kind of thing each answer is, and why the hint
/// with the remove lifeline leaves only the right answer.
struct EntryNotes {
  int number = 0;
  std::map<std::string, std::string> kinds;  ///< answer text to its kind ("a racing dog")
  std::string why;
};

/// The notes file kept beside a bank, read by the content check and never by the game: it lets
/// the check ask the question a player asks after remove, "which answer left is the same kind of
/// thing as the one taken away?", which no measure of the spelling can.
class BankNotes {
 public:
  /// Reads and checks the form of a notes file; throws BankError naming the entry and field.
  static BankNotes load(const std::filesystem::path& file);
  static BankNotes parse(const std::string& text, const std::string& name);

  const std::vector<EntryNotes>& entries() const { return entries_; }

  /// The kinds of every entry's answers, in the bank's order of answers, with a fault line for
  /// each answer the notes give no kind and each entry they miss or give no reason for; the
  /// kinds are empty unless the notes cover the whole bank.
  std::vector<AnswerKinds> kindsFor(const QuestionBank& bank,
                                    std::vector<std::string>& faults) const;

 private:
  std::vector<EntryNotes> entries_;
};

/// The notes file beside a bank: "questions.json" has "questions-notes.json".
std::filesystem::path notesFileFor(const std::filesystem::path& bankFile);

}  // namespace zorelle
