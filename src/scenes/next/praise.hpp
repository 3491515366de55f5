#pragma once
#include <array>

namespace zorelle {

/// A praise line of the celebration screen with its font size.
struct Praise {
  const char* text;
  int size;
};

/// The 32 praise lines, one drawn with equal chances on every visit.
inline constexpr std::array<Praise, 32> kPraise{{
    {"You Are Awesome!", 65},
    {"Way Cool!", 75},
    {"Bodacious!", 85},
    {"You Rock it!", 65},
    {"Raise The Roof!", 65},
    {"Great Job!", 75},
    {"Eggcellent!", 75},
    {"To infinity and beyond!", 50},
    {"Most triumphant!", 70},
    {"A winner is you!", 65},
    {"Storm that castle!", 65},
    {"Even grumpy cat approves!", 40},
    {"We have liftoff!", 65},
    {"You make this look easy!", 45},
    {"You're heating up!", 65},
    {"Encore!", 85},
    {"Your powers combined!", 50},
    {"Over the top!", 65},
    {"Tomorrow, the world!", 55},
    {"You're on fire!", 65},
    {"Party on, Wayne!", 65},
    {"The world rejoices!", 65},
    {"There is no spoon!", 65},
    {"We\u2019ve underestimated you...", 40},
    {"Legen-wait for it-dary!", 45},
    {"Off the charts!", 70},
    {"Happy, happy, joy, joy!", 50},
    {"It's alive. It's alive!", 50},
    {"Boom-shakalaka!", 65},
    {"The crowd goes wild!", 55},
    {"Off the hook!", 70},
    {"Cranked it up to 11!", 55},
}};

}  // namespace zorelle
