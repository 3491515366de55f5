/*
 * Flattens a draw list into one array of doubles and hands it to the page in a single call. The
 * constructor sends the field and kind names first, which tell the page how to read that array.
 * While draw() fills the array, intern() sends each new string ahead, so the page knows an id
 * before a frame uses it.
 */
#include "engine/backend/web/painter.hpp"

#include <cmath>

#include "engine/backend/web/js.hpp"

namespace engine::web {

// draw() sends a kind as its enum value, so a reordered enum must stop the build here.
static_assert(static_cast<int>(DrawCommand::Kind::Image) == 0 &&
                  static_cast<int>(DrawCommand::Kind::Text) == 1 &&
                  static_cast<int>(DrawCommand::Kind::Rect) == 2,
              "kKindNames lists the kinds by value");

namespace {

// Spaces separate the names, so no name may contain one.
std::string spaced(const auto& names) {
  std::string out;
  for (const auto name : names) {
    if (!out.empty()) out += ' ';
    out += name;
  }
  return out;
}

}  // namespace

Painter::Painter(const AssetPaths& assets) : assets_(assets) {
  zorelle_draw_layout(spaced(kFieldNames).c_str(), spaced(kKindNames).c_str());
}

int Painter::intern(const std::string& s) {
  auto it = ids_.find(s);
  if (it != ids_.end()) return it->second;
  // Nothing is ever removed from ids_, so its size is the next free id: 0, 1, 2 and so on.
  const int id = static_cast<int>(ids_.size());
  zorelle_intern(id, s.c_str());
  ids_.emplace(s, id);
  return id;
}

void Painter::place(double* out, const PixelRect& r) {
  out[kX] = r.left;
  out[kY] = r.top;
  out[kW] = r.width();
  out[kH] = r.height();
}

// The answer is kept for each name, -1 included, so assets_ is asked about a name only once.
int Painter::image(const std::string& name) {
  auto it = imageIds_.find(name);
  if (it == imageIds_.end()) {
    // An image with no usable file is drawn as a placeholder of its size.
    const int id = assets_.usable(name) ? intern(assets_.resolve(name).string()) : -1;
    it = imageIds_.emplace(name, id).first;
  }
  return it->second;
}

bool Painter::draw(const DrawList& list, const Viewport& vp) {
  // Zeroed each frame, so fields a kind leaves unset, such as a text's width, carry nothing over
  // from the last frame.
  buffer_.assign(list.size() * kFields, 0.0);
  double* out = buffer_.data();
  for (const auto& c : list) {
    out[kKind] = static_cast<double>(c.kind);
    out[kAlpha] = c.alpha;
    out[kR] = c.color.r;
    out[kG] = c.color.g;
    out[kB] = c.color.b;
    out[kA] = c.color.a;
    out[kTinted] = c.tinted ? 1 : 0;
    // A negative size means mirrored: a w of -40 sets the flip and is drawn 40 wide.
    out[kFlipX] = c.w < 0 ? 1 : 0;
    out[kFlipY] = c.h < 0 ? 1 : 0;
    // Images and panels cover the pixels between their edges, each edge rounded on its own.
    const PixelRect r = vp.pixelRect(c.cx, c.cy, std::abs(c.w), std::abs(c.h));
    switch (c.kind) {
      case DrawCommand::Kind::Image:
        place(out, r);
        out[kSource] = image(c.source);
        break;
      case DrawCommand::Kind::Text:
        // Texts are placed by their centre; the page rounds it to whole pixels once it knows
        // the rendered size.
        out[kX] = vp.toPixelX(c.cx);
        out[kY] = vp.toPixelY(c.cy);
        out[kSource] = intern(c.source);
        out[kFont] = intern(c.font);
        // Scaled to whole pixels: size 15 at scale 1.5 is 22.5, sent as 23.
        out[kSize] = std::lround(c.size * vp.scale);
        break;
      case DrawCommand::Kind::Rect:
        place(out, r);
        out[kSize] = std::lround(c.size * vp.scale);
        break;
    }
    out += kFields;
  }
  // The clip is the content area in whole canvas pixels.
  return zorelle_draw(buffer_.data(), static_cast<int>(list.size()), std::round(vp.offsetX),
                      std::round(vp.offsetY), std::round(vp.contentW * vp.scale),
                      std::round(vp.contentH * vp.scale)) != 0;
}

}  // namespace engine::web
