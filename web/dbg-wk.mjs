import { launch } from "./tests/browsers.mjs";
import { serve } from "./tests/server.mjs";
const site = await serve("../build/web");
const b = await launch("webkit");
const p = await b.newPage();
await p.goto(site.url);
console.log(JSON.stringify(await p.call("POST", "/execute/sync", { script: "return [document.getElementById('BitBtn1')]", args: [] })));
console.log(await p.evaluate(() => [navigator.languages, "ready" in document.documentElement.dataset, navigator.serviceWorker ? "sw" : "nosw"]));
await b.close(); site.close();
