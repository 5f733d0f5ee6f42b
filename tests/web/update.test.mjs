// A new version of the site on a tablet that has the whole game: in Chromium, Firefox and WebKit, from the site's own
// server and from a plain static host whose files were put there a week ago (so that, with no Cache-Control, the
// browser takes its copies of them as fresh), the old site, then a new one that differs in one file of the data. The
// new version arrives, with what the host serves now; the older one stays whole for play without a network until the
// new one is, also where the network goes while the new one comes; and the update fetches the file that changed and
// nothing of the rest of the game.
import assert from "node:assert/strict";
import { appendFile, cp, mkdtemp, readFile, rm, utimes } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { chromium, engines } from "./engines.mjs";
import {
  allData, countingHost, devices, digest, keptPackage, minutes, nextVersion, shots, site, siteFiles,
  start,
} from "./site.mjs";

// A picture of the last room that a new player meets, which no step of this test draws.
const changed = "/data/pages/ui/legacy-1.webp";
const large = (path) => /^\/pemma-zindle\.(js|wasm|data)$/.test(path) || path.startsWith("/data/");
const week = 7 * 24 * 60 * 60 * 1000;

const pause = (ms) => new Promise((done) => { setTimeout(done, ms); });

/** Waits until `check` comes true, for at most `seconds`; fails saying `what` did not come. */
async function waitFor(what, check, seconds) {
  for (const end = Date.now() + seconds * 1000; !(await check().catch(() => false)); await pause(250))
    assert.ok(Date.now() < end, `${what} did not come within ${seconds} s`);
}

/** Whether the worker of `version` answers the page, with no cache of another version beside its own. */
const inCharge = (page, version) => page.evaluate(async (name) => {
  const registration = await navigator.serviceWorker.getRegistration();
  return !!registration?.active && registration.active.state === "activated" && !registration.installing &&
    !registration.waiting && !!navigator.serviceWorker.controller && (await caches.keys()).join() === name;
}, `pemma-zindle-${version}`);

/** The digest of the file at `path` as the page is given it now. */
const served = (page, path) => page.evaluate(async (address) => {
  const bytes = new Uint8Array(await crypto.subtle.digest("SHA-256", await (await fetch(address)).arrayBuffer()));
  return [...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}, path.slice(1));

/** Each of `files` that no cache of the worker's holds. */
const notKept = (page, files) => page.evaluate(async (paths) => {
  const missing = [];
  for (const path of paths) if (!(await caches.match(path.slice(1)))) missing.push(path);
  return missing;
}, files);

/**
 * The page reloaded, up to the first tap and on to the home screen, and all of the data that comes while she plays; what
 * went wrong, for a test of its own to fail on, or null.
 */
async function playAgain(page, device, step) {
  try {
    await page.reload();
    await start(page, device, step);
    await allData(page);
    return null;
  } catch (error) {
    return error;
  }
}

/** Fails as `played` did, if it did. */
const played = (error) => {
  if (error) throw error;
};

describe("an update of the site", { concurrency: true }, () => {
  for (const [engine, launchEngine] of Object.entries({ chromium, ...engines })) {
    test(`in ${engine} arrives from either host, keeps offline play and fetches only what changed`,
      { timeout: minutes(30) }, async (t) => {
      for (const kind of ["ours", "plain"]) {
        const device = { ...devices[0], name: `${engine}-${kind}-update-${devices[0].name}` };
        const folder = await mkdtemp(join(tmpdir(), "pemma-site-"));
        t.after(() => rm(folder, { recursive: true, force: true, maxRetries: 5 }));
        const hosted = join(folder, "site");
        await cp(site, hosted, { recursive: true });
        const files = await siteFiles(hosted);
        files.delete("/service-worker.js");
        const aWeekAgo = new Date(Date.now() - week);
        for (const path of files.keys()) await utimes(join(hosted, path), aWeekAgo, aWeekAgo);
        const packageDigest = digest(await readFile(join(hosted, "pemma-zindle.data")));

        // Our server holds the changed file back while it is asked to, as a slow link does.
        let holding = false;
        let askedForTheChange = false;
        let cutOff;
        const cut = new Promise((done, failed) => { cutOff = failed; });
        cut.catch(() => {});
        const hold = (path) => {
          if (!holding || path !== changed) return undefined;
          askedForTheChange = true;
          return cut;
        };
        let host = await countingHost(kind, hosted, { hold });
        const port = Number(new URL(host.address).port);
        const hosts = [host];
        t.after(() => Promise.all(hosts.map((each) => each.close())));
        const browser = await launchEngine(device);
        t.after(() => browser.close());
        const { page } = browser;

        // The first visit leaves the whole game here.
        await page.goto(host.address);
        await start(page, device, "first");
        await allData(page);
        await waitFor("every file kept", async () => (await notKept(page, [...files.keys()])).length === 0, 120);

        const bytes = Buffer.concat([await readFile(join(hosted, changed)), Buffer.from("the next version")]);
        holding = kind === "ours";
        const next = await nextVersion(hosted, changed, bytes);
        const before = new Map(host.sent);

        if (kind === "ours") {
          // The update begins at the next visit, and the network goes while the changed file is on its way: the game
          // that she had plays on without it, every file of it there.
          await page.reload();
          await waitFor("the update", async () => askedForTheChange || await inCharge(page, next), 120);
          await host.close();
          cutOff(new Error("the network is gone"));
          const cutShort = await playAgain(page, device, "update-cut");
          await t.test(`${kind}: an update cut short leaves the game that she had whole`, async () => {
            played(cutShort);
            assert.deepEqual(await notKept(page, [...files.keys()]), []);
            assert.notEqual(await served(page, changed), digest(bytes), "the changed file came all the same");
          });
          holding = false;
          host = await countingHost(kind, hosted, { port });
          hosts.push(host);
        }

        // Online again, the next visit brings the new version in the background, and the one after plays it.
        await page.reload();
        await waitFor("the new version's worker", () => inCharge(page, next), 180);
        const keptAtTakeOver = await notKept(page, [...files.keys()]);
        await t.test(`${kind}: the new version takes over once it holds every file`, () => {
          assert.deepEqual(keptAtTakeOver, []);
        });
        const updated = await playAgain(page, device, "updated");
        await t.test(`${kind}: the new version is what the host serves now`, async () => {
          played(updated);
          assert.equal(await served(page, changed), digest(bytes));
          assert.equal(await keptPackage(page), packageDigest, "the package kept is not the one served");
        });
        const sent = new Map(host.sent);
        if (hosts.length > 1) for (const [path, count] of hosts[0].sent) sent.set(path, count + (sent.get(path) || 0));
        for (const [path, count] of before) sent.set(path, (sent.get(path) || 0) - count);
        const fetched = [...sent].filter(([, count]) => count > 0);
        await Promise.all(hosts.map((each) => each.close()));

        // With the host gone, the new version plays whole from what the worker keeps.
        const offline = await playAgain(page, device, "updated-offline");
        await t.test(`${kind}: the new version plays whole with no network`, async () => {
          played(offline);
          assert.deepEqual(await notKept(page, [...files.keys()]), []);
          assert.equal(await served(page, changed), digest(bytes));
        });

        const sizes = await siteFiles(hosted);
        const fetchedBytes = fetched.reduce((sum, [path, count]) => sum + count * (sizes.get(path) || 0), 0);
        const small = [...sizes].filter(([path]) => !large(path)).reduce((sum, [, size]) => sum + size, 0);
        await appendFile(join(shots, "figures.txt"), `${device.name}: the update ${(fetchedBytes / 1e6).toFixed(3)} MB ` +
          `from the host (${fetched.map(([path, count]) => `${path}${count > 1 ? ` ${count} times` : ""}`).join(", ")})\n`);
        await t.test(`${kind}: the update fetches the changed file and none of the rest of the game`, async () => {
          assert.deepEqual(fetched.filter(([path]) => large(path)).map(([path, count]) => `${path} ${count}`),
            [`${changed} 1`]);
          assert.ok(fetchedBytes <= bytes.length + small, `${fetchedBytes} bytes`);
        });
        await browser.close();
      }
    });
  }
});
