// The web build played in Chromium with emulated touch, on a tablet's 4:3 screen and a phone's wide one: from a
// fresh profile through the home screen, the story and the map into the house, on the page's one thread; then a
// reload, and a second visit with the network off, come back to the same coins and level, and go into the house
// again. Screenshots of each step go to SHOTS.
import assert from "node:assert/strict";
import { appendFile, mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, beforeEach, describe, test } from "node:test";
import {
  allData, browserFor, coinsAfter, data, devices, intoTheHouse, keptData, minutes, openSite, playerPastTheTutorial,
  putSave, saved, shot, shots, start, state, tap, waitFrames,
} from "./site.mjs";

// While the host is away, every request to it is cut off unanswered, the service worker's own as well: the browser's
// offline switch leaves those alone.
let hostAway = false;
let site;
before(async () => {
  site = await openSite(() => (hostAway ? Promise.reject(new Error("no network")) : undefined));
});
beforeEach(() => { hostAway = false; });
after(() => site.close());

/** The most memory that any of the browser's page processes has held, in MiB. */
async function peakPageMemory() {
  let peak = 0;
  for (const entry of await readdir("/proc").catch(() => [])) {
    const command = await readFile(`/proc/${entry}/cmdline`, "utf8").catch(() => "");
    if (!command.includes("--type=renderer")) continue;
    const status = await readFile(`/proc/${entry}/status`, "utf8").catch(() => "");
    const held = /VmHWM:\s+(\d+) kB/.exec(status);
    if (held) peak = Math.max(peak, Number(held[1]) / 1024);
  }
  return Math.round(peak);
}

/** The game's own memory, in MiB: it starts small and grows as the rooms need it. */
const gameMemory = (page) => page.evaluate(() => Math.round(window.Module.HEAP8.length / 1048576));

/** Game frames a second over a few seconds of wall time. */
async function frameRate(page, seconds = 5) {
  const before = await state(page);
  await page.waitForTimeout(seconds * 1000);
  return ((await state(page)).frames - before.frames) / seconds;
}

for (const device of devices) {
  describe(`on a ${device.name}`, () => {
    let profile;
    before(async () => { profile = await mkdtemp(join(tmpdir(), "pemma-site-")); });
    after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));

    test("a new player goes from the home screen through the story and the map into the house, and comes back",
      { timeout: minutes(30) }, async (t) => {
      const { context, page } = await browserFor(t, profile, device);
      const said = [];
      page.on("console", (message) => said.push(message.text()));
      const opened = Date.now();
      await page.goto(site.address);
      await page.locator("#loading").waitFor({ state: "visible" });
      const firstPicture = Date.now() - opened;
      await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
      const firstTap = Date.now() - opened;
      // Small, where a tablet's browser may refuse a large reservation: it grows only as the rooms need it.
      const memoryAtStart = await gameMemory(page);
      assert.ok(memoryAtStart <= 32, `the game's memory starts at ${memoryAtStart} MiB`);
      const { home, dataAtHome } = await start(page, device, "first");
      const homeScreen = home - opened;
      // The host sends no headers, and the game needs none: it runs on the page's own thread, with no worker.
      assert.equal(await page.evaluate(() => window.crossOriginIsolated), false);
      assert.deepEqual(page.workers(), []);

      const homeRate = await frameRate(page);
      const memoryAtHome = await gameMemory(page);
      await intoTheHouse(page, device, { shots: true });
      await waitFrames(page, 120);
      await shot(page, device, "house");
      const houseRate = await frameRate(page);
      const memoryInTheHouse = await gameMemory(page);
      // The rest comes while she plays, and the service worker keeps all of it for a visit with no network.
      const restAfterHouse = await allData(page);
      const { total, longestWait } = await data(page);
      assert.equal(await keptData(page), total);
      assert.deepEqual(said.filter((line) => /blocking on the main thread|SharedArrayBuffer/i.test(line)), []);
      await appendFile(join(shots, "figures.txt"), `${device.name} ${device.viewport.width}x${device.viewport.height}` +
        ` at ${device.scale}x: first picture ${firstPicture} ms, ready for the first tap ${firstTap} ms,` +
        ` home screen ${homeScreen} ms (with the first tap) with ${dataAtHome.arrived} of ${total} later files there,` +
        ` the rest ${restAfterHouse} ms after the house came, longest wait for a file ${longestWait} ms,` +
        ` ${homeRate} frames/s at home, ${houseRate} in the house, the game's memory ${memoryAtStart} MiB at the start,` +
        ` ${memoryAtHome} MiB at home and` +
        ` ${memoryInTheHouse} MiB in the house, peak page memory ${await peakPageMemory()} MiB\n`);
      const kept = await saved(page);
      assert.match(String(kept.coins), /^\d+$/);
      assert.equal(kept.level, "1");

      await context.close();

      // A child past the tutorial, whose save a reload and a visit with no network bring back whole. Until the
      // tutorial is done the game starts afresh at each launch, on every platform, so her save is put in place.
      const progress = { coins: "777", level: "4" };
      const { context: online, page: page2 } = await browserFor(t, profile, device);
      await page2.goto(site.address);
      await page2.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
      await putSave(page2, await playerPastTheTutorial(progress.coins, progress.level));
      // A hard reload, which loads the page past the service worker, plays all the same.
      await (await online.newCDPSession(page2)).send("Page.reload", { ignoreCache: true });
      await page2.waitForFunction(() => document.readyState === "complete");
      assert.equal(await page2.evaluate(() => navigator.serviceWorker.controller), null);
      // Her first launch of the day brings the daily gift's coins; the second visit finds just as many, unless the day
      // has turned between the two and brought a gift of its own.
      const left = await resumes(page2, "reload", "1");
      assert.equal(left.coins, coinsAfter(progress.coins, left));
      await online.close();

      // A second visit with no network plays from what the service worker kept.
      const { context: offline, page: page3 } = await browserFor(t, profile, device);
      await offline.setOffline(true);
      hostAway = true;
      await page3.goto(site.address);
      const back = await resumes(page3, "offline", "2");
      assert.deepEqual([back.coins, back.level], [coinsAfter(left.coins, back), left.level]);
      // All the data that comes while she plays comes from what the worker kept, and she goes into the house.
      await allData(page3);
      assert.equal((await data(page3)).arrived, total);
      await intoTheHouse(page3, device);
      await waitFrames(page3, 120);
      await shot(page3, device, "offline-house");
      await offline.close();

      // Each launch counts itself in the save, which shows that the game read hers and kept it whole.
      async function resumes(resumed, step, launches) {
        const { gift } = await start(resumed, device, step);
        const found = { ...await saved(resumed), gift };
        assert.deepEqual({ level: found.level, launches: found.launches }, { level: progress.level, launches });
        return found;
      }
    });
  });
}

describe("where the browser cannot run or keep the game", () => {
  const device = devices[0];
  let profile;
  before(async () => { profile = await mkdtemp(join(tmpdir(), "pemma-site-")); });
  after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));

  async function visit(t, prepare) {
    const { context, page } = await browserFor(t, profile, device);
    await page.addInitScript(prepare);
    await page.goto(site.address);
    return { context, page };
  }

  async function failure(page) {
    await page.locator("#failure").waitFor({ state: "visible", timeout: 60_000 });
    return {
      title: await page.locator("#failure-title").textContent(),
      pictured: await page.locator("#failure-picture > *").count() > 0,
      playOn: await page.locator("#failure-go-on").isVisible(),
    };
  }

  test("with no WebGL one screen says so, with a picture, and the game does not start", { timeout: minutes(5) },
    async (t) => {
    const { context, page } = await visit(t, () => {
      const plain = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return String(kind).startsWith("webgl") ? null : plain.call(this, kind, ...rest);
      };
    });
    assert.deepEqual(await failure(page), { title: "This browser cannot draw the game", pictured: true, playOn: false });
    assert.equal(await page.evaluate(() => window.pemmaReady === true), false);
    await shot(page, device, "no-webgl");
    await context.close();
  });

  test("with WebGL 1 alone the game plays, with no word for the parent", { timeout: minutes(10) }, async (t) => {
    const { context, page } = await visit(t, () => {
      const plain = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : plain.call(this, kind, ...rest);
      };
      delete window.WebGL2RenderingContext;
    });
    await start(page, device, "webgl1");
    assert.equal(await page.evaluate(() => window.Module.ctx instanceof WebGLRenderingContext), true);
    await context.close();
  });

  // What the browser may refuse or lack, each with what the parent reads: the game plays on without it.
  const lacking = [
    ["storage refused", () => { indexedDB.open = () => { throw new DOMException("refused", "SecurityError"); }; },
      "Progress cannot be kept"],
    ["no IndexedDB", () => { delete window.indexedDB; }, "Progress cannot be kept"],
    ["no Web Audio", () => { delete window.AudioContext; delete window.webkitAudioContext; },
      "This browser cannot play the game's sound"],
  ];
  for (const [what, prepare, title] of lacking) {
    test(`with ${what} the parent is told, and the game plays on`, { timeout: minutes(10) }, async (t) => {
      const { context, page } = await visit(t, prepare);
      assert.deepEqual(await failure(page), { title, pictured: true, playOn: true });
      const step = what.replaceAll(" ", "-");
      await shot(page, device, step);
      await page.locator("#failure-go-on").tap();
      await start(page, device, step);
      await waitFrames(page, 60);
      await context.close();
    });
  }

  test("with storage full the parent is told, the game plays on, and what was kept stays", { timeout: minutes(10) },
    async (t) => {
    const { context, page } = await visit(t, () => {});
    await start(page, device, "before-full");
    const kept = await saved(page);
    assert.match(String(kept.level), /^\d+$/);
    // As the browser does when the origin's quota is spent: the transaction is aborted with QuotaExceededError.
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = function () {
        const transaction = this.transaction;
        Object.defineProperty(transaction, "error", { get: () => new DOMException("full", "QuotaExceededError") });
        transaction.abort();
      };
    });
    await tap(page, device, device.layout.play);
    assert.deepEqual(await failure(page), { title: "The browser's storage is full", pictured: true, playOn: true });
    await shot(page, device, "storage-full");
    await page.locator("#failure-go-on").tap();
    await waitFrames(page, 60);
    assert.deepEqual(await saved(page), kept);
    await context.close();
  });
});
