#!/usr/bin/env node
// Serves the web build's site as a plain web host does, with no headers but each file's type and that it is to be
// checked again before use: node tools/serve-site.mjs FOLDER [PORT]
import { createReadStream } from "node:fs";
import { realpath, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

/**
 * The file path that a request names, or null where it names none: a target that is not a path from the root (`//x`
 * would read as another host) or whose escapes do not decode.
 */
function pathOf(target) {
  if (!target.startsWith("/") || target.startsWith("//")) return null;
  try {
    return decodeURIComponent(new URL(target, "http://localhost").pathname);
  } catch {
    return null;
  }
}

/**
 * Starts serving; resolves to the server once it listens on 127.0.0.1 at this port (0: any free one). `before`, given
 * a file's path, may answer with a promise that holds its answer back, as a slow network does; if the promise fails,
 * the request goes unanswered and its connection is cut, as by a network that is gone.
 */
export async function serve(folder, port = 8000, before = () => undefined) {
  // Only what lies inside the folder is served: a symbolic link is followed only as far as it stays there.
  const root = await realpath(resolve(folder));
  const server = createServer(async (request, response) => {
    const path = pathOf(request.url);
    if (path === null) {
      response.writeHead(400).end();
      return;
    }
    try {
      await before(path);
    } catch {
      request.socket.destroy();
      return;
    }
    const file = await realpath(join(root, path.endsWith("/") ? `${path}index.html` : path)).catch(() => null);
    const inside = file !== null && file.startsWith(root + sep);
    const found = inside && (await stat(file).catch(() => null));
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405).end();
    } else if (!found || !found.isFile()) {
      response.writeHead(404).end();
    } else {
      response.writeHead(200, {
        "Content-Type": types[extname(file)] || "application/octet-stream",
        "Content-Length": found.size,
        "Cache-Control": "no-cache",
      });
      if (request.method === "HEAD") response.end();
      else createReadStream(file).pipe(response);
    }
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  const [folder, port = "8000"] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`The game is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
