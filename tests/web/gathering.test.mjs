// The gathering of the site, which puts the page beside what the build made: a site folder that an older build left
// files in holds only this build's afterwards, and the service worker lists only those, so no player's browser keeps
// a file that the game no longer has.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { appendFile, cp, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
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
      const gather = (from) => promisify(execFile)("cmake",
        [`-DSOURCES=${from}`, `-DSITE=${site}`, `-DMADE=${made.join(",")}`, "-P", gathering]);
      await gather(sources);

      const pages = await readdir(sources);
      assert.deepEqual((await readdir(site)).sort(), [...new Set([...made, ...pages, "data"])].sort());
      assert.deepEqual(await readdir(join(site, "data", "pages")), ["home-0.webp"]);
      // Each file is listed with the start of its digest, the page under the site's root too.
      const worker = await readFile(join(site, "service-worker.js"), "utf8");
      const listed = JSON.parse(/const files = (\{[^}]*\});/.exec(worker)[1].replace(/,\s*\}$/, "}"));
      const kept = [...made, ...pages].filter((name) => name !== "service-worker.js");
      assert.deepEqual(Object.keys(listed).sort(), ["./", ...kept, "data/pages/home-0.webp"].sort());
      for (const [name, digest] of Object.entries(listed)) {
        const bytes = await readFile(join(site, name === "./" ? "index.html" : name));
        assert.equal(digest, createHash("sha256").update(bytes).digest("hex").slice(0, 16), name);
      }

      // A worker whose code alone changed is of a version of its own: installed under the version in charge, it would
      // make that version's cache anew under the worker that plays from it.
      const versionOf = async () => /const version = "([0-9a-f]+)"/.exec(
        await readFile(join(site, "service-worker.js"), "utf8"))[1];
      const before = await versionOf();
      const changed = join(folder, "sources");
      await cp(sources, changed, { recursive: true });
      await appendFile(join(changed, "service-worker.js"), "// The next version of the worker.\n");
      await gather(changed);
      assert.notEqual(await versionOf(), before);
    } finally {
      await rm(folder, { recursive: true, force: true });
    }
  });
