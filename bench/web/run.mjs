// The page's start against a floor page that shows the same photograph and
// nothing else, side by side in one interleaved run in headless chromium on
// localhost, each served compressed as a static host would: first paint
// (the browser's first-contentful-paint) for both; ready for the first
// command (the module compiled and the handlers set, the photograph shown)
// against the floor's photograph shown; a command's result after the click,
// written and painted; and what a first visit transfers at device-pixel
// ratios 1, 2 and 3, the service worker's own fetches included.
//
//   node ../bench/web/run.mjs [--rounds N]   (from web/, after scripts/build-web)
import { copyFileSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "../../web/tests/browsers.mjs";
import { serve } from "../../web/tests/server.mjs";

const rounds = Number(process.argv[process.argv.indexOf("--rounds") + 1]) || 15;
const site = process.env.TALVIRA_WEB_SITE || "../build/web";

// The floor: the photograph alone, in a folder of its own.
function floorSite() {
  const root = mkdtempSync(join(tmpdir(), "talvira-floor-"));
  copyFileSync(join(site, "photo.jpg"), join(root, "photo.jpg"));
  writeFileSync(join(root, "index.html"), `<!doctype html><html lang="es"><head><meta charset="utf-8">
<title>Talvira</title></head><body><img id="Image1" src="photo.jpg" width="596" height="364" alt=""></body></html>`);
  return serve(root);
}

const page = await serve(site);
const floor = await floorSite();
const browser = await launch("chromium");

// Stamped inside the page itself (no round trip to the browser's driver
// counts), in milliseconds from the navigation's start.
function stamp() {
  const times = {};
  window.times = times;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === "first-contentful-paint") {
        times.paint = entry.startTime;
      }
    }
  }).observe({ type: "paint", buffered: true });
  const shown = new Promise((resolve) => document.addEventListener("DOMContentLoaded", () =>
    document.getElementById("Image1").decode().then(() => resolve(performance.now()))));
  const ready = new Promise((resolve) => {
    if (!location.pathname.endsWith("/")) {
      return;
    }
    new MutationObserver((changes, observer) => {
      if (document.documentElement && "ready" in document.documentElement.dataset) {
        observer.disconnect();
        resolve(performance.now());
      }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
  });
  const isPage = () => document.getElementById("BitBtn1") !== null;
  shown.then(async (photo) => {
    times.photo = photo;
    times.core = isPage() ? await ready : photo;
    times.ready = Math.max(times.photo, times.core);
    if (!isPage()) {
      return;
    }
    // A command once the page has settled: from the click to its result
    // written, and to the frame that shows it.
    await new Promise((resolve) => setTimeout(resolve, 300));
    document.getElementById("Edit1").value = "10";
    document.getElementById("ComboBox1").value = "1/72";
    document.getElementById("ComboBox2").value = "1/144";
    const click = performance.now();
    document.getElementById("BitBtn1").click();
    if (document.getElementById("Edit2").value !== "5") {
      times.command = NaN;
      return;
    }
    times.command = performance.now() - click;
    requestAnimationFrame(() => setTimeout(() => { times.commandPainted = performance.now() - click; }, 0));
  });
}

async function once(which) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 800, height: 600 });
  await tab.evaluateOnNewDocument(stamp);
  await tab.goto(which === "page" ? page.url : floor.url, { waitUntil: "load" });
  const times = await (await tab.waitForFunction(() => window.times.paint !== undefined &&
    window.times.ready !== undefined && (!document.getElementById("BitBtn1") || window.times.commandPainted !== undefined) &&
    window.times)).jsonValue();
  await context.close();
  return times;
}

// What a first visit transfers at a screen's density: everything the
// server sends until the service worker has taken over.
async function firstVisit(ratio) {
  const own = await serve(site);
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 800, height: 600, deviceScaleFactor: ratio });
  await tab.goto(own.url, { waitUntil: "load" });
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const bytes = own.bytesSent();
  await context.close();
  own.close();
  return bytes;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const order = ["page", "floor"];
const results = { page: [], floor: [] };
for (const which of order) {
  await once(which);
}
for (let round = 0; round < rounds; ++round) {
  for (const which of round % 2 ? [...order].reverse() : order) {
    results[which].push(await once(which));
  }
}
const of = (which, key) => median(results[which].map((t) => t[key]));
console.log(`rounds: ${rounds}, interleaved`);
console.log(`first paint: page ${of("page", "paint").toFixed(1)} ms, floor ${of("floor", "paint").toFixed(1)} ms, ` +
  `ratio ${(of("page", "paint") / of("floor", "paint")).toFixed(2)}`);
console.log(`ready for the first command: page ${of("page", "ready").toFixed(1)} ms, ` +
  `floor's photograph ${of("floor", "ready").toFixed(1)} ms, ratio ${(of("page", "ready") / of("floor", "ready")).toFixed(2)}`);
// Which of the two the page's "ready" waited for.
console.log(`  the page's photograph decoded ${of("page", "photo").toFixed(1)} ms, its core ready ` +
  `(module instantiated, handlers set) ${of("page", "core").toFixed(1)} ms`);
console.log(`a command: result written ${of("page", "command").toFixed(2)} ms after the click, ` +
  `painted ${of("page", "commandPainted").toFixed(1)} ms after it`);
for (const ratio of [1, 2, 3]) {
  console.log(`first visit at ratio ${ratio}: ${((await firstVisit(ratio)) / 1000).toFixed(1)} kB sent`);
}
await browser.close();
page.close();
floor.close();
