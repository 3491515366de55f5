#pragma once
#include <array>

namespace zorelle {

/// One sparkle of a star's burst: how long it flies and where to, from the burst's start.
struct SparkleRow {
  const char* suffix;  // handle "ballN" + suffix
  int time;            // ms
  double dx, dy;
};

/// The 44 sparkles of every burst: rows 1 to 22 fly to the left, 23 to 44 to the right.
/// Row 22 ends the burst; rows 39 and 41 fly longer and are removed before they land.
inline constexpr std::array<SparkleRow, 44> kSparkleRows{{
    {"a", 700, -22, 100},   {"b", 700, -30, 80},   {"c", 700, -50, -100}, {"d", 700, -60, 55},
    {"e", 700, -80, -70},   {"f", 700, -90, 70},   {"g", 700, -34, 100},  {"h", 700, -103, 45},
    {"i", 700, -103, -45},  {"j", 700, -34, -100}, {"k", 700, -103, -22}, {"l", 1000, -95, -13},
    {"m", 1000, -70, -110}, {"n", 1000, -95, -50}, {"o", 1000, -103, 45}, {"p", 1000, -86, 13},
    {"q", 1000, -85, 63},   {"r", 1000, -77, -77}, {"s", 1000, -27, 92},  {"t", 1000, -33, 72},
    {"u", 1000, -56, -111}, {"v", 1000, -52, 57},  {"aa", 800, 42, 100},  {"bb", 800, 55, 80},
    {"cc", 800, 50, -100},  {"dd", 800, 60, 55},   {"ee", 800, 80, -70},  {"ff", 800, 90, 70},
    {"gg", 800, 60, 100},   {"hh", 850, 103, 45},  {"ii", 850, 103, -45}, {"jj", 850, 66, -100},
    {"kk", 860, 103, -12},  {"ll", 960, 95, -13},  {"mm", 960, 70, -110}, {"nn", 960, 95, -50},
    {"oo", 960, 103, 45},   {"pp", 960, 86, 13},   {"qq", 1060, 85, 63},  {"rr", 960, 77, -77},
    {"ss", 1060, 47, 92},   {"tt", 930, 53, 72},   {"uu", 980, 56, -111}, {"vv", 970, 52, 57},
}};

/// The row whose tween ends the burst (row 22, zero-based 21).
inline constexpr std::size_t kBurstEndRow = 21;

}  // namespace zorelle
