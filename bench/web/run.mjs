// From navigation to the first result, the page against a floor page that
// shows the same photograph and nothing else, side by side in one
// interleaved run in headless chromium on localhost; and what a first visit
// at 100 % transfers, compressed as a static host would serve it.
//
//   node bench/web/run.mjs [--rounds N]   (from web/, after scripts/build-web)
import { mkdtempSync, copyFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch } from "../../web/tests/browsers.mjs";
import { serve } from "../../web/tests/server.mjs";

const rounds = Number(process.argv[process.argv.indexOf("--rounds") + 1]) || 15;
const site = process.env.TALVIRA_WEB_SITE || "../build/web";

// The floor: the photograph alone, in a folder of its own.
const floorRoot = mkdtempSync(join(tmpdir(), "talvira-floor-"));
copyFileSync(join(site, "photo.jpg"), join(floorRoot, "photo.jpg"));
writeFileSync(join(floorRoot, "index.html"), `<!doctype html><html lang="es"><head><meta charset="utf-8">
<title>Talvira</title></head><body><img id="photo" src="photo.jpg" width="596" height="364" alt=""></body></html>`);

const page = await serve(site, { gzip: true });
const floor = await serve(floorRoot, { gzip: true });
const browser = await launch("chromium");

// Milliseconds from the navigation's start to what the user first sees
// done, stamped inside the page itself (no round trip to the browser's
// driver counts): the page, once both its photograph is shown and a first
// calculation has written "5"; the floor, once its photograph is shown.
const stamps = {
  page: () => {
    const shown = new Promise((resolve) => document.addEventListener("DOMContentLoaded", () =>
      document.getElementById("Image1").decode().then(() => resolve(performance.now()))));
    const result = new Promise((resolve) => {
      new MutationObserver((changes, observer) => {
        if (!document.documentElement || !("ready" in document.documentElement.dataset)) {
          return;
        }
        observer.disconnect();
        document.getElementById("Edit1").value = "10";
        document.getElementById("ComboBox1").value = "1/72";
        document.getElementById("ComboBox2").value = "1/144";
        document.getElementById("BitBtn1").click();
        resolve(document.getElementById("Edit2").value === "5" ? performance.now() : NaN);
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
    });
    Promise.all([shown, result]).then((times) => { window.firstResult = Math.max(...times); });
  },
  floor: () => {
    document.addEventListener("DOMContentLoaded", () =>
      document.getElementById("photo").decode().then(() => { window.firstResult = performance.now(); }));
  },
};
const urls = { page: page.url, floor: floor.url };

async function once(which) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 800, height: 600 });
  const cdp = await tab.createCDPSession();
  await cdp.send("Network.enable");
  let bytes = 0;
  cdp.on("Network.loadingFinished", (event) => { bytes += event.encodedDataLength; });
  await tab.evaluateOnNewDocument(stamps[which]);
  await tab.goto(urls[which], { waitUntil: "load" });
  const ms = await (await tab.waitForFunction(() => window.firstResult)).jsonValue();
  if (!Number.isFinite(ms)) {
    throw new Error(`${which}: no result`);
  }
  await new Promise((resolve) => setTimeout(resolve, 200));
  await context.close();
  return { ms, bytes };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
await once("page");
await once("floor");
const results = { page: [], floor: [] };
for (let round = 0; round < rounds; ++round) {
  for (const which of round % 2 ? ["floor", "page"] : ["page", "floor"]) {
    results[which].push(await once(which));
  }
}
const pageMs = median(results.page.map((r) => r.ms));
const floorMs = median(results.floor.map((r) => r.ms));
console.log(`rounds: ${rounds}, interleaved`);
console.log(`page, navigation to first result: median ${pageMs.toFixed(1)} ms`);
console.log(`floor, navigation to the photograph: median ${floorMs.toFixed(1)} ms`);
console.log(`ratio: ${(pageMs / floorMs).toFixed(2)}`);
console.log(`first visit transfers: ${(median(results.page.map((r) => r.bytes)) / 1024).toFixed(1)} KiB ` +
  `(floor ${(median(results.floor.map((r) => r.bytes)) / 1024).toFixed(1)} KiB)`);
await browser.close();
page.close();
floor.close();
