#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/semantics.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/viewport.hpp"

namespace engine {

/// One object with semantics as it is on screen now.
struct AccessNode {
  Role role = Role::None;
  std::string name;
  std::string description;
  bool enabled = true;  ///< false for a disabled button
  Chosen chosen = Chosen::No;
  /// Stable while the object lives: its layer's name and its own, "reward/play", or
  /// "group:LABEL" for a group made from a shared label. For matching elements across updates.
  std::string key;
  double cx = 0, cy = 0, w = 0, h = 0;  ///< as drawn, in content units (centre and size)
  PixelRect rect;                       ///< the same on the screen, in whole pixels
  int parent = -1;                      ///< index of the dialog or group it lies in, or -1
  /// The screen or overlay it belongs to (the stage's child holding it): identity only.
  const Node* layer = nullptr;
  /// The object itself (empty for a group made from a label).
  std::weak_ptr<Node> node;

  bool operator==(const AccessNode& o) const;
};

/// Every live object with a role, in drawing order (bottom to top), each after the dialog or
/// group it lies in.
using AccessTree = std::vector<AccessNode>;

/// How much of the objects' places a collection works out.
enum class AccessPlaces {
  All,      ///< every rectangle
  NoTexts,  ///< texts unmeasured (no size), and so the dialogs and groups that hold them
};

/// Collects the access tree of what the stage shows, with pixel rectangles for this viewport.
/// Hidden and fully transparent objects are left out, as they are from drawing.
AccessTree collectAccessTree(Stage& stage, const Viewport& vp,
                             AccessPlaces places = AccessPlaces::All);

}  // namespace engine
