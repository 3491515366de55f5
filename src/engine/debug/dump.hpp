#pragma once
#include <string>
#include <vector>

#include "engine/display/stage.hpp"

namespace engine {

/// One JSON object per live object of the given groups, bottom to top, as "dump:" lines show
/// them. layer names the group each line comes from.
std::vector<std::string> dumpTree(Stage& stage, const Node& root, const std::string& layer);

}  // namespace engine
