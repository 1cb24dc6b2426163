// Serves build/web/ on a free port of 127.0.0.1 for the tests, as a static
// host would: files as they are, with their types and last-modified dates;
// with `gzip`, the texts and the module compressed for a browser that asks.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".jpg": "image/jpeg", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

const compressible = new Set([".html", ".js", ".css", ".wasm", ".webmanifest"]);

export async function serve(root, { gzip = false } = {}) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, "http://x").pathname;
    const file = join(root, normalize(path.endsWith("/") ? path + "index.html" : path));
    try {
      const [body, info] = await Promise.all([readFile(file), stat(file)]);
      const modified = info.mtime.toUTCString();
      if (request.headers["if-modified-since"] === modified) {
        response.writeHead(304).end();
        return;
      }
      const headers = { "Content-Type": types[extname(file)] || "application/octet-stream",
        "Last-Modified": modified, "Cache-Control": "no-cache" };
      const zipped = gzip && compressible.has(extname(file)) &&
        /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      if (zipped) {
        headers["Content-Encoding"] = "gzip";
      }
      response.writeHead(200, headers);
      response.end(zipped ? gzipSync(body, { level: 9 }) : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}
