// The web build played in Chromium with emulated touch, on a tablet's 4:3 screen and a phone's wide one: from a
// fresh profile through the home screen, the story and the map into the house; then a reload, and a second visit
// with the network off, come back to the same coins and level. Screenshots of each step go to SHOTS.
import assert from "node:assert/strict";
import { appendFile, mkdir, mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve-site.mjs";

const site = resolve(process.env.SITE || "build/web/site");
const shots = resolve(process.env.SHOTS || "build/web/shots");
const browser = process.env.CHROMIUM || "/usr/bin/chromium";
// Software GL, as on a machine with no graphics card; a real tablet draws far faster.
const chromiumArgs = ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];

// Points of the design screen that the play taps, as the driver's plays tap them. A 4:3 room's number is its 16:9
// twin's plus 29.
const layouts = {
  wide: { width: 1920, rooms: 0, play: [960, 945], story: [1777, 957], house: [516, 640], go: [1140, 789] },
  narrow: { width: 1440, rooms: 29, play: [720, 828], story: [1297, 957], house: [276, 640], go: [900, 789] },
};
const room = { home: 3, story: 6, map: 7, house: 10 };
const narrator = [20, 600];

const devices = [
  { name: "tablet", viewport: { width: 1024, height: 768 }, scale: 2, layout: layouts.narrow },
  { name: "phone", viewport: { width: 844, height: 390 }, scale: 3, layout: layouts.wide },
];

let server;
let address;

before(async () => {
  server = await serve(site, 0);
  address = `http://127.0.0.1:${server.address().port}/`;
  await mkdir(shots, { recursive: true });
});

after(() => server.close());

function launch(profile, device) {
  return chromium.launchPersistentContext(profile, {
    executablePath: browser, headless: true, args: chromiumArgs,
    viewport: device.viewport, deviceScaleFactor: device.scale, isMobile: true, hasTouch: true,
  });
}

const state = (page) => page.evaluate(() => window.Module && window.Module._pemma_room
  ? { room: window.Module._pemma_room(), frames: window.Module._pemma_frames() } : { room: -1, frames: 0 });

/** How much of the data that comes while she plays has arrived, and the longest that the game waited for a file. */
const data = (page) => page.evaluate(() => ({
  arrived: window.Module._pemma_data_arrived(),
  missing: window.Module._pemma_data_missing(),
  total: window.Module._pemma_data_total(),
  longestWait: Math.round(window.Module._pemma_data_longest_wait_ms()),
}));

/** Waits until all the data has arrived; the time it took. */
async function allData(page) {
  const begun = Date.now();
  for (;;) {
    const now = await data(page);
    if (now.total > 0 && now.arrived === now.total) {
      assert.equal(now.missing, 0, "some files of data could not be had");
      return Date.now() - begun;
    }
    assert.ok(Date.now() < begun + 240_000, `only ${now.arrived} of ${now.total} files of data came`);
    await page.waitForTimeout(100);
  }
}

/** The files of the game's data that the service worker keeps. */
const keptData = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const cache = await caches.open(names.find((name) => name.startsWith("pemma-zindle-")));
  return (await cache.keys()).filter((request) => new URL(request.url).pathname.includes("/data/")).length;
});

async function until(page, what, check, seconds = 240) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const now = await state(page);
    if (await check(now)) return now;
    assert.ok(Date.now() < end, `${what} did not come within ${seconds} s; the game is in room ${now.room}`);
    await page.waitForTimeout(100);
  }
}

const untilRoom = (page, device, name) =>
  until(page, `room ${name}`, (now) => now.room === room[name] + device.layout.rooms);

async function waitFrames(page, count) {
  const { frames } = await state(page);
  await until(page, `${count} frames`, (now) => now.frames >= frames + count);
}

/** A finger on a point of the design screen, through the letterbox of the window. */
async function tap(page, device, [x, y]) {
  const { width, height } = device.viewport;
  const scale = Math.min(width / device.layout.width, height / 1080);
  const left = (width - device.layout.width * scale) / 2;
  const top = (height - 1080 * scale) / 2;
  await page.touchscreen.tap(left + x * scale, top + y * scale);
}

async function shot(page, device, step) {
  await page.screenshot({ path: join(shots, `${device.name}-${step}.png`) });
}

/**
 * The page up to the first tap, which starts the game and its sound, and on to the home screen; the time it came, and
 * how much of the data that comes while she plays had arrived by then.
 */
async function start(page, device, step) {
  await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
  await shot(page, device, `${step}-tap`);
  const failure = await page.locator("#failure").isVisible();
  assert.equal(failure, false, "the page shows a failure");
  await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
  await untilRoom(page, device, "home");
  const home = Date.now();
  const dataAtHome = await data(page);
  // The daily gift's panel, which the back key puts away.
  await waitFrames(page, 150);
  await page.keyboard.press("Backspace");
  await waitFrames(page, 60);
  await shot(page, device, `${step}-home`);
  return { home, dataAtHome };
}

/** From the home screen through the story, with a shot of it, to the map. */
async function throughTheStory(page, device) {
  await tap(page, device, device.layout.play);
  await untilRoom(page, device, "story");
  await waitFrames(page, 120);
  await shot(page, device, "story");
  // The story turns its own pages but the last, whose button leads to the map.
  await until(page, "the map", async (now) => {
    if (now.room === room.map + device.layout.rooms) return true;
    await tap(page, device, device.layout.story);
    await waitFrames(page, 120);
    return false;
  }, 900);
}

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

/** Game frames a second over a few seconds of wall time. */
async function frameRate(page, seconds = 5) {
  const before = await state(page);
  await page.waitForTimeout(seconds * 1000);
  return ((await state(page)).frames - before.frames) / seconds;
}

/** The save of a player past the tutorial, as the driver's plays start from, with these coins and level. */
async function playerPastTheTutorial(coins, level) {
  const sections = new Map([["currency", [`stars=${coins}`]], ["stats_pemma", [`level=${level}`]]]);
  const seed = await readFile(new URL("../plays/start.inc", import.meta.url), "utf8");
  for (const [, section, key, value] of seed.matchAll(/^set (\S+) (\S+) (\S+)$/gm))
    sections.set(section, [...(sections.get(section) || []), `${key}=${value}`]);
  return [...sections].map(([section, lines]) => `[${section}]\n${lines.join("\n")}\n`).join("");
}

/** Puts a save into IndexedDB while no game runs in the page, as the game itself keeps it. */
const putSave = (page, text) => page.evaluate((ini) => new Promise((done, failed) => {
  const opening = indexedDB.open("pemma-zindle", 1);
  opening.onsuccess = () => {
    const writing = opening.result.transaction("files", "readwrite");
    writing.objectStore("files").put(new TextEncoder().encode(ini), "pmzl.ini");
    writing.oncomplete = () => done();
    writing.onabort = () => failed(writing.error);
  };
  opening.onerror = () => failed(opening.error);
}), text);

/** The coins, the level and the count of launches in the save that IndexedDB holds. */
const saved = (page) => page.evaluate(() => new Promise((done, failed) => {
  const opening = indexedDB.open("pemma-zindle", 1);
  opening.onerror = () => failed(opening.error);
  opening.onsuccess = () => {
    const reading = opening.result.transaction("files").objectStore("files").get("pmzl.ini");
    reading.onsuccess = () => {
      const text = reading.result ? new TextDecoder().decode(reading.result) : "";
      const value = (section, key) => {
        const part = text.split(/^\[/m).find((block) => block.startsWith(`${section}]`)) || "";
        const line = part.split("\n").find((row) => row.startsWith(`${key}=`));
        return line ? line.slice(key.length + 1).trim() : null;
      };
      done({
        coins: value("currency", "stars"),
        level: value("stats_pemma", "level"),
        launches: value("stats", "times_played"),
      });
    };
    reading.onerror = () => failed(reading.error);
  };
}));

for (const device of devices) {
  describe(`on a ${device.name}`, () => {
    let profile;
    before(async () => { profile = await mkdtemp(join(tmpdir(), "pemma-site-")); });
    after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));

    test("a new player goes from the home screen through the story and the map into the house, and comes back",
      async () => {
      const context = await launch(profile, device);
      const page = context.pages()[0] || await context.newPage();
      const opened = Date.now();
      await page.goto(address);
      await page.locator("#loading").waitFor({ state: "visible" });
      const firstPicture = Date.now() - opened;
      await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
      const firstTap = Date.now() - opened;
      const { home, dataAtHome } = await start(page, device, "first");
      const homeScreen = home - opened;
      // The host sends no headers: the service worker made the page isolated.
      assert.equal(await page.evaluate(() => window.crossOriginIsolated), true);

      const homeRate = await frameRate(page);
      await throughTheStory(page, device);
      await shot(page, device, "map");

      // The narrator's lines on the map, each heard out and tapped away; then the house and its journey.
      await until(page, "the house", async (now) => {
        if (now.room === room.house + device.layout.rooms) return true;
        if (now.room !== room.map + device.layout.rooms) return false;
        await tap(page, device, narrator);
        await waitFrames(page, 60);
        await tap(page, device, device.layout.house);
        await waitFrames(page, 60);
        await tap(page, device, device.layout.go);
        await waitFrames(page, 30);
        return false;
      }, 900);
      await waitFrames(page, 120);
      await shot(page, device, "house");
      const houseRate = await frameRate(page);
      // The rest comes while she plays, and the service worker keeps all of it for a visit with no network.
      const restAfterHouse = await allData(page);
      const { total, longestWait } = await data(page);
      assert.equal(await keptData(page), total);
      await appendFile(join(shots, "figures.txt"), `${device.name} ${device.viewport.width}x${device.viewport.height}` +
        ` at ${device.scale}x: first picture ${firstPicture} ms, ready for the first tap ${firstTap} ms,` +
        ` home screen ${homeScreen} ms (with the reload that` +
        ` isolates the page and the first tap) with ${dataAtHome.arrived} of ${total} later files there,` +
        ` the rest ${restAfterHouse} ms after the house came, longest wait for a file ${longestWait} ms,` +
        ` ${homeRate} frames/s at home, ${houseRate} in the house, peak page memory ${await peakPageMemory()} MiB\n`);
      const kept = await saved(page);
      assert.match(String(kept.coins), /^\d+$/);
      assert.equal(kept.level, "1");

      await context.close();

      // A child past the tutorial, whose save a reload and a visit with no network bring back whole. Until the
      // tutorial is done the game starts afresh at each launch, on every platform, so her save is put in place.
      const progress = { coins: "777", level: "4" };
      const online = await launch(profile, device);
      const page2 = online.pages()[0] || await online.newPage();
      await page2.goto(address);
      await page2.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
      await putSave(page2, await playerPastTheTutorial(progress.coins, progress.level));
      await page2.reload();
      // The first launch of the day brings the daily gift's coins: the second visit must find just as many.
      const left = await resumes(page2, "reload", "1");
      assert.ok(Number(left.coins) >= Number(progress.coins));
      await online.close();

      // A second visit with no network plays from what the service worker kept.
      const offline = await launch(profile, device);
      await offline.setOffline(true);
      const page3 = offline.pages()[0] || await offline.newPage();
      await page3.goto(address);
      const back = await resumes(page3, "offline", "2");
      assert.deepEqual([back.coins, back.level], [left.coins, left.level]);
      // All the data that comes while she plays comes from what the worker kept.
      await allData(page3);
      assert.equal((await data(page3)).arrived, total);
      await offline.close();

      // Each launch counts itself in the save, which shows that the game read hers and kept it whole.
      async function resumes(resumed, step, launches) {
        await start(resumed, device, step);
        const found = await saved(resumed);
        assert.deepEqual({ level: found.level, launches: found.launches }, { level: progress.level, launches });
        return found;
      }
    });
  });
}

describe("while the data that comes during play is held back", () => {
  const device = devices[0];
  let held;
  let release;
  let profile;
  before(async () => {
    profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
    const released = new Promise((done) => { release = done; });
    held = await serve(site, 0, (path) => (path.includes("/data/") ? released : undefined));
  });
  after(async () => {
    release();
    held.close();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  });

  /** True once the page has answered nothing for a while, as while the game waits for a file. */
  const heldUp = (page) => Promise.race([page.evaluate(() => false),
    new Promise((done) => { setTimeout(() => done(true), 5000); })]);

  test("the home screen needs none of it, and a room that needs it waits for it, then draws", async () => {
    const context = await launch(profile, device);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(`http://127.0.0.1:${held.address().port}/`);
    const { dataAtHome } = await start(page, device, "held");
    assert.equal(dataAtHome.arrived, 0);
    // The game waits for what it reads as a page that is being decoded is waited for, with the curtain closed, and
    // the page answers nothing meanwhile; let go, it goes on to the map.
    const story = throughTheStory(page, device);
    while (!(await heldUp(page))) await page.waitForTimeout(500);
    await page.waitForTimeout(2000);
    release();
    await story;
    await waitFrames(page, 120);
    await shot(page, device, "held-map");
    const { longestWait } = await data(page);
    assert.ok(longestWait >= 5000, `the game waited ${longestWait} ms for a file`);
    await context.close();
  });
});

describe("where the browser cannot run or keep the game", () => {
  const device = devices[0];
  let profile;
  before(async () => { profile = await mkdtemp(join(tmpdir(), "pemma-site-")); });
  after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));

  async function visit(prepare) {
    const context = await launch(profile, device);
    const page = context.pages()[0] || await context.newPage();
    await page.addInitScript(prepare);
    await page.goto(address);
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

  test("with no WebGL one screen says so, with a picture, and the game does not start", async () => {
    const { context, page } = await visit(() => {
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

  test("with storage refused the parent is told, and the game plays on", async () => {
    const { context, page } = await visit(() => {
      indexedDB.open = () => { throw new DOMException("refused", "SecurityError"); };
    });
    assert.deepEqual(await failure(page), { title: "Progress cannot be kept", pictured: true, playOn: true });
    await shot(page, device, "storage-refused");
    await page.locator("#failure-go-on").tap();
    await start(page, device, "unkept");
    await waitFrames(page, 60);
    await context.close();
  });

  test("with storage full the parent is told, the game plays on, and what was kept stays", async () => {
    const { context, page } = await visit(() => {});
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
