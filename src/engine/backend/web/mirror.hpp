#pragma once
#include <string>
#include <string_view>

#include "engine/access/presenter.hpp"

namespace engine::web {

/// Gives the game to screen readers in a browser: the page keeps one real element (a button,
/// a heading, a text, a dialog, a group) over each object of the access tree, exactly over its
/// drawn box, and a status region for what the last press said. The page keeps the focus
/// itself (the browser's Tab) and tells the engine where it is (Host::focus).
class Mirror final : public AccessPresenter {
 public:
  void show(const AccessTree& tree) override;
  void say(std::string_view message) override;
  /// Said by the page's focus, which moves onto the new screen's heading or the dialog.
  void opened(std::string_view) override {}
  /// The status region holds what the last press said, never an earlier press's.
  void pressBegan() override;
  void focused(const AccessNode&, bool) override {}
  void setLanguage(std::string_view code) override;

  /// The tree as the page reads it: one object per node with its role, name, states, parent
  /// and box in canvas pixels.
  static std::string describe(const AccessTree& tree);
};

}  // namespace engine::web
