// A first visit, counted at the host: in Chromium, Firefox and WebKit, served by the site's own server and by a plain
// static one (which, unlike ours, lets the browser ask whether a file changed), the game, its package and every file of
// the data come from the host once, and the service worker keeps every file of the site for a visit with no network.
import assert from "node:assert/strict";
import { appendFile, readFile } from "node:fs/promises";
import { join } from "node:path";
import { describe, test } from "node:test";
import { chromium, engines } from "./engines.mjs";
import {
  allData, countingHost, devices, digest, keptFiles, keptPackage, shots, site, siteFiles, start, until,
} from "./site.mjs";

const large = (path) => /^\/pemma-zindle\.(js|wasm|data)$/.test(path) || path.startsWith("/data/");

describe("a first visit", { concurrency: true }, () => {
  for (const [engine, launchEngine] of Object.entries({ chromium, ...engines })) {
    test(`in ${engine} fetches each large file once from either host, and keeps every file`, { timeout: 1_200_000 },
      async (t) => {
      const files = await siteFiles();
      // The worker's own script is checked again at each visit, and never kept.
      files.delete("/service-worker.js");
      const packageDigest = digest(await readFile(join(site, "pemma-zindle.data")));
      for (const kind of ["ours", "plain"]) {
        const device = { ...devices[0], name: `${engine}-${kind}-${devices[0].name}` };
        const host = await countingHost(kind);
        // Each is closed as the test ends too: past its time limit a test never comes to its finally, and a browser or
        // host left open would hold the run open for ever.
        t.after(() => host.close());
        let browser;
        try {
          browser = await launchEngine(device);
          t.after(() => browser.close());
          const { page } = browser;
          await page.goto(host.address);
          await start(page, device, "first-visit");
          await allData(page);
          // Each is named below if it never comes.
          await until(page, "every file kept", async () => (await keptFiles(page)).length >= files.size, 120)
            .catch(() => {});
          const keptNow = new Set(await keptFiles(page));
          assert.deepEqual([...files.keys()].filter((path) => !keptNow.has(path)), [], `${kind}: not kept`);
          assert.equal(await keptPackage(page), packageDigest, `${kind}: the package kept is not the one served`);
        } finally {
          await browser?.close();
          await host.close();
        }
        const again = [...host.sent].filter(([path, count]) => large(path) && count > 1);
        const never = [...files.keys()].filter((path) => large(path) && !host.sent.has(path));
        const megabytes = ((await host.bytes()) / 1e6).toFixed(2);
        await appendFile(join(shots, "figures.txt"), `${device.name}: first visit ${megabytes} MB from the host\n`);
        assert.deepEqual(again.map(([path, count]) => `${path} ${count} times`), [], `${kind}: fetched again`);
        assert.deepEqual(never, [], `${kind}: never fetched`);
      }
    });
  }
});
