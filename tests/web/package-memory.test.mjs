// The package on a first visit, in Chromium, whose service worker runs in the page's own process: it reaches the page
// as it comes, the progress bar moving, with no copy of it left in the page's process as it passes the worker, and it
// is kept for a visit with no network all the same.
import assert from "node:assert/strict";
import { readFile, stat } from "node:fs/promises";
import { join } from "node:path";
import { test } from "node:test";
import { browserFor, devices, digest, keptPackage, minutes, site, siteAndProfile } from "./site.mjs";
import { chromiumRoot, memoryOf, pageProcesses } from "./processes.mjs";

/** A promise with its `resolve` beside it. */
function gate() {
  let resolve;
  const promise = new Promise((done) => { resolve = done; });
  return { promise, resolve };
}

// The package, and the game's code (which the game waits for before it starts), are held back until the test lets
// them go, so that the package comes while nothing else happens in the page.
const held = { "/pemma-zindle.data": gate(), "/pemma-zindle.wasm": gate() };
const asked = gate();
const shared = siteAndProfile((path) => {
  if (path === "/pemma-zindle.data") asked.resolve();
  return held[path]?.promise;
});

/** What the browser's page processes hold of their own, in MiB, all together. */
async function ownMemory(profile) {
  let total = 0;
  for (const id of await pageProcesses("chromium", await chromiumRoot(profile))) total += (await memoryOf(id)).own;
  return total;
}

test("the package passes the worker with no copy left in the page's process, and is kept", { timeout: minutes(10) },
  async (t) => {
  const { page } = await browserFor(t, shared.profile, devices[0]);
  // Every width that the progress bar takes.
  await page.addInitScript(() => {
    window.progressSeen = [];
    document.addEventListener("DOMContentLoaded", () => {
      const bar = document.getElementById("progress");
      new MutationObserver(() => window.progressSeen.push(parseFloat(bar.style.width)))
        .observe(bar, { attributes: true, attributeFilter: ["style"] });
    });
  });
  await page.goto(shared.site.address);
  await asked.promise;
  // The page and the worker settle before the package comes.
  await page.waitForTimeout(3000);
  const before = await ownMemory(shared.profile);
  held["/pemma-zindle.data"].resolve();
  await page.waitForFunction(() => document.getElementById("progress").style.width === "100%", null,
    { timeout: 120_000 });
  await page.waitForTimeout(5000);
  const grown = (await ownMemory(shared.profile)) - before;
  held["/pemma-zindle.wasm"].resolve();
  await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });

  // The page holds the package once, in the buffer it came into, while it lives: a copy left by the worker would come
  // on top of it.
  const size = (await stat(join(site, "pemma-zindle.data"))).size / 1048576;
  assert.ok(grown < 3 * size, `the page's process grew by ${grown} MiB for a package of ${size.toFixed(1)} MiB`);
  const widths = await page.evaluate(() => window.progressSeen);
  assert.ok(widths.some((width) => width > 0 && width < 100), `the progress bar went ${widths.join(", ")}`);
  // Kept as it came: the buffer that the page found among the game's files is the package's.
  const wanted = digest(await readFile(join(site, "pemma-zindle.data")));
  for (let tries = 0; (await keptPackage(page)) !== wanted; tries++) {
    assert.ok(tries < 120, "the package kept is not the one that came, or none is kept");
    await page.waitForTimeout(500);
  }
});
