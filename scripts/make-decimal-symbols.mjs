#!/usr/bin/env node
// Writes web/page/decimal_symbols.js: the decimal symbol of every language,
// and of every language-region whose symbol differs from its language's,
// that this node's Intl (its ICU's CLDR data) knows. The page reads the
// browser's first language there, so that it makes no number format at its
// start; the browser's own Intl answers any other.
//
//   node scripts/make-decimal-symbols.mjs
import { writeFileSync } from "node:fs";

const letters = "abcdefghijklmnopqrstuvwxyz";
const known = (tag) => new Intl.NumberFormat(tag).resolvedOptions().locale === tag;
const symbolOf = (tag) => new Intl.NumberFormat(tag).formatToParts(1.5).find((part) => part.type === "decimal").value;

const languages = [];
for (const a of letters) {
  for (const b of letters) {
    languages.push(a + b, ...[...letters].map((c) => a + b + c));
  }
}
const regions = [];
for (const a of letters) {
  for (const b of letters) {
    regions.push((a + b).toUpperCase());
  }
}
regions.push("001", "150", "419");

// Languages whose bare tag the tested browsers' own data answer otherwise
// (chromium's for az, bs, kk and uz, WebKitGTK's older ICU for ar, km, rm
// and sd): their own number format decides those.
const leftToTheBrowser = new Set(["ar", "az", "bs", "kk", "km", "rm", "sd", "uz"]);

// Tags by symbol: the languages, then the language-regions that differ.
const byLanguage = {};
const byRegion = {};
for (const language of languages.filter(known)) {
  const symbol = symbolOf(language);
  if (!leftToTheBrowser.has(language)) {
    (byLanguage[symbol] ||= []).push(language);
  }
  for (const tag of regions.map((region) => `${language}-${region}`).filter(known)) {
    if (symbolOf(tag) !== symbol) {
      (byRegion[symbolOf(tag)] ||= []).push(tag);
    }
  }
}
const listed = (groups) => Object.entries(groups).map(([symbol, tags]) =>
  `    ${JSON.stringify(symbol)}: ${JSON.stringify(tags.join(" "))},`).join("\n");

writeFileSync(new URL("../web/page/decimal_symbols.js", import.meta.url), `// The decimal symbol of each language, and of each language-region that
// differs from its language, in the CLDR data ${process.versions.cldr} (ICU ${process.versions.icu}).
// Written by scripts/make-decimal-symbols.mjs.
// TalviraDecimalSymbol("es-MX") is ".", or null for a language not here
// (or with more than a region after it), which the browser's Intl answers.
const TalviraDecimalSymbol = (() => {
  "use strict";
  const symbols = new Map();
  const groups = [{
${listed(byLanguage)}
  }, {
${listed(byRegion)}
  }];
  for (const group of groups) {
    for (const [symbol, tags] of Object.entries(group)) {
      for (const tag of tags.split(" ")) {
        symbols.set(tag, symbol);
      }
    }
  }
  return (language) => {
    const parts = /^([a-z]{2,3})(?:[-_]([a-z]{2}|[0-9]{3}))?$/i.exec(language);
    if (!parts) {
      return null;
    }
    const base = parts[1].toLowerCase();
    const region = parts[2] ? \`\${base}-\${parts[2].toUpperCase()}\` : base;
    return symbols.get(region) ?? symbols.get(base) ?? null;
  };
})();
`);
