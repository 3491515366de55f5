#pragma once
#include "support/temp_dir.hpp"
// Shared by the benchmark programs: statistics, the result table, and driving the headless game.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/headless_game.hpp"

namespace bench {

/// Median and 95th percentile of a sample.
struct Stats {
  double median = 0, p95 = 0;
  std::size_t n = 0;
};
Stats stats(std::vector<double> v);

/// Seconds on the steady clock since an arbitrary start.
double now();

/// Resident memory of this process, in KiB (VmRSS of /proc/self/status).
long vmRssKib();

/// One line of the result table: what, the game's figure, the floor's, their ratio, the goal
/// and whether the goal is met. Every benchmark program prints these so run.sh can gather them.
void row(const std::string& what, const std::string& game, const std::string& floor,
         const std::string& ratio, const std::string& goal, bool ok);
/// A note under the table (printed as "note: ..."), for context such as renderer names.
void note(const std::string& text);
std::string fixed(double v, int decimals);

using TempDir = zorelle::test::TempDir;

/// The source tree's assets folder.
std::filesystem::path assetDir();

/// Options for a quiet headless game at this pixel size with its own data folder.
zorelle::SessionOptions options(int pixelW, int pixelH, const std::filesystem::path& dataDir);

/// The live object with this name on the current screen or the overlays, or null.
engine::Node* find(zorelle::HeadlessGame& g, const std::string& name);
/// Taps the centre of a named button; throws if there is none.
void tapOn(zorelle::HeadlessGame& g, const std::string& name);

/// From the title screen: start, wait out the fade, answer question 1 right, then wait ms on
/// the celebration screen.
void toCelebration(zorelle::HeadlessGame& g, engine::Millis ms);

/// Plays one round of fifty questions answering right: the start button first if on the title
/// screen, then each question, its celebration and the next button, and the final dialog's
/// "No", which leads back to question 1. onScreen runs once on each settled screen (after each
/// question's entry, on each celebration, on the final dialog).
void playRound(zorelle::HeadlessGame& g, const std::function<void()>& onScreen = {});
/// Game time one round takes, in ms (as played by playRound from the title screen).
engine::Millis roundMillis(bool fromTitle);

}  // namespace bench
