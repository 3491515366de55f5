#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zorelle::test {

/// Names each case of a parameterised test after its `name` member, so test names and
/// failure output read as words rather than bytes.
struct ByName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return info.param.name;
  }
};

/// Words as one name a test case may carry: "out-of-lifelines dialog" reads
/// "OutOfLifelinesDialog"; anything but letters and digits separates words.
inline std::string caseWords(std::string_view words) {
  std::string out;
  bool wordStart = true;
  for (const char c : words) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) {
      wordStart = true;
      continue;
    }
    out += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return out;
}

/// Names each case after the screen it plays on, from its `pw` and `ph` members: "750x1334".
struct ByScreen {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return std::to_string(info.param.pw) + "x" + std::to_string(info.param.ph);
  }
};

}  // namespace zorelle::test
