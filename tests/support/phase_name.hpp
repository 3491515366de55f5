#pragma once
#include "engine/display/objects.hpp"

namespace zorelle::test {

/// A touch phase in lower case, for the logs that touch and key tests compare.
inline const char* phaseName(engine::Phase p) {
  switch (p) {
    case engine::Phase::Began:
      return "began";
    case engine::Phase::Moved:
      return "moved";
    case engine::Phase::Ended:
      return "ended";
    case engine::Phase::Cancelled:
      return "cancelled";
  }
  return "?";
}

}  // namespace zorelle::test
