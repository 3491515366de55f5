#pragma once
#include <string>
#include <vector>

#include "engine/display/stage.hpp"

namespace engine {

/// One JSON object per live object of the given groups, bottom to top, as "dump:" lines show
/// them. layer names the group each line comes from; part, unless empty, is added as "screen"
/// (that screen's part in the moment, such as "leaving" during a change).
std::vector<std::string> dumpTree(Stage& stage, const Node& root, const std::string& layer,
                                  const std::string& part = {});

}  // namespace engine
