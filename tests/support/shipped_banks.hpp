#pragma once
#include <ostream>
#include <string>

namespace zorelle::test {

/// The banks the game ships, one per language, which every check of the shipped texts covers.
struct ShippedBank {
  std::string name;  ///< the language, as the test case is named
  std::string file;  ///< within the asset folder
  friend void PrintTo(const ShippedBank& b, std::ostream* os) { *os << b.file; }
};

inline const ShippedBank kShippedBanks[] = {{"en", "questions.json"}, {"fr", "questions-fr.json"}};

}  // namespace zorelle::test
