/*
 * Creates display objects inside a group and hands each back for further changes. The builders
 * pass size, text and colour to the constructor through the group's add(), then set the name, and
 * for objects placed by their centre also x and y, through placed(). describe() and onPhases()
 * stand apart: one fills in a node's semantics, the other makes a handler that addButton() can
 * take.
 */
#include "game/build.hpp"

namespace zorelle {

namespace {
// Returns the same pointer with its concrete type, so callers can still set members such as alpha.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> n, const std::string& name, double cx, double cy) {
  n->name = name;
  n->x = cx;
  n->y = cy;
  return n;
}
}  // namespace

std::shared_ptr<engine::Image> addImage(engine::Group& g, const std::string& name,
                                        const std::string& file, double cx, double cy, double w,
                                        double h, double alpha) {
  auto i = placed(g.add<engine::Image>(file, w, h), name, cx, cy);
  i->alpha = alpha;
  return i;
}

std::shared_ptr<engine::Text> addText(engine::Group& g, const std::string& name,
                                      const std::string& text, double cx, double cy,
                                      const char* font, double size, engine::Color color) {
  return placed(g.add<engine::Text>(text, font, size, color), name, cx, cy);
}

std::shared_ptr<engine::ImageButton> addButton(engine::Group& g, const std::string& name,
                                               const std::string& file, double left, double top,
                                               double w, double h,
                                               engine::ImageButton::Handler handler) {
  // The edges go to the constructor, so placed() is not used: it would store them in x and y as a
  // centre.
  auto b = g.add<engine::ImageButton>(file, left, top, w, h, std::move(handler));
  b->name = name;
  return b;
}

std::shared_ptr<engine::RoundedRect> addRoundedRect(engine::Group& g, const std::string& name,
                                                    double cx, double cy, double w, double h,
                                                    double radius, engine::Color fill,
                                                    double alpha) {
  auto r = placed(g.add<engine::RoundedRect>(w, h, radius, fill), name, cx, cy);
  r->alpha = alpha;
  return r;
}

std::shared_ptr<engine::TextBox> addTextBox(engine::Group& g, const std::string& name,
                                            const std::string& text, double cx, double cy,
                                            double width, const char* font, double size,
                                            engine::Color color) {
  // The constructor takes width last; width and size are both double, so a swapped pair would
  // still compile.
  return placed(g.add<engine::TextBox>(text, font, size, color, width), name, cx, cy);
}

// Overwrites all three fields: a second call without a group clears the earlier one.
void describe(engine::Node& n, engine::Role role, std::string name, std::string group) {
  n.semantics.role = role;
  n.semantics.name = std::move(name);
  n.semantics.group = std::move(group);
}

engine::ImageButton::Handler onPhases(std::function<void()> down, std::function<void()> release) {
  return [down = std::move(down), release = std::move(release)](engine::Phase p) {
    // Calling an empty std::function throws, hence the test before each call.
    if (p == engine::Phase::Began && down) down();
    if (p == engine::Phase::Ended && release) release();
  };
}

}  // namespace zorelle
