// Serves build/web/ as a static host would: files as they are, with their
// types and last-modified dates, the texts and the module compressed (brotli
// or gzip, as the browser's Accept-Encoding asks). The tests and the bench
// start it on a free port of 127.0.0.1; scripts/serve-web runs it as
//   node web/tests/server.mjs SITE PORT
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { pathToFileURL } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".jpg": "image/jpeg", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

const compressible = new Set([".html", ".js", ".css", ".wasm", ".webmanifest"]);
const encoders = {
  br: (body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
  gzip: (body) => gzipSync(body, { level: 9 }),
};

// The encoding a static host would pick for this request: brotli first.
function encodingFor(request, file) {
  if (!compressible.has(extname(file))) {
    return null;
  }
  const accepted = request.headers["accept-encoding"] || "";
  return Object.keys(encoders).find((name) => new RegExp(`\\b${name}\\b`).test(accepted)) || null;
}

export async function serve(root, { compress = true, port = 0 } = {}) {
  // Each file is compressed once per version of it, as a host keeps it.
  const compressed = new Map();
  let bytesSent = 0;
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
        "Last-Modified": modified, "Cache-Control": "no-cache", "Vary": "Accept-Encoding" };
      const encoding = compress ? encodingFor(request, file) : null;
      let sent = body;
      if (encoding) {
        const key = `${file} ${info.mtimeMs} ${info.size} ${encoding}`;
        if (!compressed.has(key)) {
          compressed.set(key, encoders[encoding](body));
        }
        sent = compressed.get(key);
        headers["Content-Encoding"] = encoding;
      }
      response.writeHead(200, headers);
      response.end(sent);
      bytesSent += sent.length;
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // The bodies sent so far, as they went (compressed or not).
    bytesSent: () => bytesSent,
    // Gone at once, open connections too, as a server that is switched off.
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const site = await serve(process.argv[2], { port: Number(process.argv[3]) || 8000 });
  console.log(site.url);
}
