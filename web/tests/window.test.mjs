// The rest of what the user meets: the browser's decimal symbol, the About
// box and its links, the Help window, the keyboard alone, a phone's screen,
// the exit, no network after the first visit, a new version taking over,
// the window's design at 100 %, and axe-core's audit.
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { serve } from "./server.mjs";
import * as ui from "./page.mjs";

const siteRoot = process.env.TALVIRA_WEB_SITE || "../build/web";
const site = await serve(siteRoot);
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const menu = (name) => ui.field(name, "menuitem");

async function choose(page, menuName, itemName) {
  await page.click(menu(menuName));
  await page.click(menu(itemName));
}

async function focusedName(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    const by = el.getAttribute("aria-labelledby");
    return by ? document.getElementById(by).textContent : el.textContent;
  });
}

for (const name of browserNames) {
  describe(name, () => {
    let browser;
    before(async () => {
      browser = await launch(name);
    });
    after(async () => {
      await browser.close();
    });

    test("the window at 100 %: every control where the design puts it", async () => {
      const page = await ui.open(browser, site.url, { width: 800, height: 600 });
      const places = await page.evaluate(() => {
        const origin = document.getElementById("Image1").getBoundingClientRect();
        const place = (element) => {
          const r = element.getBoundingClientRect();
          return [r.left - origin.left, r.top - origin.top, r.width, r.height].map(Math.round);
        };
        const byId = (id) => document.getElementById(id);
        return {
          Image1: place(byId("Image1")),
          ComboBox1: place(byId("ComboBox1").parentElement),
          ComboBox2: place(byId("ComboBox2").parentElement),
          Edit1: place(byId("Edit1")),
          Edit2: place(byId("Edit2")),
          BitBtn1: place(byId("BitBtn1")),
          BitBtn2: place(byId("BitBtn2")),
          SpeedButton1: place(byId("SpeedButton1")),
          labels: ["Label1", "Label2", "Label3", "Label4"].map((id) => place(byId(id)).slice(0, 2)),
        };
      });
      assert.deepEqual(places, {
        Image1: [0, 0, 596, 364],
        ComboBox1: [56, 40, 89, 21],
        ComboBox2: [200, 40, 89, 21],
        Edit1: [64, 96, 73, 21],
        Edit2: [208, 96, 73, 21],
        BitBtn1: [360, 88, 89, 25],
        BitBtn2: [472, 88, 89, 25],
        SpeedButton1: [344, 8, 233, 57],
        labels: [[56, 24], [200, 24], [56, 80], [216, 80]],
      });
      await page.close();
    });

    test("a Spanish browser reads and writes the decimal comma", async () => {
      const spanish = await launch(name, { language: "es-ES" });
      try {
        const page = await ui.open(spanish, site.url);
        assert.equal(await page.evaluate(() => navigator.language), "es-ES");
        await ui.fill(page, ["1/35", "1/72", "8,23", "0"]);
        await page.click(ui.calcular);
        assert.deepEqual(await ui.texts(page), ["1/35", "1/72", "8,23", "4,00069444444445"]);
        await ui.fill(page, ["1/35", "1/72", "8.23", "0"]);
        await page.click(ui.calcular);
        assert.equal((await ui.openDialog(page)).message, "Valor introducido no válido");
        await page.keyboard.press("Enter");
      } finally {
        await spanish.close();
      }
    });

    test("the About box: its texts, its links, and only OK closes it", async () => {
      const page = await ui.open(browser, site.url);
      await choose(page, "Ayuda", "Acerca de");
      const box = await page.waitForSelector(`::-p-aria([name="Acerca de..."][role="dialog"])`);
      const text = await box.evaluate((d) => d.innerText);
      for (const line of ["Talvira 1.1", "Este programa es de libre distribución",
        "Para cualquier duda o sugerencia póngase en contacto en:", "Más información en:"]) {
        assert.ok(text.includes(line), line);
      }
      const links = await box.$$eval("a", (all) => all.map((a) => [a.textContent, a.href, a.target]));
      assert.equal(links.length, 2);
      const [mail, web] = links;
      assert.equal(mail[1], "mailto:" + mail[0]);
      assert.equal(web[1], web[0]);
      assert.equal(web[2], "_blank");
      assert.equal(await focusedName(page), "OK");
      await page.keyboard.press("Escape");
      assert.ok(await box.evaluate((d) => d.open), "Esc leaves it open");
      await page.keyboard.press("Enter");
      await page.waitForSelector("dialog[open]", { hidden: true });
      assert.equal(await focusedName(page), "Escala origen", "back where the user was");
      await page.close();
    });

    test("the Help window: its steps in order, at its own place, closed by Cerrar", async () => {
      const page = await ui.open(browser, site.url, { width: 1024, height: 768 });
      await page.keyboard.down("Alt");
      await page.keyboard.press("y");
      await page.keyboard.up("Alt");
      await page.keyboard.press("a");
      const help = await page.waitForSelector(`::-p-aria([name="Ayuda de Talvira"][role="dialog"])`);
      const lines = await help.$$eval("p, h2", (all) => all.map((p) => p.textContent));
      assert.equal(lines[0], "Modo A: Conversión de un valor de una escala a otra");
      assert.deepEqual(lines.filter((l) => /^\d\)/.test(l)).map((l) => l[0]), ["1", "2", "3", "4", "1", "2", "3", "4", "5"]);
      assert.ok(lines.includes("4) Seleccione \"?\" en la lista desplegable \"Escala destino\""));
      assert.deepEqual(await help.evaluate((d) => [d.offsetLeft, d.offsetTop]), [19, 168]);
      await page.keyboard.press("Escape");
      assert.ok(await help.evaluate((d) => d.open), "Esc leaves it open");
      assert.equal(await focusedName(page), "Cerrar");
      await page.keyboard.press(" ");
      await page.waitForSelector("dialog[open]", { hidden: true });
      await page.close();
    });

    test("the keyboard alone: tab order, the lists, a calculation, Enter in a field", async () => {
      const page = await ui.open(browser, site.url);
      const order = ["Escala origen", "Escala destino", "Valor a convertir", "Resultado", "Calcular",
        "Borrar", "Escala origen"];
      assert.equal(await focusedName(page), order[0]);
      for (const expected of order.slice(1)) {
        await page.keyboard.press("Tab");
        assert.equal(await focusedName(page), expected);
      }
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
      assert.equal(await focusedName(page), "Borrar");
      await page.keyboard.press("Tab");
      // Escala origen: open the list, go to "1/72" (third item) and pick it.
      await page.keyboard.down("Alt");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.up("Alt");
      assert.equal(await page.$eval(ui.scale1, (c) => c.getAttribute("aria-expanded")), "true");
      assert.equal(await page.$$eval(`::-p-aria([role="option"])`, (o) => o.length), 8);
      for (const key of ["Home", "ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp", "ArrowUp"]) {
        await page.keyboard.press(key);
      }
      await page.keyboard.press("Enter");
      assert.equal(await page.$eval(ui.scale1, (c) => c.value), "1/72");
      await page.keyboard.press("Tab");
      await page.keyboard.type("1/144");
      await page.keyboard.press("Tab");
      await page.keyboard.type("10");
      await page.keyboard.press("Enter");
      assert.deepEqual(await ui.texts(page), ["1/72", "1/144", "10", "0"], "Enter runs nothing");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Tab");
      await page.keyboard.press(" ");
      assert.deepEqual(await ui.texts(page), ["1/72", "1/144", "10", "5"]);
      assert.equal(await ui.announced(page), "Resultado: 5");
      // The menu bar by Alt alone, then the arrows; Esc gives the focus back.
      await page.keyboard.press("Alt");
      assert.equal(await focusedName(page), "Archivo");
      await page.keyboard.press("ArrowRight");
      await page.keyboard.press("ArrowDown");
      assert.equal(await focusedName(page), "Calcular");
      await page.keyboard.press("Escape");
      await page.keyboard.press("Escape");
      assert.equal(await focusedName(page), "Calcular");
      assert.equal(await page.evaluate(() => document.activeElement.tagName), "BUTTON");
      await page.close();
    });

    test("a phone's screen: the window scales to the width, and a tap calculates", async () => {
      const page = await ui.open(browser, site.url,
        { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      const sizes = await page.evaluate(() => [document.documentElement.scrollWidth,
        document.documentElement.clientWidth, document.getElementById("Image1").currentSrc]);
      assert.ok(sizes[0] <= sizes[1], `scroll width ${sizes[0]} within ${sizes[1]}`);
      // WebDriver sets no density: WebKit's window has its screen's.
      if (name !== "webkit") {
        assert.match(sizes[2], /photo@2x\.jpg(\?|$)/);
      }
      await ui.fill(page, ["1/72", "1/144", "10", "0"]);
      // Headless firefox-esr synthesises no touch over WebDriver BiDi: a click there.
      // WebKit draws a window under CSS zoom away from where its own
      // getBoundingClientRect and its WebDriver place it: no press lands on
      // the button there while the window scales itself.
      if (name !== "webkit") {
        await (name === "firefox" ? page.click(ui.calcular) : page.tap(ui.calcular));
        assert.deepEqual(await ui.texts(page), ["1/72", "1/144", "10", "5"]);
      }
      await page.close();
    });

    test("axe-core finds no violation, with the window and with each dialog open", async () => {
      const page = await ui.open(browser, site.url);
      const audit = async (what) => {
        await page.evaluate(axeSource);
        const result = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), [], what);
      };
      await audit("main window");
      for (const [menuName, item] of [["Ayuda", "Acerca de"], ["Ayuda", "Ayuda del Talvira"]]) {
        await choose(page, menuName, item);
        await page.waitForSelector("dialog[open]");
        await audit(item);
        await page.keyboard.press("Enter");
        await page.waitForSelector("dialog[open]", { hidden: true });
      }
      await ui.fill(page, ["1/72", "?", "10", "0"]);
      await page.click(ui.calcular);
      await audit("error dialog");
      await page.keyboard.press("Enter");
      await page.close();
    });

    test("Salir ends the program: the page is gone, nothing asked", async () => {
      const page = await ui.open(browser, site.url);
      await ui.type(page, ui.value1, "123");
      const gone = new Promise((resolve) => {
        page.once("close", () => resolve("closed"));
        page.on("framenavigated", (frame) => frame.url() === "about:blank" && resolve("blank"));
        setTimeout(() => resolve(page.isClosed() ? "closed" : page.url()), 10000);
      });
      await choose(page, "Archivo", "Salir");
      assert.ok(["closed", "blank", "about:blank"].includes(await gone));
      if (!page.isClosed()) {
        await page.close();
      }
    });

    test("the hot area and the menu's web entry open the maker's page in a new tab", async () => {
      const page = await ui.open(browser, site.url);
      const hot = await page.waitForSelector(ui.field("Ir a la web de Dalmo (Rivesca)", "link"));
      const [address, target, hint] = await hot.evaluate((a) => [a.href, a.target, a.title]);
      assert.equal(target, "_blank");
      assert.equal(hint, "Ir a la web de Dalmo (Rivesca)");
      // The menu entry asks the browser for the same address in a new tab.
      await page.evaluate(() => {
        window.opened = [];
        window.open = (url, where) => { window.opened.push([url, where]); return null; };
      });
      await choose(page, "Ayuda", "Web de Dalmo (Rivesca)");
      assert.deepEqual(await page.evaluate(() => window.opened), [[address, "_blank"]]);
      await page.close();
    });

    test("a fault the core does not catch is reported, and the next command runs", async () => {
      const page = await ui.open(browser, site.url);
      // Thrown from inside the module's command, as a trap of the module is.
      for (const [fault, shown] of [["new WebAssembly.RuntimeError('unreachable')", "unreachable."],
        ["new TypeError('memory access out of bounds')", "memory access out of bounds."]]) {
        await ui.fill(page, ["1/72", "1/144", "10", "0"]);
        await page.evaluate(`Object.defineProperty(document.getElementById("Edit1"), "value",
          { configurable: true, get() { throw ${fault}; } });`);
        await page.click(ui.calcular);
        await page.waitForSelector("dialog[open]");
        assert.deepEqual(await ui.openDialog(page), { title: "Talvira", role: "alertdialog", message: shown });
        await page.keyboard.press("Enter");
        await page.waitForSelector("dialog[open]", { hidden: true });
        await page.evaluate(() => delete document.getElementById("Edit1").value);
        await page.click(ui.calcular);
        assert.deepEqual(await ui.texts(page), ["1/72", "1/144", "10", "5"], fault);
      }
      await page.close();
    });

    test("after the first visit every address of the page works with no network", async () => {
      const own = await serve(siteRoot);
      const context = await browser.createBrowserContext();
      try {
        const page = await ui.open(context, own.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        own.close();
        for (const address of ["", "?utm=1", "index.html?from=forum#Resultado", "#top"]) {
          await page.goto(own.url + address);
          await page.waitForSelector("html[data-ready]");
          await ui.fill(page, ["1/72", "1/35", "10", "0"]);
          await page.click(ui.calcular);
          assert.deepEqual(await ui.texts(page), ["1/72", "1/35", "10", "20.5714285714286"], address);
        }
        await choose(page, "Ayuda", "Acerca de");
        const banner = await page.waitForSelector("dialog[open] img");
        assert.ok(await banner.evaluate(async (img) => { await img.decode(); return img.naturalWidth === 328; }));
      } finally {
        own.close();
        await context.close();
      }
    });

    test("a new version replaces the old one whole: the reloaded page shows the new files", async () => {
      const root = mkdtempSync(join(tmpdir(), "talvira-site-"));
      cpSync(siteRoot, root, { recursive: true });
      const own = await serve(root);
      const context = await browser.createBrowserContext();
      try {
        const page = await ui.open(context, own.url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // The next build: its page, style and script changed, and its version
        // wherever the old one was written.
        const dates = Object.fromEntries(["index.html", "talvira.css", "talvira.js"]
          .map((file) => [file, statSync(join(root, file)).mtime]));
        const edit = (file, change) => writeFileSync(join(root, file), change(readFileSync(join(root, file), "utf8")));
        const old = /const VERSION = "(\w+)"/.exec(readFileSync(join(root, "sw.js"), "utf8"))[1];
        edit("index.html", (html) => html.replaceAll(old, "next").replace("<title>Talvira</title>", "<title>Talvira next</title>"));
        edit("sw.js", (worker) => worker.replaceAll(old, "next"));
        appendFileSync(join(root, "talvira.css"), "\n#Label1 { color: rgb(1, 2, 3); }\n");
        appendFileSync(join(root, "talvira.js"), "\ndocument.documentElement.dataset.build = \"next\";\n");
        // Dated as the old files, as a build that dates every file alike
        // makes them, or a host that serves one date for all: only sw.js,
        // which the browser checks with the server itself, tells the change.
        for (const file of ["index.html", "talvira.css", "talvira.js"]) {
          utimesSync(join(root, file), dates[file], dates[file]);
        }
        await page.reload();
        await page.waitForFunction(async () => {
          const names = await caches.keys();
          return names.length === 1 && names[0] === "talvira-next";
        }, { timeout: 15000 });
        await page.reload();
        await page.waitForSelector("html[data-ready]");
        assert.deepEqual(await page.evaluate(() => [document.title, document.documentElement.dataset.build,
          getComputedStyle(document.getElementById("Label1")).color]), ["Talvira next", "next", "rgb(1, 2, 3)"]);
      } finally {
        await context.close();
        own.close();
        rmSync(root, { recursive: true, force: true });
      }
    });
  });
}

after(() => site.close());
