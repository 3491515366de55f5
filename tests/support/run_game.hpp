#pragma once
#include <filesystem>
#include <string>

namespace zorelle::test {

/// How a run of the zorelle program ended, and what it wrote on standard error.
struct Stderr {
  int status = -1;
  std::string text;
};

/// Runs `zorelle --headless` on an asset folder with more options, with a time limit (so a run
/// that would hang ends, status 124), and keeps its standard error.
Stderr runHeadless(const std::filesystem::path& assets, const std::filesystem::path& data,
                   const std::string& more = {});

}  // namespace zorelle::test
