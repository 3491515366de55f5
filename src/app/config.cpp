#include "app/config.hpp"

#include <algorithm>
#include <cmath>

namespace zorelle {

DisplayConfig config(int pixelWidth, int pixelHeight) {
  DisplayConfig c;
  const double r = static_cast<double>(pixelHeight) / static_cast<double>(pixelWidth);
  // Rounding up keeps the whole design area inside the content area; a quotient that is
  // already whole is left as it is.
  c.width =
      r > kDesignRatio ? 800 : std::min(kWidestContent, static_cast<int>(std::ceil(1200.0 / r)));
  c.height = r < kDesignRatio ? 1200 : static_cast<int>(std::ceil(800.0 * r));
  c.scale = std::min(pixelWidth / static_cast<double>(c.width),
                     pixelHeight / static_cast<double>(c.height));
  c.hiRes = c.scale >= kHiResFrom;
  return c;
}

}  // namespace zorelle
