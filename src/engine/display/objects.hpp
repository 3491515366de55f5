#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/display/node.hpp"

namespace engine {

class Stage;

/// What a text measured to at the stage, kept with the text: asking again (the access tree on
/// every refresh, the draw list on every frame) costs nothing until its font, size, text or box
/// width changes.
struct TextMeasure {
  std::string font, text;
  double size = -1, boxWidth = -1;
  double width = 0, lineHeight = 0;  ///< one line's width (a Text) and line height
  std::vector<std::string> lines;    ///< the wrapped lines (a TextBox)

  bool holds(const std::string& f, double s, const std::string& t, double box) const {
    return size == s && boxWidth == box && font == f && text == t;
  }
};

/// An image file drawn stretched to a size in content units.
class Image : public Node {
 public:
  Image(std::string file, double w, double h) : Image(NodeKind::Image, std::move(file), w, h) {}

  std::string file;
  double width, height;
  /// Multiplies the image's colours; none means untinted.
  std::optional<Color> tint;

 protected:
  Image(NodeKind k, std::string f, double w, double h)
      : Node(k), file(std::move(f)), width(w), height(h) {}
};

/// A one-line text centred on its position.
class Text : public Node {
 public:
  Text(std::string t, std::string f, double s, Color c)
      : Node(NodeKind::Text), text(std::move(t)), font(std::move(f)), size(s), color(c) {}
  std::string text;
  std::string font;
  double size;
  Color color;

 private:
  friend class Stage;
  mutable TextMeasure measured_;
};

/// A text wrapped to a fixed width, every line centred; its height follows the line count
/// and grows equally up and down from its centre.
class TextBox : public Node {
 public:
  TextBox(std::string t, std::string f, double s, Color c, double w)
      : Node(NodeKind::TextBox),
        text(std::move(t)),
        font(std::move(f)),
        size(s),
        color(c),
        width(w) {}
  std::string text;
  std::string font;
  double size;
  Color color;
  double width;

 private:
  friend class Stage;
  mutable TextMeasure measured_;
};

/// A filled rectangle with rounded corners.
class RoundedRect : public Node {
 public:
  RoundedRect(double w, double h, double r, Color fill)
      : Node(NodeKind::Rect), width(w), height(h), radius(r), fill(fill) {}
  double width, height, radius;
  Color fill;
};

/// Adds to a group a frame of four bars of this thickness whose outer edge is the rectangle of
/// this centre and size.
void addFrame(Group& g, double cx, double cy, double w, double h, double thick, Color c);

/// The phases of one touch as a button sees them.
enum class Phase { Began, Moved, Ended, Cancelled };

/// An image that takes touches. A disabled button receives none at all.
class ImageButton : public Image {
 public:
  using Handler = std::function<void(Phase)>;
  /// Placed by its left and top edges, as buttons are laid out.
  ImageButton(std::string file, double left, double top, double w, double h, Handler handler)
      : Image(NodeKind::Button, std::move(file), w, h), onTouch(std::move(handler)) {
    x = left + w / 2;
    y = top + h / 2;
  }

  Handler onTouch;
  bool enabled = true;

  /// Takes no touch for `ms` from `now`, and again for `ms` after each touch that comes sooner:
  /// a button that has only just appeared under a finger is not pressed by that finger.
  void guard(Millis now, Millis ms) {
    readyAt_ = now + ms;
    guard_ = ms;
  }
  /// Whether a touch (or key) that begins at `now` may press the button; one that comes too
  /// soon presses nothing and starts the wait again.
  bool admits(Millis now);

  /// Whether a point (content units) lies on the button as drawn, scale included.
  bool contains(double px, double py) const;

 private:
  Millis readyAt_ = 0, guard_ = 0;
};

}  // namespace engine
