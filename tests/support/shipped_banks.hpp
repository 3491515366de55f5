#pragma once
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/language.hpp"

namespace zorelle::test {

/// A bank the game ships, one per language, which every check of the shipped texts covers.
struct ShippedBank {
  std::string name;  ///< the language, as the test case is named
  std::string file;  ///< within the asset folder
  friend void PrintTo(const ShippedBank& b, std::ostream* os) { *os << b.file; }
};

/// Every bank in the asset folder: `questions.json`, English, and each `questions-LL.json`, so
/// a new language's bank is checked as soon as it is there.
inline std::vector<ShippedBank> shippedBanks() {
  std::vector<ShippedBank> out;
  for (const auto& f : std::filesystem::directory_iterator(ZORELLE_TEST_ASSETS)) {
    const auto name = f.path().filename().string();
    const std::string head = "questions-", tail = ".json";
    if (name == "questions.json") {
      out.push_back({"en", name});
    } else if (name.size() > head.size() + tail.size() && name.rfind(head, 0) == 0 &&
               name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
      const auto code = name.substr(head.size(), name.size() - head.size() - tail.size());
      if (isLanguageCode(code)) out.push_back({code, name});
    }
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}

}  // namespace zorelle::test
