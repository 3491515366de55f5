/*
 * Passes links to the page unchanged; form() rewrites only sms: links whose query starts with
 * "?body=".
 */
#include "engine/backend/web/url_opener.hpp"

#include "engine/backend/web/js.hpp"

namespace engine::web {

void UrlOpener::open(const std::string& url) {
  zorelle_open_url(url.c_str());
}

std::string UrlOpener::form(const std::string& url) const {
  if (url.rfind("sms:", 0) != 0) return url;
  const auto query = url.find('?');
  if (query == std::string::npos || url.compare(query, 6, "?body=") != 0) return url;
  // "sms:?body=Hi" becomes "sms:?&body=Hi".
  return url.substr(0, query) + "?&" + url.substr(query + 1);
}

}  // namespace engine::web
