// The rest of what the user meets: the content security policy, the
// browser's decimal symbol, the About box and its links, the Help window,
// the keyboard alone, a phone's screen, the exit, no network after the
// first visit, a new version taking over, the window's design at 100 %, and
// axe-core's audit.
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { serve } from "./server.mjs";
import * as ui from "./page.mjs";
import { decodePng } from "./png.mjs";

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
      // Down to a screen just as wide as the window, which it fills.
      for (const viewport of [{ width: 800, height: 600 }, { width: 596, height: 420 }]) {
        const page = await ui.open(browser, site.url, viewport);
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), viewport.width);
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
      }
    });

    test("the page runs under its content security policy and nothing it does is refused", async () => {
      const page = await ui.open(browser, site.url, { width: 1024, height: 768 });
      const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
      assert.equal(policy, "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'");
      // Each list open, each menu, each dialog, a command with its error
      // dialog, and a screen narrower than the window.
      for (const list of [ui.scale1, ui.scale2]) {
        await page.click(list);
        await page.keyboard.down("Alt");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.up("Alt");
        await page.keyboard.press("Escape");
      }
      for (const [menuName, item] of [["Ayuda", "Acerca de"], ["Ayuda", "Ayuda del Talvira"]]) {
        await choose(page, menuName, item);
        await page.waitForSelector("dialog[open]");
        await page.keyboard.press("Enter");
        await page.waitForSelector("dialog[open]", { hidden: true });
      }
      await ui.fill(page, ["1/72", "?", "abc", "0"]);
      await page.click(ui.calcular);
      await page.waitForSelector("dialog[open]");
      await page.keyboard.press("Enter");
      await page.click(ui.borrar);
      await page.setViewport({ width: 360, height: 640 });
      await page.waitForFunction(() => document.documentElement.style.getPropertyValue("--fit") !== "1");
      assert.deepEqual(await ui.refused(page), []);
      // The policy is in force: a style attribute is refused.
      await page.evaluate(() => document.body.insertAdjacentHTML("beforeend", '<i style="color: red"></i>'));
      await page.waitForFunction(() => window.refusedByPolicy.length > 0);
      assert.match((await ui.refused(page))[0], /^style-src-attr inline /);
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

    // Below the window's width, and on a screen that is touched: text of 16
    // pixels, targets of 44, nothing wider than the screen, the photograph
    // clear of every control, and the controls in the window's order, in
    // every state of the page.
    const touchScreens = [
      ["a small phone", { width: 360, height: 640 }],
      ["a phone", { width: 390, height: 844 }],
      // Headless firefox-esr emulates no touch screen, nor WebKit on a
      // virtual X server, so their tablet is a wide screen with a mouse: the
      // window.
      ...(name === "chromium" ? [["a tablet", { width: 768, height: 1024 }]] : []),
    ];
    const touchStates = [
      ["at rest", async () => {}, async () => {}],
      ["with a list open", async (page) => {
        await page.focus(ui.scale2);
        await page.keyboard.press("F4");
      }, (page) => page.keyboard.press("Escape")],
      ["with a menu open", (page) => page.click(menu("Ayuda")), (page) => page.keyboard.press("Escape")],
      ["with the About box", (page) => choose(page, "Ayuda", "Acerca de"), (page) => page.keyboard.press("Enter")],
      ["with the Help window", (page) => choose(page, "Ayuda", "Ayuda del Talvira"), (page) => page.keyboard.press("Enter")],
      ["with the error dialog", async (page) => {
        await ui.fill(page, ["1/0", "1/144", "10", "0"]);
        await page.click(ui.calcular);
      }, (page) => page.keyboard.press("Enter")],
    ];
    for (const [screen, size] of touchScreens) {
      test(`the touch layout on ${screen}: readable, touchable, in the window's order`, async () => {
        const page = await ui.open(browser, site.url,
          { ...size, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
        assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]),
          [size.width, size.height, 2], "the screen asked for");
        for (const [state, show, leave] of touchStates) {
          await show(page);
          const found = await page.evaluate(() => {
            const shown = (el) => {
              const r = el.getBoundingClientRect();
              return r.width > 0 && r.height > 0 && !el.closest(".unseen")
                && getComputedStyle(el).visibility !== "hidden";
            };
            const name = (el) => el.id || el.getAttribute("aria-label") || el.textContent.trim().slice(0, 20) || el.className;
            const small = [];
            for (const el of document.querySelectorAll("body *")) {
              const own = el.tagName === "INPUT"
                || [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
              const size = parseFloat(getComputedStyle(el).fontSize);
              if (own && shown(el) && size < 16) {
                small.push(`${name(el)}: ${size}px`);
              }
            }
            const tiny = [...document.querySelectorAll(
              "a[href], button, input, [role=menuitem], [role=option], .arrow, dialog[open] .close")]
              .filter(shown).map((el) => [name(el), el.getBoundingClientRect()])
              .filter(([, r]) => Math.round(r.width) < 44 || Math.round(r.height) < 44)
              .map(([n, r]) => `${n}: ${Math.round(r.width)}x${Math.round(r.height)}`);
            const rect = (id) => document.getElementById(id).getBoundingClientRect();
            const controls = ["ComboBox1", "ComboBox2", "Edit1", "Edit2", "BitBtn1", "BitBtn2"];
            const reading = [...controls].sort((a, b) => (rect(a).top - rect(b).top) || (rect(a).left - rect(b).left));
            const photo = rect("Image1");
            const onPhoto = controls.filter((id) => rect(id).top < photo.bottom);
            // Each caption stands over its own field.
            const captions = ["Label1", "Label2", "Label3", "Label4"].filter((label, i) => {
              const c = rect(label);
              const f = document.getElementById(controls[i]).parentElement.classList.contains("combo")
                ? document.getElementById(controls[i]).parentElement.getBoundingClientRect() : rect(controls[i]);
              return !(c.bottom <= f.top + 1 && c.left >= f.left - 1 && c.right <= f.right + 1);
            });
            return {
              small, tiny, reading, onPhoto, captions,
              overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
              // As wide as the page (up to its own width), in its own shape.
              photo: [Math.round(photo.width - Math.min(document.documentElement.clientWidth, 596)),
                Math.abs(Math.round(photo.height - (photo.width * 364) / 596))],
            };
          });
          assert.deepEqual(found, {
            small: [], tiny: [], reading: ["ComboBox1", "ComboBox2", "Edit1", "Edit2", "BitBtn1", "BitBtn2"],
            onPhoto: [], captions: [], overflow: 0, photo: [0, 0],
          }, state);
          await leave(page);
          await page.waitForSelector("dialog[open]", { hidden: true });
        }
        await ui.fill(page, ["1/72", "1/144", "10", "0"]);
        // Headless firefox-esr synthesises no touch over WebDriver BiDi, and
        // WebKitWebDriver makes a touch the mouse's: a click there.
        await (name === "chromium" ? page.tap(ui.calcular) : page.click(ui.calcular));
        assert.deepEqual(await ui.texts(page), ["1/72", "1/144", "10", "5"]);
        assert.equal(await ui.announced(page), "Resultado: 5");
        assert.match(await page.$eval("#Image1", (img) => img.currentSrc), /photo@2x\.jpg(\?|$)/);
        await page.close();
      });
    }

    test("every id once, and every reference by id to one element", async () => {
      const page = await ui.open(browser, site.url);
      const faults = await page.evaluate(() => {
        const ids = [...document.querySelectorAll("[id]")].map((el) => el.id);
        const twice = ids.filter((id, i) => ids.indexOf(id) !== i);
        const missing = [...document.querySelectorAll("[aria-labelledby], [aria-describedby], [aria-controls]")]
          .flatMap((el) => ["aria-labelledby", "aria-describedby", "aria-controls"]
            .flatMap((a) => (el.getAttribute(a) || "").split(/\s+/).filter(Boolean)))
          .filter((id) => !document.getElementById(id));
        return { twice, missing };
      });
      assert.deepEqual(faults, { twice: [], missing: [] });
      await page.close();
    });

    test("Tab and Shift+Tab go round each dialog's own controls", async () => {
      const page = await ui.open(browser, site.url);
      const rounds = [
        ["Acerca de", (p) => choose(p, "Ayuda", "Acerca de"), ["OK", "mail", "web", "OK"]],
        ["Ayuda del Talvira", (p) => choose(p, "Ayuda", "Ayuda del Talvira"), ["Cerrar", "Cerrar"]],
        ["Error", async (p) => {
          await ui.fill(p, ["1/0", "1/144", "10", "0"]);
          await p.click(ui.calcular);
        }, ["OK", "OK"]],
      ];
      const where = () => page.evaluate(() => {
        const el = document.activeElement;
        return el.closest("dialog[open]") ? (el.href ? (el.protocol === "mailto:" ? "mail" : "web") : el.textContent) : el.tagName;
      });
      for (const [dialog, show, order] of rounds) {
        await show(page);
        await page.waitForSelector("dialog[open]");
        const forth = [await where()];
        for (let i = 1; i < order.length; i++) {
          await page.keyboard.press("Tab");
          forth.push(await where());
        }
        const back = [await where()];
        await page.keyboard.down("Shift");
        for (let i = 1; i < order.length; i++) {
          await page.keyboard.press("Tab");
          back.push(await where());
        }
        await page.keyboard.up("Shift");
        assert.deepEqual([forth, back], [order, [...order].reverse()], dialog);
        await page.keyboard.press("Enter");
        await page.waitForSelector("dialog[open]", { hidden: true });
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
      await page.focus(ui.scale2);
      await page.keyboard.press("F4");
      await page.keyboard.press("ArrowDown");
      await audit("a list open");
      await page.keyboard.press("Escape");
      await page.keyboard.down("Alt");
      await page.keyboard.press("o");
      await page.keyboard.up("Alt");
      await audit("a menu open");
      await page.keyboard.press("Escape");
      await page.keyboard.press("Escape");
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
      // A tab the page did not open stays, and the page leaves itself for an
      // empty one. The wait is for the empty page to have loaded: chromium
      // loses a close asked for while that navigation is still settling, and
      // the tab then never goes.
      const gone = new Promise((resolve, reject) => {
        page.once("close", () => resolve("closed"));
        page.waitForFunction(() => location.href === "about:blank" && document.readyState === "complete")
          .then(() => resolve("blank"), (error) => (page.isClosed() ? resolve("closed") : reject(error)));
      });
      await choose(page, "Archivo", "Salir");
      assert.ok(["closed", "blank"].includes(await gone));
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

    if (name === "chromium") {
      test("under forced colours the drawn symbols still show their shapes", async () => {
        const page = await ui.open(browser, site.url);
        // Puppeteer's own emulation knows no forced colours; chromium's does.
        const devtools = await page.createCDPSession();
        await devtools.send("Emulation.setEmulatedMedia",
          { features: [{ name: "forced-colors", value: "active" }] });
        assert.ok(await page.evaluate(() => matchMedia("(forced-colors: active)").matches));
        await ui.fill(page, ["1/0", "1/144", "10", "0"]);
        await page.click(ui.calcular);
        await page.waitForSelector("dialog[open]");
        // The symbol's pixels: where its picture differs from the same box
        // with the symbol's strokes left out.
        const strokes = async (selector) => {
          const box = await page.$(selector);
          const shot = async () => decodePng(await box.screenshot());
          const drawn = await shot();
          await page.evaluate((sel) => {
            const sheet = new CSSStyleSheet();
            sheet.replaceSync(`${sel}::before, ${sel}::after { content: none !important; }`);
            document.adoptedStyleSheets = [sheet];
          }, selector);
          const bare = await shot();
          await page.evaluate(() => { document.adoptedStyleSheets = []; });
          const ink = [];
          for (let y = 0; y < drawn.height; y++) {
            ink.push([]);
            for (let x = 0; x < drawn.width; x++) {
              ink[y].push(drawn.at(x, y).some((v, i) => Math.abs(v - bare.at(x, y)[i]) > 48));
            }
          }
          return ink;
        };
        const rows = (ink) => ink.map((row) => row.filter(Boolean).length).filter((n) => n > 0);
        // The arrow narrows downwards: a triangle, not a bar.
        const arrow = rows(await strokes("#ComboBox1 + .arrow"));
        assert.ok(arrow.length >= 3 && arrow[0] > arrow[arrow.length - 1] + 2, `arrow rows ${arrow}`);
        // A cross has strokes on both diagonals.
        for (const cross of ["#ErrorDialog .close", "#ErrorDialog .stop"]) {
          const ink = await strokes(cross);
          const middle = Math.floor(ink.length / 2);
          const off = Math.max(2, Math.floor(ink.length / 7));
          const near = (x, y) => [-1, 0, 1].some((d) => ink[y]?.[x + d]);
          assert.ok([[-off, -off], [off, -off], [-off, off], [off, off]]
            .every(([x, y]) => near(middle + x, middle + y)), `${cross}: ${rows(ink)}`);
        }
        await page.keyboard.press("Enter");
        await page.close();
      });
    }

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

    // What the worker keeps for use with no network: the page once, under
    // its folder's address, its own files, and only the pictures of the
    // screen's density.
    const kept = [
      [1, ["about_banner.jpg", "borrar.png", "calcular.png", "photo.jpg"]],
      [2, ["about_banner@2x.jpg", "borrar@2x.png", "calcular@2x.png", "photo@2x.jpg"]],
    ];
    // Each ratio on an origin of its own, with no worker yet: a context
    // made and closed for each would do the same, but chromium at times
    // loses track of its sessions when contexts come and go that quickly.
    test("the worker keeps the page once and the pictures of the screen's density alone", async () => {
      for (const [ratio, pictures] of kept) {
        const own = await serve(siteRoot);
        try {
          const page = await ui.open(browser, own.url, { width: 800, height: 600, deviceScaleFactor: ratio });
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
          const files = await page.evaluate(async () => {
            const cache = await caches.open((await caches.keys())[0]);
            return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
          });
          assert.deepEqual(files, ["", ...pictures, "icon-32.png", "manifest.webmanifest", "talvira.css",
            "talvira.js", "talvira_core.wasm"].sort(), `ratio ${ratio}`);
          await page.close();
        } finally {
          own.close();
        }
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
        // The page, style and script dated as the old ones, as a build that
        // dates every file alike makes them or a host that serves one date
        // gives them; sw.js dated later, as a deploy some time after the
        // visit is (the server's dates have whole seconds), for the browser
        // checks it with the server and takes "not modified" as no change.
        for (const file of ["index.html", "talvira.css", "talvira.js"]) {
          utimesSync(join(root, file), dates[file], dates[file]);
        }
        const later = new Date(Date.now() + 10000);
        utimesSync(join(root, "sw.js"), later, later);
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
