// The gathering of the site, which puts the page beside what the build made: a site folder that an older build left
// files in holds only this build's afterwards, and the service worker lists only those, so no player's browser keeps
// a file that the game no longer has.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";

const sources = new URL("../../src/platform/web/site/", import.meta.url).pathname;
const gathering = new URL("../../cmake/web_site.cmake", import.meta.url).pathname;
const made = ["pemma-zindle.js", "pemma-zindle.wasm", "pemma-zindle.data", "icon.svg", "icon-192.png"];

test("a site folder that an older build left files in holds only what this build made, and the worker lists it",
  { timeout: 60_000 }, async () => {
    const folder = await mkdtemp(join(tmpdir(), "pemma-gathering-"));
    try {
      const site = join(folder, "site");
      await mkdir(join(site, "data", "pages"), { recursive: true });
      await mkdir(join(site, "older"));
      for (const name of [...made, "pemma-zindle.worker.js", "older/page.js", "data/pages/home-0.webp"])
        await writeFile(join(site, name), name);
      await promisify(execFile)("cmake",
        [`-DSOURCES=${sources}`, `-DSITE=${site}`, `-DMADE=${made.join(",")}`, "-P", gathering]);

      const pages = await readdir(sources);
      assert.deepEqual((await readdir(site)).sort(), [...new Set([...made, ...pages, "data"])].sort());
      assert.deepEqual(await readdir(join(site, "data", "pages")), ["home-0.webp"]);
      const worker = await readFile(join(site, "service-worker.js"), "utf8");
      const listed = JSON.parse(/const files = (\[.*\]);/.exec(worker)[1]);
      const kept = [...made, ...pages].filter((name) => name !== "service-worker.js");
      assert.deepEqual(listed.sort(), ["./", ...kept].sort());
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
  });
