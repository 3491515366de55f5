#pragma once
#include <memory>

#include "engine/display/color.hpp"
#include "engine/display/objects.hpp"

namespace zorelle {

class Game;

/// A dialog over every screen: a panel, a message, and two wide buttons one above the other,
/// each with its word on it. Every place is in content units.
struct TwoButtonDialog {
  /// One of the two buttons.
  struct Choice {
    const char* name;     ///< the button's object name; its word is name + "Text"
    const char* word;     ///< "Play", "Yes", …
    double top;           ///< the button's top edge
    engine::Color color;  ///< of the word
    engine::ImageButton::Handler handler;
  };
  const char* group;  ///< the overlay group's name
  double panelY, panelW, panelH;
  engine::Color panelColor;
  const char* message;
  double messageWidth;
  engine::Color messageColor;
  Choice first, second;
};

/// Adds the dialog on top of the overlays, centred across the content area; returns its group,
/// whose removal takes the whole dialog away.
std::shared_ptr<engine::Group> addTwoButtonDialog(Game& game, const TwoButtonDialog& d);

}  // namespace zorelle
