#include "game/settings.hpp"

#ifndef ZORELLE_ADVERT_APP_ID_ANDROID
#define ZORELLE_ADVERT_APP_ID_ANDROID "000000000000000000000000"
#endif
#ifndef ZORELLE_STORE_APP_ID
#define ZORELLE_STORE_APP_ID "000000000"
#endif
#ifndef ZORELLE_STORE_LINK
#define ZORELLE_STORE_LINK "https://apps.apple.com/app/id" ZORELLE_STORE_APP_ID
#endif

namespace zorelle {

Settings::Settings()
    : advertAppIdAndroid(ZORELLE_ADVERT_APP_ID_ANDROID),
      advertAppIdOther(ZORELLE_STORE_APP_ID),
      storeLink(ZORELLE_STORE_LINK) {}

}  // namespace zorelle
