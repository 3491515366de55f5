// Keeps every file of the site so the game starts and plays offline after the first visit.
//
// tools/web/site.sh fills in the three values below: the version, every file, and the files a
// launch needs up to the title (the core). The core is kept when the worker installs, which the
// page asks for as soon as its title shows; the rest once the page has all it wants (a message
// from the page), or when the worker takes over; a file not kept yet comes from the network. A new version installs in the background
// while the old one keeps serving; it takes over when no page of the old one is open any more
// (the next launch). No skipWaiting or clients.claim: a running page is never served files of
// two versions.
self.__SITE_VERSION = 'dev';
self.__SITE_FILES = [];
self.__SITE_CORE = [];

const PREFIX = 'zorelle-';
const CACHE = PREFIX + self.__SITE_VERSION;

// 'no-cache' asks the server about every file, so each comes from the same deployment, yet one
// the page has just fetched and that has not changed since costs a 304, not its bytes.
const ask = (file) => new Request(file, {cache: 'no-cache'});

self.addEventListener('install', (event) => {
  // addAll fails on any error response, so a half-fetched or broken core never installs.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(self.__SITE_CORE.map(ask))));
});

// The rest, file by file: one that fails now is asked for again next time.
function keepTheRest() {
  return caches.open(CACHE).then((cache) => Promise.all(self.__SITE_FILES.map(
      (file) => cache.match(file).then((kept) => kept || cache.add(ask(file)).catch(() => {})))));
}

self.addEventListener('message', (event) => {
  if (event.data === 'keep the rest') event.waitUntil(keepTheRest());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then(
      (names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
                                 .map((name) => caches.delete(name)))));
  // Not waited for: the worker serves the core meanwhile (the page asks again once it has
  // fetched the rest itself).
  keepTheRest();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const navigating = request.mode === 'navigate';
  // Each launch looks for a new version (browsers do not reliably do it on their own). Offline
  // the look fails, and the cached version plays on.
  if (navigating) self.registration.update().catch(() => {});
  // The page is one file whatever its address says (?trace, ?seed=N, the bare folder).
  const key = navigating ? new URL('index.html', self.registration.scope).href : request;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(key, {ignoreSearch: true}))
                        .then((cached) => cached || fetch(request)));
});
