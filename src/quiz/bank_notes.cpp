/*
 * Reads the notes kept beside a bank and matches them with that bank. load reads the file within a
 * size limit and hands its text to parse, which stops at the first malformed entry with a
 * BankError. kindsFor works differently: it adds faults to the caller's list and goes on, so one
 * run shows them together.
 */
#include "quiz/bank_notes.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zorelle {

namespace {

std::string at(int entry, const std::string& field) {
  return "entry " + std::to_string(entry) + ": " + field + ": ";
}

}  // namespace

BankNotes BankNotes::load(const std::filesystem::path& file) {
  const auto f = engine::AssetProbe{}.readSmall(file, QuestionBank::kMaxFileBytes);
  if (f.status != engine::SmallFile::Status::Read)
    throw BankError(file.string() + ": cannot be read (" + f.why + ")");
  return parse(f.bytes, file.string());
}

BankNotes BankNotes::parse(const std::string& text, const std::string& name) {
  using nlohmann::json;
  const auto fail = [&name](const std::string& what) { throw BankError(name + ": " + what); };
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    fail(std::string("not JSON (") + e.what() + ")");
  }
  if (!root.is_array()) fail("not an array of entries");
  BankNotes notes;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const json& e = root[i];
    // Until the entry's own number has been read, a fault names it by its place in the array,
    // counted from 1.
    const int place = static_cast<int>(i) + 1;
    // The key is tested before e[...] because operator[] on a const json object must not be given
    // an absent key.
    if (!e.is_object() || !e.contains("number") || !e["number"].is_number_integer())
      fail(at(place, "number") + "missing");
    EntryNotes n;
    n.number = e["number"].get<int>();
    if (!e.contains("kinds") || !e["kinds"].is_object()) fail(at(n.number, "kinds") + "missing");
    for (const auto& [answer, kind] : e["kinds"].items()) {
      if (!kind.is_string() || kind.get<std::string>().empty())
        fail(at(n.number, "kinds") + "no kind for “" + answer + "”");
      n.kinds[answer] = kind.get<std::string>();
    }
    if (e.contains("why") && e["why"].is_string()) n.why = e["why"].get<std::string>();
    notes.entries_.push_back(std::move(n));
  }
  return notes;
}

std::vector<AnswerKinds> BankNotes::kindsFor(const QuestionBank& bank,
                                             std::vector<std::string>& faults) const {
  std::map<int, const EntryNotes*> byNumber;
  for (const auto& n : entries_) byNumber[n.number] = &n;
  std::vector<AnswerKinds> out;
  // The caller's list may already hold faults, so success is judged by whether it grew here, not
  // by whether it is empty.
  const auto before = faults.size();
  for (const auto& e : bank.entries()) {
    const auto found = byNumber.find(e.number);
    if (found == byNumber.end()) {
      faults.push_back(at(e.number, "notes") + "missing");
      continue;
    }
    const EntryNotes& n = *found->second;
    AnswerKinds kinds;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto kind = n.kinds.find(e.answerTexts[k]);
      if (kind == n.kinds.end()) {
        faults.push_back(at(e.number, "notes") + "no kind for answer “" + e.answerTexts[k] + "”");
      } else {
        kinds[k] = kind->second;
      }
    }
    // Kinds are keyed by the answer's exact text, so an answer reworded in the bank alone gives
    // two faults: no kind for the new text, and this one for the old.
    for (const auto& [answer, kind] : n.kinds) {
      if (std::find(e.answerTexts.begin(), e.answerTexts.end(), answer) == e.answerTexts.end())
        faults.push_back(at(e.number, "notes") + "a kind for “" + answer + "”, which is no answer");
    }
    if (n.why.empty()) faults.push_back(at(e.number, "notes") + "no reason why the hint works");
    out.push_back(kinds);
  }
  // An entry without notes was skipped above, which shifts the later ones; a partial list would
  // pair kinds with the wrong entries.
  if (faults.size() != before) out.clear();
  return out;
}

std::filesystem::path notesFileFor(const std::filesystem::path& bankFile) {
  auto name = bankFile.stem().string() + "-notes" + bankFile.extension().string();
  return bankFile.parent_path() / name;
}

}  // namespace zorelle
