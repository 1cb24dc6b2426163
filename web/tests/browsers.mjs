// Debian's browsers for the page's tests: chromium and firefox-esr headless
// (firefox-esr over WebDriver BiDi), and WebKitGTK's MiniBrowser over
// WebDriver on an X display (webkit.mjs). A Spanish browser writes decimals
// with ",".
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { launchWebKit } from "./webkit.mjs";

const asRoot = process.getuid && process.getuid() === 0;

export const browserNames = (process.env.TALVIRA_BROWSERS || "chromium,firefox,webkit").split(",");

export async function launch(name, { language = "en-US" } = {}) {
  if (name === "webkit") {
    return launchWebKit({ language });
  }
  const profile = mkdtempSync(join(tmpdir(), `talvira-${name}-`));
  let browser;
  if (name === "chromium") {
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--user-data-dir=${profile}`, `--lang=${language}`, `--accept-lang=${language}`];
    // Chromium's sandbox refuses root; nowhere else is it turned off.
    if (asRoot) {
      args.push("--no-sandbox");
    }
    browser = await puppeteer.launch({
      executablePath: "/usr/bin/chromium", headless: true, args,
      env: { ...process.env, LANGUAGE: language.replace("-", "_"), LANG: `${language.replace("-", "_")}.UTF-8` },
    });
  } else {
    browser = await puppeteer.launch({
      browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { "intl.accept_languages": language, "intl.locale.requested": language },
    });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
