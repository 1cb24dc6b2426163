// Calcular and Borrar in real browsers, by the button and by the menu: the
// fields they leave, the dialog or fault report they show, the fields after
// it is dismissed, and what the live region then says.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { browserNames, launch } from "./browsers.mjs";
import { serve } from "./server.mjs";
import * as ui from "./page.mjs";

const site = await serve(process.env.TALVIRA_WEB_SITE || "../build/web");

// [name, fields before (ComboBox1, ComboBox2, Edit1, Edit2), dialog or null,
//  fields while it is open, fields after, announcement]
const cases = [
  ["mode A", ["1/72", "1/144", "10", "0"], null, null,
    ["1/72", "1/144", "10", "5"], "Resultado: 5"],
  ["mode A, fifteen digits", ["1/72", "1/35", "10", "0"], null, null,
    ["1/72", "1/35", "10", "20.5714285714286"], "Resultado: 20.5714285714286"],
  ["mode B", ["1/72", "?", "10", "7"], null, null,
    ["1/72", "1/102.857142857143", "10", "7"], "Escala destino: 1/102.857142857143"],
  ["first two characters of a scale unread", ["Ж€72", "1/144", "10", "0"], null, null,
    ["Ж€72", "1/144", "10", "5"], "Resultado: 5"],
  ["mode A, value not a number", ["1/72", "1/144", "abc", "3"],
    ["Error", "Valor introducido no válido"], ["1/72", "1/144", "abc", "3"],
    ["1/1", "1/1", "0", "0"], "Todos los campos restablecidos a sus valores por defecto"],
  ["a character Windows-1252 lacks is not \"?\"", ["1/72", "Ж", "10", "0"],
    ["Error", "Valor introducido no válido"], ["1/72", "Ж", "10", "0"],
    ["1/1", "1/1", "0", "0"], "Todos los campos restablecidos a sus valores por defecto"],
  ["mode B, scale not a number", ["abc", "?", "10", "5"],
    ["Error", "El valor introducido no es válido"], ["abc", "?", "10", "5"],
    ["abc", "?", "0", "0"], "Valor a convertir y Resultado restablecidos a sus valores por defecto"],
  ["mode B, second value zero", ["1/72", "?", "abc", "0"],
    ["Error", "Cero no es un valor válido"], ["1/72", "?", "abc", "0"],
    ["1/72", "?", "abc", "0"], ""],
  ["zero scale", ["1/0", "1/144", "10", "0"],
    ["Error", "La escala no puede ser 1/0"], ["1/0", "1/144", "10", "0"],
    ["1/0", "1/144", "10", "0"], ""],
  ["division by zero", ["1/72", "?", "10", "00"],
    ["Talvira", "Floating point division by zero."], ["1/72", "?", "10", "00"],
    ["1/72", "?", "10", "00"], ""],
  ["zero over zero", ["1/72", "?", "0", "00"],
    ["Talvira", "Invalid floating point operation."], ["1/72", "?", "0", "00"],
    ["1/72", "?", "0", "00"], ""],
  ["result beyond a double", ["1/1E300", "1/1E-300", "1E10", "0"],
    ["Talvira", "Floating point overflow."], ["1/1E300", "1/1E-300", "1E10", "0"],
    ["1/1E300", "1/1E-300", "1E10", "0"], ""],
  ["value beyond a double", ["1/72", "1/144", "1E500", "0"],
    ["Talvira", "Floating point overflow."], ["1/72", "1/144", "1E500", "0"],
    ["1/72", "1/144", "1E500", "0"], ""],
];

const ways = {
  button: (page) => page.click(ui.calcular),
  menu: async (page) => {
    await page.keyboard.down("Alt");
    await page.keyboard.press("o");
    await page.keyboard.up("Alt");
    await page.keyboard.press("c");
  },
};

for (const name of browserNames) {
  describe(name, () => {
    let browser;
    let page;
    before(async () => {
      browser = await launch(name);
      page = await ui.open(browser, site.url);
    });
    after(async () => {
      await browser.close();
    });

    for (const [way, run] of Object.entries(ways)) {
      test(`Calcular by the ${way}`, async () => {
        for (const [label, before, dialog, during, afterwards, said] of cases) {
          // The live region keeps the last command's words: each command
          // must replace or clear them.
          await ui.fill(page, before);
          await run(page);
          if (dialog) {
            const shown = await page.waitForSelector("dialog[open]").catch((error) => {
              throw new Error(`${label}: ${error.message}`);
            });
            assert.deepEqual(await ui.openDialog(page),
              { title: dialog[0], role: "alertdialog", message: dialog[1] }, label);
            assert.deepEqual(await ui.texts(page), during, `${label}: fields behind the dialog`);
            assert.equal(await page.evaluate(() => document.activeElement.textContent), "OK", label);
            // Clicks on the window behind do nothing while it is open.
            await (await page.$("#BitBtn2")).click();
            assert.ok(await shown.evaluate((d) => d.open), `${label}: still open`);
            await page.keyboard.press(label.length % 2 ? "Enter" : "Escape");
            await page.waitForSelector("dialog[open]", { hidden: true }).catch((error) => {
              throw new Error(`${label}: not closed: ${error.message}`);
            });
          }
          // The dialog's close event comes a task later: the live region has
          // spoken once the command has finished.
          const spoken = await ui.announced(page);
          assert.deepEqual(await ui.texts(page), afterwards, label);
          assert.equal(spoken, said, label);
        }
        assert.deepEqual(page.errors, []);
      });
    }

    test("Borrar and Borrar todo reset all four fields", async () => {
      for (const run of [(p) => p.click(ui.borrar), async (p) => {
        await p.click(`::-p-aria([name="Operaciones"][role="menuitem"])`);
        await p.click(`::-p-aria([name="Borrar todo"][role="menuitem"])`);
      }]) {
        await ui.fill(page, ["1/87", "?", "12,5", "x"]);
        await run(page);
        assert.deepEqual(await ui.texts(page), ["1/1", "1/1", "0", "0"]);
        assert.equal(await ui.announced(page), "Todos los campos restablecidos a sus valores por defecto");
        assert.equal(await ui.openDialog(page), null);
      }
    });
  });
}

after(() => site.close());
