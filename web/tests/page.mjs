// The page as a user reaches it: controls found by their accessible names
// and roles, typed into and clicked as a person would.
export const field = (name, role) => `::-p-aria([name="${name}"][role="${role}"])`;
export const scale1 = field("Escala origen", "combobox");
export const scale2 = field("Escala destino", "combobox");
export const value1 = field("Valor a convertir", "textbox");
export const value2 = field("Resultado", "textbox");
export const calcular = field("Calcular", "button");
export const borrar = field("Borrar", "button");
export const fields = [scale1, scale2, value1, value2];

export async function open(browser, url, viewport = { width: 800, height: 600 }) {
  const page = await browser.newPage();
  const errors = [];
  page.setDefaultTimeout(5000);
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setViewport(viewport);
  // Whatever the page's content security policy refuses, from the first
  // byte on (see refused()).
  await page.evaluateOnNewDocument(() => {
    window.refusedByPolicy = [];
    document.addEventListener("securitypolicyviolation", (event) => {
      window.refusedByPolicy.push(`${event.effectiveDirective} ${event.blockedURI || "inline"} ` +
        `${event.sourceFile}:${event.lineNumber}`);
    });
  });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  page.errors = errors;
  return page;
}

// Replaces a field's whole text by typing, as after selecting it all.
export async function type(page, selector, text) {
  const element = await page.waitForSelector(selector);
  await element.focus();
  await element.evaluate((input) => input.select());
  await page.keyboard.press("Backspace");
  if (text) {
    await page.keyboard.type(text);
  }
}

// The four texts. Read by the fields' ids: while a modal dialog is open the
// window behind it leaves the accessibility tree, as it should.
export async function texts(page) {
  return page.evaluate(() => ["ComboBox1", "ComboBox2", "Edit1", "Edit2"]
    .map((id) => document.getElementById(id).value));
}

export async function fill(page, [c1, c2, e1, e2]) {
  await type(page, scale1, c1);
  await type(page, scale2, c2);
  await type(page, value1, e1);
  await type(page, value2, e2);
}

// The open modal dialog's accessible name and message, or null.
export async function openDialog(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector("dialog[open]");
    if (!dialog) {
      return null;
    }
    const title = document.getElementById(dialog.getAttribute("aria-labelledby")).textContent;
    const text = dialog.getAttribute("aria-describedby");
    return { title, role: dialog.getAttribute("role") || "dialog",
      message: text ? document.getElementById(text).textContent : "" };
  });
}

// Once the page's pictures are decoded and two frames have been painted.
export async function settled(page) {
  await page.evaluate(async () => {
    await document.fonts.ready;
    await Promise.all([...document.images].filter((img) => img.loading !== "lazy" || img.checkVisibility())
      .map((img) => img.decode().catch(() => {})));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
}

// What the live region says once it has settled.
export async function announced(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page.$eval(`::-p-aria([role="status"])`, (region) => region.textContent);
}

export async function clearAnnouncement(page) {
  await page.$eval(`::-p-aria([role="status"])`, (region) => { region.textContent = ""; });
}

// What the content security policy has refused since the page opened.
export async function refused(page) {
  return page.evaluate(() => window.refusedByPolicy);
}
