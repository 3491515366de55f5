/*
 * Mirrors the shipped asset folder in a temporary one, with real subfolders but a symbolic link
 * for each file, so a test can swap single files while the shipped ones stay untouched.
 */
#include "support/asset_folder.hpp"

#include <fstream>

namespace zorelle::test {

namespace fs = std::filesystem;

namespace {
const fs::path kShipped = ZORELLE_TEST_ASSETS;
}

AssetFolder::AssetFolder() {
  for (const auto& e : fs::recursive_directory_iterator(kShipped)) {
    const auto to = dir_.path() / fs::relative(e.path(), kShipped);
    if (e.is_directory()) {
      fs::create_directories(to);
    } else {
      fs::create_symlink(e.path(), to);
    }
  }
}

std::string AssetFolder::original(const std::string& name) {
  std::ifstream in(kShipped / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void AssetFolder::write(const std::string& name, const std::string& bytes) {
  // The link goes first: opening it for writing would follow it and overwrite the shipped file
  // itself.
  remove(name);
  std::ofstream(dir_.path() / name, std::ios::binary) << bytes;
}

void AssetFolder::offer(const std::string& language) {
  const std::string bank = language == "en" ? "questions.json" : "questions-" + language + ".json";
  // A bank already there is kept, even one the test wrote.
  if (!fs::exists(dir_.path() / bank)) write(bank, original("questions.json"));
}

void AssetFolder::remove(const std::string& name) {
  fs::remove(dir_.path() / name);
}

}  // namespace zorelle::test
