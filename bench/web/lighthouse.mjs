// Lighthouse's performance, accessibility and best-practices scores for the
// page, served compressed on localhost, in Debian's headless chromium; and
// each audit that keeps a score below 1.
//
//   node ../bench/web/lighthouse.mjs   (from web/, after scripts/build-web and npm ci)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromeLauncher, desktopConfig, lighthouse } from "../../web/tests/audit_tools.mjs";
import { serve } from "../../web/tests/server.mjs";

const site = await serve(process.env.TALVIRA_WEB_SITE || "../build/web");
const profile = mkdtempSync(join(tmpdir(), "talvira-lighthouse-"));
const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) {
  flags.push("--no-sandbox");
}
const chrome = await chromeLauncher.launch({ chromePath: "/usr/bin/chromium", chromeFlags: flags, userDataDir: profile });
try {
  // Lighthouse's phone (its default) and its desktop at 100 %.
  for (const [form, config] of [["phone", undefined], ["desktop", desktopConfig]]) {
    const { lhr } = await lighthouse(site.url, {
      port: chrome.port, output: "json", logLevel: "error",
      onlyCategories: ["performance", "accessibility", "best-practices"],
    }, config);
    console.log(`-- ${form}`);
    for (const category of Object.values(lhr.categories)) {
      console.log(`${category.title}: ${category.score}`);
      for (const ref of category.auditRefs) {
        const audit = lhr.audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          console.log(`  ${audit.id} (${audit.score}): ${audit.displayValue || audit.title}`);
        }
      }
    }
    for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift"]) {
      console.log(`${id}: ${lhr.audits[id].displayValue}`);
    }
  }
} finally {
  await chrome.kill();
  rmSync(profile, { recursive: true, force: true });
  site.close();
}
