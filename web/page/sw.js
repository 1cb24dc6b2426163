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

// The page of this version. Checked with the server, the first visit's page
// comes back as "not modified", so that it travels once; but a host may
// date a new page as the old one (a build that dates every file alike
// does), and "not modified" would then give the old page: one that does not
// name this version's files is fetched again, whole.
async function thisVersionsPage() {
  const checked = await fetch(new Request(PAGE, { cache: "no-cache" }));
  if (checked.ok && (await checked.clone().text()).includes("?v=" + VERSION)) {
    return checked;
  }
  return fetch(new Request(PAGE, { cache: "reload" }));
}

self.addEventListener("install", (event) => {
  // Every other file has the version in its address, so that "not modified"
  // is always this version's file.
  const files = [...FILES, ...PICTURES[density()]].map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    const page = await thisVersionsPage();
    if (!page.ok) {
      throw new Error(`${PAGE}: ${page.status}`);
    }
    await Promise.all([cache.put(PAGE, page), cache.addAll(files)]);
  }).then(() => self.skipWaiting()));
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
