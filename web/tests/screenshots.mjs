// Writes PNGs of the page as a user sees it in chromium (or another of the
// tests' browsers), to look at beside the desktop's (scripts/screenshots):
// the window at 100 %, the touch layout on two phones and a tablet (with a
// list, a menu and each dialog open), and the window's About box, Help
// window, error dialog and menu.
//   node web/tests/screenshots.mjs [output directory] [browser]
//   (default build/screenshots-web, chromium; webkit wants an X display)
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { launch } from "./browsers.mjs";
import { serve } from "./server.mjs";
import * as ui from "./page.mjs";

const build = fileURLToPath(new URL("../../build/", import.meta.url));
const out = process.argv[2] || build + "screenshots-web";
mkdirSync(out, { recursive: true });
const site = await serve(process.env.TALVIRA_WEB_SITE || build + "web");
const browserName = process.argv[3] || "chromium";
const browser = await launch(browserName);
// A tap where the browser synthesises touch; a click elsewhere.
const tap = (page, selector) => (browserName === "chromium" ? page.tap(selector) : page.click(selector));
const phone = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const shots = [
  ["main", { width: 1024, height: 768 }, async () => {}],
  ["phone-360", { width: 360, height: 640, ...phone }, async () => {}],
  ["phone-390", { width: 390, height: 844, ...phone }, async () => {}],
  ["tablet-768", { width: 768, height: 1024, ...phone }, async () => {}],
  ["phone-list", { width: 360, height: 640, ...phone }, async (page) => {
    await tap(page, ui.scale2);
    await page.keyboard.press("F4");
  }],
  ["phone-menu", { width: 360, height: 640, ...phone }, async (page) => {
    await tap(page, ui.field("Ayuda", "menuitem"));
  }],
  ["phone-about", { width: 360, height: 640, ...phone }, async (page) => {
    await tap(page, ui.field("Ayuda", "menuitem"));
    await tap(page, ui.field("Acerca de", "menuitem"));
  }],
  ["phone-help", { width: 390, height: 844, ...phone }, async (page) => {
    await tap(page, ui.field("Ayuda", "menuitem"));
    await tap(page, ui.field("Ayuda del Talvira", "menuitem"));
  }],
  ["phone-error", { width: 360, height: 640, ...phone }, async (page) => {
    await ui.fill(page, ["1/72", "1/144", "abc", "0"]);
    await tap(page, ui.calcular);
  }],
  ["about", { width: 800, height: 480 }, async (page) => {
    await page.click(ui.field("Ayuda", "menuitem"));
    await page.click(ui.field("Acerca de", "menuitem"));
  }],
  ["help", { width: 800, height: 700 }, async (page) => {
    await page.click(ui.field("Ayuda", "menuitem"));
    await page.click(ui.field("Ayuda del Talvira", "menuitem"));
  }],
  ["error", { width: 800, height: 480 }, async (page) => {
    await ui.fill(page, ["1/72", "1/144", "abc", "0"]);
    await page.click(ui.calcular);
  }],
  ["menu", { width: 800, height: 480 }, async (page) => {
    await page.click(ui.field("Ayuda", "menuitem"));
  }],
];
for (const [name, viewport, show] of shots) {
  const page = await ui.open(browser, site.url, viewport);
  await show(page);
  await ui.settled(page);
  await page.screenshot({ path: `${out}/${name}.png` });
  console.log(`${out}/${name}.png`);
  await page.close();
}
await browser.close();
site.close();
