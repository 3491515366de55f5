/*
 * Turns a tree of display objects into JSON lines, one per object. `dumpTree()` starts a
 * depth-first walk that writes a group before its children, in drawing order, so the root has a
 * line too. Positions, opacity and visibility are the combined values after all parent groups,
 * while scale is the object's own.
 */
#include "engine/debug/dump.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// An array of three numbers; the colour's own alpha is left out.
nlohmann::json colorJson(const Color& c) {
  return {c.r, c.g, c.b};
}

template <class T>
void textFields(const T& t, nlohmann::ordered_json& j) {
  j["text"] = t.text;
  j["font"] = t.font;
  j["size"] = t.size;
  j["color"] = colorJson(t.color);
}

double tidy(double v) {
  // Keep dumps readable: round to a millionth of a unit.
  const double r = std::round(v * 1e6) / 1e6;
  // Turns negative zero into plain zero: -0.0000001 rounds to -0, which would print as "-0.0".
  return r == 0 ? 0 : r;
}

void walk(Stage& stage, const Node& n, const std::string& layer, const std::string& part,
          std::vector<std::string>& out) {
  // The ordered variant keeps keys in the order they are added; the plain one would sort them.
  nlohmann::ordered_json j;
  j["name"] = n.name;
  j["kind"] = kindName(n.kind());
  j["x"] = tidy(n.worldX());
  j["y"] = tidy(n.worldY());
  const auto e = stage.extent(n);
  j["w"] = tidy(e.w);
  j["h"] = tidy(e.h);
  j["alpha"] = tidy(n.worldAlpha());
  j["visible"] = n.worldVisible();
  // Written only when it differs from 1 on some axis, which keeps ordinary lines short.
  if (n.xScale() != 1 || n.yScale() != 1) j["scale"] = {tidy(n.xScale()), tidy(n.yScale())};
  switch (n.kind()) {
    case NodeKind::Image:
    case NodeKind::Button: {
      // The casts in this switch are unchecked and rely on `kind()` matching the object's real
      // class. Buttons share the image fields.
      const auto& i = static_cast<const Image&>(n);
      j["image"] = i.file;
      if (i.tint) j["tint"] = colorJson(*i.tint);
      if (n.kind() == NodeKind::Button) j["enabled"] = static_cast<const ImageButton&>(n).enabled;
      break;
    }
    case NodeKind::Text:
      textFields(static_cast<const Text&>(n), j);
      break;
    case NodeKind::TextBox:
      textFields(static_cast<const TextBox&>(n), j);
      // The number of lines the stage lays the text out in, not the text itself.
      j["lines"] = stage.lines(static_cast<const TextBox&>(n)).size();
      break;
    case NodeKind::Rect: {
      const auto& r = static_cast<const RoundedRect&>(n);
      j["color"] = colorJson(r.fill);
      j["radius"] = r.radius;
      break;
    }
    case NodeKind::Group:
      break;
  }
  if (n.semantics.role != Role::None) {
    j["role"] = roleName(n.semantics.role);
    // "name" is the object's own; what a screen reader says is the label.
    j["label"] = n.semantics.name;
    if (!n.semantics.description.empty()) j["description"] = n.semantics.description;
    if (n.semantics.chosen != Chosen::No) j["chosen"] = chosenName(n.semantics.chosen);
  }
  j["layer"] = layer;
  if (!part.empty()) j["screen"] = part;
  // An indent of -1 keeps each object on one line, and invalid UTF-8 is replaced instead of
  // throwing.
  out.push_back(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (n.kind() == NodeKind::Group) {
    for (const auto& c : static_cast<const Group&>(n).children()) walk(stage, *c, layer, part, out);
  }
}

}  // namespace

std::vector<std::string> dumpTree(Stage& stage, const Node& root, const std::string& layer,
                                  const std::string& part) {
  std::vector<std::string> out;
  walk(stage, root, layer, part, out);
  return out;
}

}  // namespace engine
