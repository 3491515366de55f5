#pragma once

namespace zorelle {

/// The portrait content area for a screen, fixed for the whole run.
struct DisplayConfig {
  int width = 800;     ///< content units
  int height = 1200;   ///< content units
  double scale = 1;    ///< screen pixels per content unit
  bool hiRes = false;  ///< take the "@2x" images
};

constexpr double kDesignRatio = 1.5;  // 800 by 1200
/// The widest content area, the 4:3 tablet's: the game is portrait, so a wider screen shows this
/// much, pillarboxed.
constexpr int kWidestContent = 900;
constexpr double kHiResFrom = 1.3;
constexpr int kFramesPerSecond = 30;

/// The content area for a screen of the given pixel size: 800 by 1200 grown along whichever
/// axis the screen's aspect ratio has room for, but never wider than kWidestContent.
DisplayConfig config(int pixelWidth, int pixelHeight);

}  // namespace zorelle
