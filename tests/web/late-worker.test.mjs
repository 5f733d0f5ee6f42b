// A first visit where the service worker comes too late to be waited for, and the host has a new version of the game by
// the time it comes: the page plays the version that it loaded past the worker, and the new version's worker keeps the
// new version's package, which it fetched itself, not the copy of the older one that the page holds.
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { serve } from "../../tools/serve-site.mjs";
import { browserFor, devices, digest, keptPackage, minutes, nextVersion, site } from "./site.mjs";

/** What `check` gives once it gives something, within `seconds`. */
async function until(check, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await new Promise((done) => setTimeout(done, 500))) {
    const found = await check();
    if (found !== null) return found;
  }
  throw new Error("the new version's worker kept no package");
}

test("a worker of a newer version that comes after the game keeps its own version's package", { timeout: minutes(6) },
  async (t) => {
  const folder = await mkdtemp(join(tmpdir(), "pemma-site-"));
  t.after(() => rm(folder, { recursive: true, force: true, maxRetries: 5 }));
  const scratch = join(folder, "site");
  await cp(site, scratch, { recursive: true });
  const profile = join(folder, "profile");

  // The worker's script is held back past the page's longest wait for it, until the host has the new version.
  let release;
  const newVersion = new Promise((done) => { release = done; });
  const server = await serve(scratch, 0, (path) => (path === "/service-worker.js" ? newVersion : undefined));
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  const { page } = await browserFor(t, profile, devices[0]);
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
  assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), false, "the worker came in time");

  // The new version: a package of other bytes, and a worker with a cache of its own.
  const data = await readFile(join(scratch, "pemma-zindle.data"));
  for (let at = 0; at < data.length; at += 4096) data[at] ^= 0xff;
  const next = await nextVersion(scratch, "/pemma-zindle.data", data);
  release();

  const name = `pemma-zindle-${next}`;
  const first = await until(() => keptPackage(page, name), 120);
  // Long enough for a later copy to be put over the first.
  await page.waitForTimeout(3000);
  const wanted = digest(data);
  assert.equal(first, wanted, "the package first kept is not the new version's");
  assert.equal(await keptPackage(page, name), wanted, "the package kept is not the new version's");
});
