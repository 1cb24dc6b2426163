// Keeps one version of the page's files for use with no network. The build
// writes the version and the list of what the page needs at 100 %; what a
// high-density screen or an installed app fetches besides (the @2x pictures,
// the large icons) is kept as it comes. A new version is cached beside the
// old one, then takes over and the old one is deleted.
"use strict";

const VERSION = "@VERSION@";
const FILES = [@FILES@];
const CACHE = "talvira-" + VERSION;

self.addEventListener("install", (event) => {
  // Checked with the server, so that a version never mixes with files of
  // another; what the first visit has just fetched comes back as "not modified".
  const fresh = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("talvira-") && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(event.request).then((hit) => hit ||
    fetch(event.request).then((response) => {
      if (response.ok) {
        cache.put(event.request, response.clone());
      }
      return response;
    }))));
});
