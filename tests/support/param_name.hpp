#pragma once
#include <gtest/gtest.h>

#include <string>

namespace zorelle::test {

/// Names each case of a parameterised test after its `name` member, so test names and
/// failure output read as words rather than bytes.
struct ByName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return info.param.name;
  }
};

/// Names each case after the screen it plays on, from its `pw` and `ph` members: "750x1334".
struct ByScreen {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return std::to_string(info.param.pw) + "x" + std::to_string(info.param.ph);
  }
};

}  // namespace zorelle::test
