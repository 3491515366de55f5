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

}  // namespace zorelle::test
