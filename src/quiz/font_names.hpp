#pragma once

namespace zorelle {

/// Every text of the quiz, its dialogs and labels.
inline constexpr const char* kMarkerFelt = "marker felt";
/// The celebration's praise line.
inline constexpr const char* kChalkduster = "chalkduster";

}  // namespace zorelle
