// How the browser keeps her one save: one tab at a time writes it, a page put out of sight stores what it shows, a
// save that cannot be read is kept aside and said so, and the parent hears each time storing starts to fail.
import assert from "node:assert/strict";
import { mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
  browserFor as browserOn, coinsAfter, devices, minutes, openSite, playerPastTheTutorial, putSave, saved, shot, start,
  state, tap, untilRoom, waitFrames,
} from "./site.mjs";

const device = devices[0];
let site;
before(async () => { site = await openSite(); });
after(() => site.close());

/**
 * A browser of its own, on a fresh profile, for one test: closed and its profile removed when the test ends, whatever
 * it found, so that a test that fails leaves no browser behind to hold the run open.
 */
async function browserFor(t) {
  const profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
  const opened = await browserOn(t, profile, device);
  t.after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));
  return { profile, ...opened };
}

/**
 * Runs `body` on the page of a browser of its own, after `key` in the game's database was given the value that
 * `value` makes in the page (see putRecord) and the page reloaded.
 */
async function withStoredRecord(t, key, value, body) {
  const { context } = await browserFor(t);
  const page = context.pages()[0] || await context.newPage();
  await page.goto(site.address);
  await ready(page);
  await putRecord(page, key, value);
  await page.reload();
  await body(page);
}

const ready = (page) => page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });

/** The parent's screen as it stands: which one, its title and text, and which buttons it offers. */
async function parentScreen(page, kind, timeout = 60_000) {
  await page.waitForFunction((wanted) => {
    const screen = document.getElementById("failure");
    return !screen.classList.contains("hidden") && (!wanted || screen.dataset.kind === wanted);
  }, kind, { timeout });
  return page.evaluate(() => ({
    kind: document.getElementById("failure").dataset.kind,
    text: document.getElementById("failure-text").textContent,
    action: document.getElementById("failure-action").classList.contains("hidden") ? null
      : document.getElementById("failure-action").textContent,
    playOn: !document.getElementById("failure-go-on").classList.contains("hidden"),
  }));
}

const screenShown = (page) => page.evaluate(() => !document.getElementById("failure").classList.contains("hidden"));

/** A tab of the site in this browser, with its save made that of a player past the tutorial. */
async function withSave(context, coins) {
  const page = context.pages()[0] || await context.newPage();
  await page.goto(site.address);
  await ready(page);
  await putSave(page, await playerPastTheTutorial(coins, 4));
  await page.reload();
  return page;
}

/** Every record of the site's database: its key, and what kind of value it holds. */
const records = (page) => page.evaluate(() => new Promise((done, failed) => {
  const opening = indexedDB.open("pemma-zindle", 1);
  opening.onerror = () => failed(opening.error);
  opening.onsuccess = () => {
    const found = [];
    const cursor = opening.result.transaction("files").objectStore("files").openCursor();
    cursor.onsuccess = () => {
      const next = cursor.result;
      if (!next) {
        opening.result.close();
        done(found);
        return;
      }
      const value = next.value;
      const kind = value === null ? "null" : value instanceof Uint8Array ? "bytes" : value instanceof Blob ? "blob"
        : typeof value;
      found.push({ key: typeof next.key === "string" ? next.key : JSON.stringify(next.key), kind });
      next.continue();
    };
    cursor.onerror = () => failed(cursor.error);
  };
}));

/** Puts one record as it stands into the site's database, before the game reads it. */
const putRecord = (page, key, make) => page.evaluate(([name, maker]) => new Promise((done, failed) => {
  // eslint-disable-next-line no-new-func
  const value = new Function(`return (${maker})`)();
  const opening = indexedDB.open("pemma-zindle", 1);
  opening.onsuccess = () => {
    const writing = opening.result.transaction("files", "readwrite");
    writing.objectStore("files").put(value, name);
    writing.oncomplete = () => { opening.result.close(); done(); };
    writing.onabort = () => failed(writing.error);
  };
  opening.onerror = () => failed(opening.error);
}), [key, make]);

/** Ends the whole browser at once, as a tablet ends a page out of sight: no unload, no goodbye. */
async function kill(profile) {
  for (const entry of await readdir("/proc")) {
    const command = await readFile(`/proc/${entry}/cmdline`, "utf8").catch(() => "");
    if (command.includes(profile) && !command.includes("--type=")) process.kill(Number(entry), "SIGKILL");
  }
}

describe("two tabs of the game", () => {
  for (const { name, prepare } of [
    { name: "with the browser's locks", prepare: () => {} },
    { name: "where the browser has no locks", prepare: () => { delete Navigator.prototype.locks; } },
  ]) {
    test(`${name}, never write one save together: the second asks, and takes over when told to`,
      { timeout: minutes(10) }, async (t) => {
      const { context } = await browserFor(t);
      await context.addInitScript(prepare);
      const first = await withSave(context, 300);
      await start(first, device, `tabs-first-${name.split(" ").pop()}`);
      const launched = await saved(first);

      const second = await context.newPage();
      await second.goto(site.address);
      const asked = await parentScreen(second, "elsewhere");
      assert.equal(asked.action, "Play here");
      assert.equal(await second.evaluate(() => window.pemmaReady === true), false);
      await shot(second, device, `tabs-second-asks-${name.split(" ").pop()}`);
      // The first plays on meanwhile, as it was.
      await waitFrames(first, 30);
      assert.equal(await screenShown(first), false);

      await second.locator("#failure-action").tap();
      const told = await parentScreen(first, "taken");
      assert.equal(told.action, "Play here");
      await shot(first, device, `tabs-first-told-${name.split(" ").pop()}`);
      const stoppedAt = (await state(first)).frames;
      const { gift } = await start(second, device, `tabs-second-${name.split(" ").pop()}`);
      // The second read what the first had kept, and the first neither runs nor writes any more.
      const now = await saved(second);
      assert.equal(Number(now.launches), Number(launched.launches) + 1);
      assert.equal(now.coins, coinsAfter(launched.coins, { ...now, gift }));
      await waitFrames(second, 60);
      assert.equal((await state(first)).frames, stoppedAt);
    });
  }

  test("a tab frozen in the background writes nothing once another took over, and stops as it wakes",
    { timeout: minutes(10) }, async (t) => {
    const { context } = await browserFor(t);
    const first = await withSave(context, 300);
    await start(first, device, "tabs-frozen-first");
    const launched = await saved(first);
    // As a tablet freezes a tab out of sight: none of its code runs, so it hears nothing of the second until it wakes.
    const freeze = async (page, state) => (await context.newCDPSession(page)).send("Page.setWebLifecycleState",
      { state });
    await freeze(first, "frozen");
    const second = await context.newPage();
    await second.goto(site.address);
    await parentScreen(second, "elsewhere");
    await second.locator("#failure-action").tap();
    await start(second, device, "tabs-frozen-second");
    assert.equal(Number((await saved(second)).launches), Number(launched.launches) + 1);

    // The second is frozen in its turn, so that whatever reaches the save now comes from the first, which wakes. Its
    // whole state, stored as it would store it, counts one launch fewer.
    await freeze(second, "frozen");
    const reader = await context.newPage();
    await reader.goto(`${site.address}icon.svg`);
    await freeze(first, "active");
    await parentScreen(first, "taken");
    const stoppedAt = (await state(first)).frames;
    await reader.waitForTimeout(1000);
    assert.equal(Number((await saved(reader)).launches), Number(launched.launches) + 1, "the woken tab wrote");
    assert.equal((await state(first)).frames, stoppedAt);
    await freeze(second, "active");
    await waitFrames(second, 30);
    assert.equal(await screenShown(second), false);
  });

  test("a tab whose page died leaves the save to the next one, with no question", { timeout: minutes(10) },
    async (t) => {
    const { context } = await browserFor(t);
    const first = await withSave(context, 300);
    await start(first, device, "tabs-crashed-first");
    // The page's process ends at once; the browser gives no answer for it.
    const session = await context.newCDPSession(first);
    session.send("Page.crash").catch(() => {});
    await first.waitForEvent("crash");
    const next = await context.newPage();
    await next.goto(site.address);
    await start(next, device, "tabs-after-crash");
    assert.equal(Number((await saved(next)).launches), 2);
  });
});

describe("a page put out of sight", () => {
  /** The save's text as IndexedDB holds it. */
  const saveText = (page) => page.evaluate(() => new Promise((done, failed) => {
    const opening = indexedDB.open("pemma-zindle", 1);
    opening.onerror = () => failed(opening.error);
    opening.onsuccess = () => {
      const reading = opening.result.transaction("files").objectStore("files").get("pmzl.ini");
      reading.onsuccess = () => {
        opening.result.close();
        done(reading.result ? new TextDecoder().decode(reading.result) : "");
      };
      reading.onerror = () => failed(reading.error);
    };
  }));

  /** Her needs drift from frame to frame, and only a whole save stores them: the save as a while of play left it. */
  async function unstoredPlay(page) {
    for (;;) {
      const before = await saveText(page);
      await waitFrames(page, 90);
      if (await saveText(page) === before) return before;
    }
  }

  // As a browser puts a page away: out of sight, left (into the history, or closed), frozen; each on its own.
  const events = {
    visibilitychange: () => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      document.dispatchEvent(new Event("visibilitychange"));
    },
    pagehide: () => window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true })),
    freeze: () => document.dispatchEvent(new Event("freeze")),
  };

  test("stores what she sees as it is left, frozen or hidden, and a kill right after loses none of it",
    { timeout: minutes(10) }, async (t) => {
    const { profile, context } = await browserFor(t);
    const page = await withSave(context, 300);
    await start(page, device, "hidden");
    for (const name of ["pagehide", "freeze", "visibilitychange"]) {
      const before = await unstoredPlay(page);
      await page.evaluate(events[name]);
      await page.waitForTimeout(300);
      if (name !== "visibilitychange") {
        assert.notEqual(await saveText(page), before, `nothing was stored at ${name}`);
        continue;
      }
      // A tablet ends a page out of sight without a word.
      await kill(profile);
      await context.close().catch(() => {});
      const { page: back } = await browserOn(t, profile, device);
      await back.goto(site.address);
      await ready(back);
      assert.notEqual(await saveText(back), before, "nothing was stored as the page was hidden");
    }
  });
});

describe("a save that cannot be read", () => {
  // Each stored value is no save the game can read; each is kept, untouched, and the parent is told once.
  const cases = [
    { name: "re-encoded as UTF-16", value: "new Uint8Array([0xff, 0xfe, ...Array.from('[currency]\\nstars=500\\n').flatMap((c) => [c.charCodeAt(0), 0])])", kind: "bytes" },
    { name: "a string", value: "'[currency]\\nstars=500\\n'", kind: "string" },
    { name: "a Blob", value: "new Blob(['[currency]\\nstars=500\\n'])", kind: "blob" },
    { name: "null", value: "null", kind: "null" },
  ];
  for (const { name, value, kind } of cases) {
    test(`stored as ${name} is kept as a copy, said once, and can be put back`, { timeout: minutes(10) }, async (t) => {
      const { context } = await browserFor(t);
      const page = context.pages()[0] || await context.newPage();
      await page.goto(site.address);
      await ready(page);
      await putRecord(page, "pmzl.ini", value);
      await page.reload();
      await ready(page);
      await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
      const told = await parentScreen(page, "damaged");
      assert.match(told.text, /pmzl\.ini\.damaged-1/);
      assert.equal(told.action, "Put it back");
      assert.equal(told.playOn, true);
      await shot(page, device, `damaged-${kind}`);
      await untilRoom(page, device, "home");
      await waitFrames(page, 60);
      const kept = (await records(page)).find((record) => record.key === "pmzl.ini.damaged-1");
      assert.deepEqual(kept, { key: "pmzl.ini.damaged-1", kind });

      // Said once: the next visit starts from the new game without a word.
      await page.reload();
      await ready(page);
      await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
      await untilRoom(page, device, "home");
      await waitFrames(page, 60);
      assert.equal(await screenShown(page), false);
      assert.deepEqual((await records(page)).map((record) => record.key).filter((key) => key.includes("damaged")),
        ["pmzl.ini.damaged-1"]);
    });
  }

  test("put back, a copy whose text is whole becomes her save again", { timeout: minutes(10) }, async (t) => {
    const save = JSON.stringify(await playerPastTheTutorial(555, 4));
    await withStoredRecord(t, "pmzl.ini", save, async (page) => {
      await ready(page);
      await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
      await parentScreen(page, "damaged");
      await page.locator("#failure-action").tap();
      await page.waitForEvent("load");
      await start(page, device, "put-back");
      assert.deepEqual([(await saved(page)).level], ["4"]);
      assert.ok(Number((await saved(page)).coins) >= 555);
    });
  });

  test("far too large says what to do, and starts a new game when told, the old one kept aside",
    { timeout: minutes(10) }, (t) =>
    withStoredRecord(t, "pmzl.ini", "new Uint8Array(3 << 20).fill(65)", async (page) => {
      await ready(page);
      await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
      const told = await parentScreen(page, "unreadable");
      assert.equal(told.action, "Start a new game");
      await shot(page, device, "save-too-large");
      // A reload finds it as it was and says the same, rather than that the game could not start.
      await page.reload();
      await ready(page);
      await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
      await parentScreen(page, "unreadable");
      await page.locator("#failure-action").tap();
      await page.waitForEvent("load");
      await start(page, device, "after-too-large");
      const keys = (await records(page)).map((record) => record.key);
      assert.ok(keys.includes("pmzl.ini") && keys.includes("pmzl.ini.damaged-1"), keys.join(" "));
    }));

  test("a stray record whose key is a path is left alone, and the game starts", { timeout: minutes(10) }, (t) =>
    withStoredRecord(t, "saves/pmzl.ini", "new Uint8Array([1, 2, 3])", async (page) => {
      await start(page, device, "stray-record");
      assert.ok((await records(page)).some((record) => record.key === "saves/pmzl.ini"));
    }));
});

describe("where storing fails", () => {
  test("each time storing starts to fail after it worked, the parent is told again", { timeout: minutes(10) },
    async (t) => {
    const { context } = await browserFor(t);
    const page = await withSave(context, 300);
    await start(page, device, "full-twice");
    // As the browser does when the origin's quota is spent: each transaction that writes is aborted.
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      window.storageFull = (full) => {
        IDBObjectStore.prototype.put = !full ? put : function () {
          const transaction = this.transaction;
          Object.defineProperty(transaction, "error", { get: () => new DOMException("full", "QuotaExceededError") });
          transaction.abort();
        };
      };
    });
    // What she sees changes from frame to frame, so a whole store always has something to write.
    for (const time of [1, 2]) {
      await page.evaluate(() => window.storageFull(true));
      await waitFrames(page, 30);
      await page.evaluate(() => window.Module._pemma_store_all());
      const told = await parentScreen(page, "full");
      assert.equal(told.playOn, true, `time ${time}`);
      await page.locator("#failure-go-on").tap();
      await page.evaluate(() => window.storageFull(false));
      await waitFrames(page, 30);
      await page.evaluate(() => window.Module._pemma_store_all());
      await waitFrames(page, 10);
      assert.equal(await screenShown(page), false, `time ${time}`);
    }
  });

  test("a browser that will keep nothing, as in a private window, is said at the start", { timeout: minutes(10) },
    async (t) => {
    const { context } = await browserFor(t);
    await context.addInitScript(() => {
      navigator.storage.estimate = async () => ({ quota: 5 * 1024 * 1024, usage: 0 });
    });
    const page = context.pages()[0] || await context.newPage();
    await page.goto(site.address);
    const told = await parentScreen(page, "refused");
    assert.equal(told.playOn, true);
  });

  test("the site's data cleared while she plays: the database is made again with her whole state, and it is said",
    { timeout: minutes(10) }, async (t) => {
      const { context } = await browserFor(t);
      const page = await withSave(context, 300);
      await start(page, device, "cleared");
      const before = await saved(page);
      const session = await context.newCDPSession(page);
      await session.send("Storage.clearDataForOrigin", { origin: new URL(site.address).origin, storageTypes: "all" });
      const told = await parentScreen(page, "cleared");
      assert.equal(told.playOn, true);
      await shot(page, device, "cleared");
      const after = await saved(page);
      assert.deepEqual([after.level, after.coins, after.launches], [before.level, before.coins, before.launches]);
      // And it goes on keeping what she does.
      await page.locator("#failure-go-on").tap();
      await tap(page, device, [720, 828]);
      await untilRoom(page, device, "story");
      await page.evaluate(() => window.Module._pemma_store_all());
      await waitFrames(page, 10);
      assert.equal((await records(page)).some((record) => record.key === "pmzl.ini"), true);
    });
});
