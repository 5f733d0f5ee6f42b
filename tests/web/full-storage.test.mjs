// A browser whose storage for the site is full, as on a parent's tablet that has kept too much, in Chromium and in
// Firefox: the service worker installs, then its cache refuses the game, its package and every file of the data as they
// pass it. The game starts and plays from the host all the same, at the first visit and when she comes back, and the
// parent is told that the storage is full, whatever the browser calls its refusal. What was kept last is read when she
// comes back, though the page cannot so much as write its own name beside it. A first visit to a site whose share is
// full already is told the same, also where the browser will not even make the save's database.
import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { engines } from "./engines.mjs";
import {
  allData, devices, launch, minutes, openSite, playerPastTheTutorial, putSave, shot, start, throughTheStory,
  toldAndPlayedOn, waitFrames,
} from "./site.mjs";

// The site's share of the browser's storage: more than the page asks for before it trusts the browser to keep the
// game, so that all it says is what happens as the storage fills.
const quota = 64 * 1024 * 1024;

/**
 * Fills the site's share of the storage with a database of its own, in ever smaller pieces until one of this many
 * bytes is refused: what is left would not hold even the smallest file of the game. A browser that takes as much as the
 * share is meant to hold is not filled further.
 */
const fill = (page, least) => page.evaluate(async ([smallest, most]) => {
  const db = await new Promise((done, failed) => {
    const opening = indexedDB.open("filling", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("pieces");
    opening.onsuccess = () => done(opening.result);
    opening.onerror = () => failed(opening.error);
  });
  // Bytes that do not compress, so that each piece takes the room it says.
  const piece = (size) => {
    const bytes = new Uint8Array(size);
    for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, at + 65536));
    return bytes;
  };
  // A browser may refuse a piece at once, or once its writing ends.
  const put = (key, size) => new Promise((done) => {
    const writing = db.transaction("pieces", "readwrite");
    writing.oncomplete = () => done(true);
    writing.onabort = () => done(false);
    try {
      writing.objectStore("pieces").put(piece(size), key);
    } catch {
      writing.abort();
    }
  });
  let filled = 0;
  for (let size = 8 << 20, key = 0; size >= smallest && filled < most;) {
    if (await put(key, size)) {
      filled += size;
      key += 1;
    } else {
      size >>= 1;
    }
  }
  db.close();
  return filled;
}, [least, quota]);

/**
 * Writes into the save's database until the browser refuses a write, as it refuses the game's stores: the last write
 * before the page's next one is then one that was refused. Firefox, with the storage full, takes some writes still, and
 * after one that it refused it refuses the next at once, with an error of its own.
 */
const lastWriteRefused = (page) => page.evaluate(() => new Promise((done, failed) => {
  const opening = indexedDB.open("pemma-zindle");
  opening.onerror = () => failed(opening.error);
  opening.onsuccess = () => {
    const db = opening.result;
    const write = (tries) => {
      if (tries === 0) {
        db.close();
        failed(new Error("the full storage took every write"));
        return;
      }
      const writing = db.transaction("files", "readwrite");
      // A key that is no file's name, which the page leaves alone.
      writing.objectStore("files").put(new Uint8Array(64), ["refused"]);
      writing.oncomplete = () => write(tries - 1);
      writing.onabort = () => {
        db.close();
        done();
      };
    };
    write(1000);
  };
}));

/** The save that the database holds; null with none. */
const stored = (page) => page.evaluate(() => new Promise((done, failed) => {
  const opening = indexedDB.open("pemma-zindle");
  opening.onerror = () => failed(opening.error);
  opening.onsuccess = () => {
    const reading = opening.result.transaction("files").objectStore("files").get("pmzl.ini");
    reading.onsuccess = () => {
      opening.result.close();
      done(reading.result ? new TextDecoder().decode(reading.result) : null);
    };
    reading.onerror = () => failed(reading.error);
  };
}));

/** The paths of the site's files that the service worker's cache holds. */
const kept = (page) => page.evaluate(async () => {
  const name = (await caches.keys()).find((each) => each.startsWith("pemma-zindle-"));
  if (!name) return [];
  return (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname);
});

const controlled = (page) => page.evaluate(() => !!navigator.serviceWorker.controller);

/** Waits for the first tap's screen, and fails at once on a page that says the game could not start. */
async function ready(page) {
  await page.waitForFunction(() => window.pemmaReady === true ||
    !document.getElementById("failure").classList.contains("hidden"), null, { timeout: 180_000 });
  const said = await page.evaluate(() => (window.pemmaReady ? ""
    : document.getElementById("failure-title").textContent));
  assert.equal(said, "", "the page says this instead of the first tap's screen");
}

/** The parent is told that the storage is full, and her tap on the button below plays on. */
const toldFull = (page, device, step) => toldAndPlayedOn(page, device, step, "The browser's storage is full");

/** The save that the page gave the game as it started; null with none. */
const given = (page) => page.evaluate(() => {
  const path = "/home/pemma/pmzl.ini";
  return window.Module.FS.analyzePath(path).exists ? window.Module.FS.readFile(path, { encoding: "utf8" }) : null;
});

/**
 * Each browser on the device, with the share of its storage of the site at `origin` made `quota`: Chromium's through
 * its DevTools, Firefox's as the fifth of all that it keeps for sites, which it gives each site at most.
 */
const browsers = {
  async chromium(device, origin) {
    const profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
    const context = await launch(profile, device);
    const close = async () => {
      await context.close().catch(() => {});
      await rm(profile, { recursive: true, force: true, maxRetries: 5 });
    };
    try {
      const page = context.pages()[0] || await context.newPage();
      const devtools = await context.newCDPSession(page);
      await devtools.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: quota });
      return { page, close };
    } catch (error) {
      await close();
      throw error;
    }
  },
  firefox: (device) => engines.firefox(device,
    { prefs: { "dom.quotaManager.temporaryStorage.fixedLimit": (5 * quota) / 1024 } }),
};

describe("with the site's storage full", { concurrency: true }, () => {
  for (const [engine, launchIt] of Object.entries(browsers)) {
    test(`in ${engine} the game starts and plays from the host, at the first visit and when she comes back`,
      { timeout: minutes(20) }, async (t) => {
      const device = { ...devices[0], name: `${engine}-${devices[0].name}` };
      // The game itself is held back at the host until the storage has been filled behind the worker's install.
      let asked;
      const askedForTheGame = new Promise((done) => { asked = done; });
      let letThrough;
      const gameHeld = new Promise((done) => { letThrough = done; });
      const site = await openSite((path) => {
        if (path !== "/pemma-zindle.js") return undefined;
        asked();
        return gameHeld;
      });
      t.after(() => {
        letThrough();
        site.close();
      });
      const browser = await launchIt(device, new URL(site.address).origin);
      t.after(() => browser.close());
      const { page } = browser;

      await page.goto(site.address);
      await askedForTheGame;
      assert.equal(await controlled(page), true,
        "the worker did not take the page over before the game was asked for");
      // Her save, kept while there was room; the page read the database before the game was asked for.
      const save = await playerPastTheTutorial(500, 4);
      await putSave(page, save);
      const filled = await fill(page, 1024);
      assert.ok(filled > quota / 2 && filled < quota, `${filled} bytes filled the site's share of the storage`);
      letThrough();

      // A new player's first visit, from the first tap through the story to the map, whose files of the data come
      // from the host.
      await ready(page);
      await start(page, device, "full-first");
      await toldFull(page, device, "full-first");
      await throughTheStory(page, device);
      await waitFrames(page, 120);
      await shot(page, device, "full-first-map");
      await allData(page);
      const refused = ["/pemma-zindle.js", "/pemma-zindle.wasm", "/pemma-zindle.data"];
      assert.deepEqual((await kept(page)).filter((path) => refused.includes(path) || path.startsWith("/data/")), [],
        "the full storage kept these after all");

      // She comes back with the storage as full as ever, the last store of her visit refused, and reads what was kept:
      // her save, or in a browser that took some of the first visit's stores all the same, the game played then.
      await page.goto(`${site.address}icon.svg`);
      const keptSave = await stored(page);
      assert.ok(keptSave === save || /^times_played=1$/m.test(keptSave), `the database holds this save:\n${keptSave}`);
      await lastWriteRefused(page);
      await page.goto(site.address);
      assert.equal(await controlled(page), true, "the worker does not answer the page again");
      await ready(page);
      assert.equal(await given(page), keptSave, "the game was not given the save that was kept");
      // The game's first store comes after one that the browser refused.
      await lastWriteRefused(page);
      await start(page, device, "full-again");
      await toldFull(page, device, "full-again");
      await allData(page);
      await waitFrames(page, 120);
      await shot(page, device, "full-again-played");
    });

    test(`in ${engine} a first visit with the storage full already is told so, and plays from the host`,
      { timeout: minutes(10) }, async (t) => {
      const device = { ...devices[0], name: `${engine}-${devices[0].name}` };
      const site = await openSite();
      t.after(() => site.close());
      const browser = await launchIt(device, new URL(site.address).origin);
      t.after(() => browser.close());
      const { page } = browser;
      // Something else of the same site took its whole share before the game was ever visited.
      await page.goto(`${site.address}icon.svg`);
      const filled = await fill(page, 1024);
      assert.ok(filled > quota / 2 && filled < quota, `${filled} bytes filled the site's share of the storage`);

      // The parent hears it as the page opens the save's database, where the browser will not even make that, or
      // else at the game's first store.
      await page.goto(site.address);
      await page.waitForFunction(() => window.pemmaReady === true ||
        !document.getElementById("failure").classList.contains("hidden"), null, { timeout: 180_000 });
      const toldAtOnce = await page.evaluate(() => !document.getElementById("failure").classList.contains("hidden"));
      if (toldAtOnce) await toldFull(page, device, "full-before");
      await ready(page);
      await start(page, device, "full-before");
      if (!toldAtOnce) await toldFull(page, device, "full-before");
      await waitFrames(page, 120);
      await shot(page, device, "full-before-played");
    });
  }
});
