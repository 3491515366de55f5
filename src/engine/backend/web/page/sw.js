// Keeps every file of the site so the game starts and plays offline after the first visit.
//
// tools/web/site.sh fills in the two values below. A new version installs in the background
// while the old one keeps serving; it takes over when no page of the old one is open any more
// (the next launch). No skipWaiting or clients.claim: a running page is never served files of
// two versions.
self.__SITE_VERSION = 'dev';
self.__SITE_FILES = [];

const PREFIX = 'zorelle-';
const CACHE = PREFIX + self.__SITE_VERSION;

self.addEventListener('install', (event) => {
  // addAll fails on any error response, so a half-fetched or broken version never installs.
  // 'reload' skips the HTTP cache: every file comes from the same deployment.
  event.waitUntil(caches.open(CACHE).then(
      (cache) =>
          cache.addAll(self.__SITE_FILES.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then(
      (names) => Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
                                 .map((name) => caches.delete(name)))));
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
