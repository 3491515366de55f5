#pragma once
#include <string>

namespace zorelle {

/// The three configuration values of the game. The defaults are set when the game is built
/// (CMake cache entries ZORELLE_ADVERT_APP_ID_ANDROID, ZORELLE_STORE_APP_ID, ZORELLE_STORE_LINK).
struct Settings {
  Settings();
  /// The advert provider's application identifier on Android: 24 hexadecimal digits.
  std::string advertAppIdAndroid;
  /// The application's 9-digit identifier in the app store, used on every other platform.
  std::string advertAppIdOther;
  /// The game's page in the app store, carried by both share messages.
  std::string storeLink;
};

}  // namespace zorelle
