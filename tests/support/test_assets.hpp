#pragma once
#include <filesystem>

namespace zorelle::test {

/// The game's asset folder in this source tree, as the shipped game has it.
inline const std::filesystem::path kAssets = ZORELLE_TEST_ASSETS;

}  // namespace zorelle::test
