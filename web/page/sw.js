// Keeps one version of the page's files for use with no network. The build
// writes the version, the files every screen needs and, per density, the
// pictures; the page registers this worker with its screen's density
// (sw.js?density=2), so that a screen keeps only the pictures it shows.
// Every address but the page's own carries the version, so no file of one
// version is ever taken for another's. A new version is cached beside the
// old one, then takes over and the old one is deleted.
"use strict";

const VERSION = "@VERSION@";
const FILES = [@FILES@];
const PICTURES = {@PICTURES@};
const CACHE = "talvira-" + VERSION;
// The page's HTML is kept once, under the scope's own address, and answers
// a navigation to it or to index.html, whatever its query or fragment.
const PAGE = "./";
const scope = new URL(PAGE, self.location.href).pathname;
const pageAddresses = new Set([scope, scope + "index.html"]);

function density() {
  const asked = Number(new URL(self.location.href).searchParams.get("density"));
  return PICTURES[asked] ? asked : 1;
}

self.addEventListener("install", (event) => {
  // Checked with the server, so that a version never mixes with files of
  // another; what the first visit has just fetched comes back as "not modified".
  const fresh = [PAGE, ...FILES, ...PICTURES[density()]].map((file) => new Request(file, { cache: "no-cache" }));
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
  if (event.request.mode === "navigate" && pageAddresses.has(url.pathname)) {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(PAGE).then((page) => page ||
      fetch(event.request))));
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
