// WebKitGTK's MiniBrowser through WebKitWebDriver (W3C WebDriver over HTTP),
// behind the part of puppeteer's Browser and Page that the page's tests use:
// pages, script, clicks and keys as a user gives them, and controls found by
// their accessible names and roles (`::-p-aria([name="…"][role="…"])`),
// which WebKit itself confirms (computedlabel, computedrole). Each page is a
// session of its own: a fresh profile, as puppeteer's browser contexts are.
// Needs an X display (scripts/test-web runs the tests on one).
import { spawn, execFileSync } from "node:child_process";
import { existsSync, mkdirSync, renameSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";

const miniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const elementKey = "element-6066-11e4-a52e-4f735466cecf";
// How often a wait helper looks again at the page.
const pollMs = 25;

const keys = {
  Alt: "\uE00A", Shift: "\uE008", Control: "\uE009", Enter: "\uE007", Escape: "\uE00C",
  Tab: "\uE004", Backspace: "\uE003", Home: "\uE011", End: "\uE010", F4: "\uE034", F10: "\uE03A",
  ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015",
};

// MiniBrowser's tool bar (the window's first row) and its find bar, though
// hidden, ask GTK for a window at least 447 pixels wide, wider than a phone.
// A style of the tests' own (GTK reads the user's gtk.css under
// XDG_CONFIG_HOME) gives them a negative right margin wider than they are,
// which takes them out of the window's least width: they keep their own,
// cut off at the window's edge, and the page's view alone sets the width.
const narrowWindowStyle = `window > box > :first-child, searchbar entry, searchbar button {
  margin-right: -1000px;
}
`;

// Written whole and then renamed: another run's browser may be reading it.
function gtkConfig() {
  const folder = join(tmpdir(), "talvira-webkit-gtk");
  const style = join(folder, "gtk-3.0", "gtk.css");
  mkdirSync(dirname(style), { recursive: true });
  writeFileSync(`${style}.${process.pid}`, narrowWindowStyle);
  renameSync(`${style}.${process.pid}`, style);
  return folder;
}

// WebKit takes the browser's languages from the C library's locale: where
// the system has not made it, it is made once in a folder of the tests' own.
function localeEnvironment(language) {
  const name = `${language.replace("-", "_")}.UTF-8`;
  const installed = execFileSync("locale", ["-a"], { encoding: "utf8" }).toLowerCase()
    .includes(name.toLowerCase().replace("utf-8", "utf8"));
  const env = { ...process.env, LANG: name, LC_ALL: name, LANGUAGE: language.replace("-", "_") };
  if (!installed) {
    const folder = join(tmpdir(), "talvira-locales");
    if (!existsSync(join(folder, name))) {
      mkdirSync(folder, { recursive: true });
      execFileSync("localedef", ["-i", name.split(".")[0], "-f", "UTF-8", join(folder, name)]);
    }
    env.LOCPATH = folder;
  }
  return env;
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// Waits until `check` gives a value other than undefined/false/null.
async function until(check, timeout, what) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value !== undefined && value !== false && value !== null) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`Waiting for ${what} failed: ${timeout}ms exceeded`);
    }
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
}

// The elements a selector finds, in the page: CSS, or an accessible name and
// role read as the browser's accessibility tree gives them (checked after by
// the driver); hidden elements and those behind a modal dialog are left out,
// as the tree leaves them.
function findScript(selector, all) {
  const aria = /^::-p-aria\(/.test(selector) &&
    Object.fromEntries([...selector.matchAll(/\[(name|role)="([^"]*)"\]/g)].map((m) => [m[1], m[2]]));
  const visible = (el) => el.getClientRects().length > 0 && !el.closest("[hidden], [aria-hidden=true]") &&
    (!document.querySelector("dialog[open]") || el.closest("dialog[open]"));
  let found;
  if (!aria) {
    found = [...document.querySelectorAll(selector)];
  } else {
    const { name, role } = aria;
    const implicit = { BUTTON: "button", A: "link", INPUT: "textbox", DIALOG: "dialog", LI: "listitem",
      UL: "list", H1: "heading", H2: "heading", NAV: "navigation", MAIN: "main" };
    const roleOf = (el) => el.getAttribute("role") || implicit[el.tagName] || "";
    const nameOf = (el) => {
      const by = el.getAttribute("aria-labelledby");
      if (by) {
        return by.split(/\s+/).map((id) => document.getElementById(id)?.textContent || "").join(" ").trim();
      }
      return (el.getAttribute("aria-label") || el.textContent || el.title || "").replace(/\s+/g, " ").trim();
    };
    found = [...document.querySelectorAll("*")].filter((el) => (role === undefined || roleOf(el) === role) &&
      (name === undefined || nameOf(el) === name) &&
      visible(el));
  }
  return all ? found : found.slice(0, 1);
}

class WebKitElement {
  constructor(page, id) {
    this.page = page;
    this.id = id;
    this[elementKey] = id;
  }
  toJSON() {
    return { [elementKey]: this.id };
  }
  evaluate(fn, ...args) {
    return this.page.evaluate(fn, this, ...args);
  }
  $$eval(selector, fn) {
    return this.page.call_(`(el) => (${fn})([...el.querySelectorAll(${JSON.stringify(selector)})])`, this);
  }
  focus() {
    return this.evaluate((el) => el.focus());
  }
  click() {
    return this.page.pointer(this, "mouse");
  }
}

class WebKitPage {
  constructor(env) {
    this.env = env;
    this.scale = 1;
    this.navigated = false;
    this.timeout = 5000;
    this.closed = false;
    this.listeners = { close: [], pageerror: [] };
    this.keyboard = {
      down: (key) => this.keys([{ type: "keyDown", value: keys[key] || key }]),
      up: (key) => this.keys([{ type: "keyUp", value: keys[key] || key }]),
      press: (key) => this.keys([{ type: "keyDown", value: keys[key] || key }, { type: "keyUp", value: keys[key] || key }]),
      type: (text) => this.keys([...text].flatMap((c) => [{ type: "keyDown", value: c }, { type: "keyUp", value: c }])),
    };
    this.onNewDocument = [];
  }
  // A driver and a session of the page's own. GTK scales the window and the
  // page's pixels by the whole factor GDK_SCALE gives when the browser
  // starts: that is the page's device-pixel ratio.
  async start() {
    this.driver = await WebKitDriver.start({ ...this.env, GDK_SCALE: String(this.scale) });
    ({ sessionId: this.session } = await this.driver.call("POST", "/session", { capabilities: { alwaysMatch: {
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] } } } }));
  }
  async end() {
    await this.call("DELETE", "").catch(() => {});
    this.driver.stop();
  }
  call(method, path, body) {
    return this.driver.call(method, `/session/${this.session}${path}`, body);
  }
  setDefaultTimeout(ms) {
    this.timeout = ms;
  }
  on(event, listener) {
    (this.listeners[event] ||= []).push(listener);
  }
  once(event, listener) {
    this.on(event, listener);
  }
  async setViewport({ width, height, deviceScaleFactor = 1 }) {
    if (deviceScaleFactor !== this.scale) {
      if (this.navigated || !Number.isInteger(deviceScaleFactor)) {
        throw new Error(`WebKit: a whole device-pixel ratio, set before the page's first address (${deviceScaleFactor})`);
      }
      await this.end();
      this.scale = deviceScaleFactor;
      await this.start();
    }
    // The window's rect is its outside; the page's viewport is what is left.
    const [outerWidth, outerHeight, innerWidth, innerHeight] = await this.evaluate(() =>
      [window.outerWidth, window.outerHeight, window.innerWidth, window.innerHeight]);
    await this.call("POST", "/window/rect", { width: width + outerWidth - innerWidth,
      height: height + outerHeight - innerHeight });
  }
  // WebKitWebDriver speaks no WebDriver BiDi (a session that asks for
  // webSocketUrl is refused), so nothing runs before the page's own
  // scripts: these run once the page has loaded, and see what it does from
  // then on.
  async evaluateOnNewDocument(fn) {
    this.onNewDocument.push(fn);
  }
  // The page's uncaught errors, from its load on, reported at the next call
  // into the page (see call_()).
  async loaded() {
    this.navigated = true;
    await this.evaluate(() => {
      window.uncaughtByPage = [];
      window.addEventListener("error", (event) =>
        window.uncaughtByPage.push(event.error && event.error.message || event.message));
      window.addEventListener("unhandledrejection", (event) =>
        window.uncaughtByPage.push(String(event.reason && event.reason.message || event.reason)));
    });
    for (const fn of this.onNewDocument) {
      await this.evaluate(fn);
    }
  }
  async goto(url) {
    await this.call("POST", "/url", { url });
    await this.loaded();
  }
  async reload() {
    await this.call("POST", "/refresh", {});
    await this.loaded();
  }
  async focus(selector) {
    await (await this.waitForSelector(selector)).focus();
  }
  async url() {
    return this.call("GET", "/url");
  }
  // A function run in the page with the arguments given, awaited there; or
  // a script, run for what it does.
  evaluate(fn, ...args) {
    return typeof fn === "function" ? this.call_(String(fn), ...args) : this.call_(`() => { ${fn}\n}`);
  }
  // The function whose source is `source`, run in the page.
  async call_(source, ...args) {
    const body = `(${source})`;
    const script = `const done = arguments[arguments.length - 1];
      const uncaught = () => (window.uncaughtByPage || []).splice(0);
      Promise.resolve().then(() => ${body}(...[...arguments].slice(0, -1)))
        .then((value) => done({ value, uncaught: uncaught() }),
          (error) => done({ error: String(error && error.stack || error), uncaught: uncaught() }));`;
    const result = await this.call("POST", "/execute/async", { script, args });
    for (const message of (result && result.uncaught) || []) {
      this.listeners.pageerror.forEach((listener) => listener(new Error(message)));
    }
    if (result && result.error) {
      throw new Error(result.error);
    }
    return result ? result.value : undefined;
  }
  async elements(selector, all) {
    const found = await this.call("POST", "/execute/sync",
      { script: `return (${findScript})(arguments[0], arguments[1]);`, args: [selector, all] });
    const elements = found.map((ref) => new WebKitElement(this, ref[elementKey]));
    const aria = /^::-p-aria\(/.test(selector) &&
      Object.fromEntries([...selector.matchAll(/\[(name|role)="([^"]*)"\]/g)].map((m) => [m[1], m[2]]));
    if (aria) {
      // The browser's own accessible name and role, not the guess above.
      for (const element of elements) {
        const label = await this.call("GET", `/element/${element.id}/computedlabel`);
        const role = await this.call("GET", `/element/${element.id}/computedrole`);
        if ((aria.name !== undefined && label !== aria.name) || (aria.role !== undefined && role !== aria.role)) {
          throw new Error(`${selector}: WebKit names it ${JSON.stringify(label)}, role ${role}`);
        }
      }
    }
    return elements;
  }
  async $(selector) {
    return (await this.elements(selector, false))[0] || null;
  }
  async waitForSelector(selector, { hidden = false, timeout = this.timeout } = {}) {
    if (hidden) {
      await until(async () => (await this.elements(selector, false)).length === 0, timeout, `selector \`${selector}\` to go`);
      return null;
    }
    return until(() => this.$(selector), timeout, `selector \`${selector}\``);
  }
  async waitForFunction(fn, { timeout = this.timeout } = {}) {
    const value = await until(() => this.evaluate(fn), timeout, "function");
    return { jsonValue: async () => value };
  }
  async $eval(selector, fn, ...args) {
    const element = await this.waitForSelector(selector);
    return element.evaluate(fn, ...args);
  }
  async $$eval(selector, fn) {
    const elements = await this.elements(selector, true);
    return this.call_(`(...all) => (${fn})(all)`, ...elements);
  }
  // A press and release at the middle of the element, as a person's.
  // A press and release at the middle of the element, as WebKit places it;
  // at the viewport's point where WebDriver refuses an element another
  // covers (a control behind a modal dialog), so that the press lands where
  // a person's would.
  async pointer(element, pointerType) {
    const press = (move) => this.call("POST", "/actions", { actions: [{ type: "pointer", id: pointerType,
      parameters: { pointerType }, actions: [move, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }] }] });
    try {
      await press({ type: "pointerMove", origin: element.toJSON(), x: 0, y: 0 });
    } catch (error) {
      if (!/not interactable|intercepted/.test(error.message)) {
        throw error;
      }
      const [x, y] = await element.evaluate((el) => {
        const r = el.getBoundingClientRect();
        return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];
      });
      await press({ type: "pointerMove", origin: "viewport", x, y });
    }
  }
  async click(selector) {
    await this.pointer(await this.waitForSelector(selector), "mouse");
  }
  async tap(selector) {
    await this.pointer(await this.waitForSelector(selector), "touch");
  }
  // The page's view as WebKit paints it, at the screen's density.
  async screenshot({ path }) {
    writeFileSync(path, Buffer.from(await this.call("GET", "/screenshot"), "base64"));
  }
  async keys(actions) {
    await this.call("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
  }
  isClosed() {
    return this.closed;
  }
  async close() {
    if (!this.closed) {
      this.closed = true;
      await this.end();
      this.listeners.close.forEach((listener) => listener());
    }
  }
}

// One WebKitWebDriver, which runs one session at a time: one per page.
class WebKitDriver {
  constructor(port, process) {
    this.base = `http://127.0.0.1:${port}`;
    this.process = process;
  }
  static async start(env) {
    const port = await freePort();
    const process = spawn("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1"], { stdio: "ignore", env });
    const driver = new WebKitDriver(port, process);
    await until(() => driver.call("GET", "/status").then(() => true, () => false), 10000, "WebKitWebDriver");
    return driver;
  }
  async call(method, path, body) {
    const response = await fetch(this.base + path, { method, headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok) {
      throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
    }
    return value;
  }
  stop() {
    this.process.kill();
  }
}

class WebKitBrowser {
  constructor(env) {
    this.env = env;
    this.pages = [];
  }
  async newPage() {
    const page = new WebKitPage(this.env);
    await page.start();
    this.pages.push(page);
    return page;
  }
  // A context of its own: every page already has one.
  async createBrowserContext() {
    return { newPage: () => this.newPage(), close: async () => {} };
  }
  async close() {
    await Promise.all(this.pages.map((page) => page.close()));
  }
}

export async function launchWebKit({ language }) {
  return new WebKitBrowser({ ...localeEnvironment(language), XDG_CONFIG_HOME: gtkConfig() });
}
