// What the site's tests share: the site served as a plain host serves it, Chromium with emulated touch on a tablet
// and a phone, fingers on the design screen, the game watched by its room, its frames and the data it has had, and
// its save in IndexedDB.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdir, mkdtemp, readdir, readFile, rm, stat, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, relative, resolve } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve-site.mjs";

export const site = resolve(process.env.SITE || "build/web/site");
export const shots = resolve(process.env.SHOTS || "build/web/shots");
const browser = process.env.CHROMIUM || "/usr/bin/chromium";
const fakeTime = process.env.FAKETIME_LIBRARY || "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
// Software GL, as on a machine with no graphics card; a real tablet draws far faster.
const chromiumArgs = ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];

// Points of the design screen that the play taps, as the driver's plays tap them. A 4:3 room's number is its 16:9
// twin's plus 29.
const layouts = {
  wide: { width: 1920, rooms: 0, play: [960, 945], story: [1777, 957], house: [516, 640], go: [1140, 789] },
  narrow: { width: 1440, rooms: 29, play: [720, 828], story: [1297, 957], house: [276, 640], go: [900, 789] },
};
/** A test's time limit, after which it fails and its browser is closed. */
export const minutes = (count) => count * 60_000;

export const room = { home: 3, story: 6, map: 7, house: 10, bedroom: 17, wardrobe: 18 };
export const narrator = [20, 600];

export const devices = [
  { name: "tablet", viewport: { width: 1024, height: 768 }, scale: 2, layout: layouts.narrow },
  { name: "phone", viewport: { width: 844, height: 390 }, scale: 3, layout: layouts.wide },
];

/**
 * Serves the site on a free port of this machine, with no headers but each file's type; `hold` may keep a file back
 * until the promise it gives for that file's path settles. `offline` takes the host off the network for good: every
 * later request is refused, as with no network at all, whatever the browser.
 */
export async function openSite(hold) {
  const server = await serve(site, 0, hold);
  await mkdir(shots, { recursive: true });
  const offline = () => {
    server.close();
    server.closeAllConnections();
  };
  return { address: `http://127.0.0.1:${server.address().port}/`, close: offline, offline };
}

/** Every file of a site, as a path from its root, with its size. */
export async function siteFiles(folder = site) {
  const found = new Map();
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const path = `/${relative(folder, join(entry.parentPath ?? entry.path, entry.name))}`;
    found.set(path, (await stat(join(folder, path))).size);
  }
  return found;
}

const python = process.env.PYTHON || "/usr/bin/python3";

/** Python's static server on a port of this machine (0: a free one); `answered` hears each request's path and status. */
async function plainServer(folder, answered, port = 0) {
  const server = spawn(python, ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, String(port)],
    { stdio: ["ignore", "pipe", "pipe"] });
  const ended = new Promise((done) => server.once("exit", done));
  let said = "";
  server.stderr.on("data", (chunk) => {
    const lines = (said + chunk).split("\n");
    said = lines.pop();
    for (const line of lines) {
      const request = /"GET (\S+) HTTP\/[\d.]+" (\d+) /.exec(line);
      if (request) answered(decodeURIComponent(request[1].split("?")[0]), Number(request[2]));
    }
  });
  const serving = await new Promise((done, failed) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const serving = / port (\d+) /.exec(text);
      if (serving) done(Number(serving[1]));
    });
    ended.then((code) => failed(new Error(`the plain server ended (${code}) before it served`)));
  });
  return { address: `http://127.0.0.1:${serving}/`, close: () => { server.kill("SIGKILL"); return ended; } };
}

/**
 * A host of a site for one visit, which counts, for each file, the answers that carried its body: `ours` is the site's
 * own server, which tells the browser to check every file again and answers each check whole, as some hosts do;
 * `plain` is Python's static server, which answers a check "not modified", as most do. `sent` maps each path to its
 * count, and `bytes` is what they came to, at each file's size as it is now. It listens on `port` (0: a free one), and
 * our server may `hold` a file's answer back as `serve` does.
 */
export async function countingHost(kind, folder = site, { port = 0, hold = () => undefined } = {}) {
  const sent = new Map();
  const count = (path) => {
    const file = path.endsWith("/") ? `${path}index.html` : path;
    sent.set(file, (sent.get(file) || 0) + 1);
  };
  const bytes = async () => {
    const files = await siteFiles(folder);
    return [...sent].reduce((sum, [path, times]) => sum + times * (files.get(path) || 0), 0);
  };
  if (kind === "plain") {
    const server = await plainServer(folder, (path, status) => { if (status === 200) count(path); }, port);
    return { ...server, sent, bytes };
  }
  const server = await serve(folder, port, async (path) => {
    await hold(path);
    count(path);
  });
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    sent,
    bytes,
    close: async () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

/** The SHA-256 digest of `bytes`, in hex. */
export const digest = (bytes) => createHash("sha256").update(bytes).digest("hex");

/**
 * The digest of the package that the service worker keeps, in the cache `name` (the site's, of whichever version, by
 * default), or null while it keeps none.
 */
export const keptPackage = (page, name) => page.evaluate(async (wanted) => {
  const names = await caches.keys();
  const cacheName = wanted ?? names.find((each) => each.startsWith("pemma-zindle-"));
  if (!cacheName || !names.includes(cacheName)) return null;
  const response = await (await caches.open(cacheName)).match("pemma-zindle.data");
  if (!response) return null;
  const bytes = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return [...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}, name);

/** The paths of the files that the service worker keeps in the cache `name` (the site's, of whichever version). */
export const keptFiles = (page, name) => page.evaluate(async (wanted) => {
  const names = await caches.keys();
  const cacheName = wanted ?? names.find((each) => each.startsWith("pemma-zindle-"));
  if (!cacheName || !names.includes(cacheName)) return [];
  const requests = await (await caches.open(cacheName)).keys();
  return requests.map((request) => {
    const path = new URL(request.url).pathname;
    return path.endsWith("/") ? `${path}index.html` : path;
  });
}, name);

/**
 * Makes the site in `folder` the next version of itself, as its build would: the file at `path` gets these bytes, and
 * the service worker lists them under a version of its own. The new version's name.
 */
export async function nextVersion(folder, path, bytes) {
  await writeFile(join(folder, path), bytes);
  const workerFile = join(folder, "service-worker.js");
  const worker = await readFile(workerFile, "utf8");
  const [, version] = /const version = "([^"]+)"/.exec(worker);
  const next = `${version}-next`;
  const name = path.slice(1).replace(/[.*+?^$()|[\]\\]/g, "\\$&");
  const listed = new RegExp(`^(\\s*"${name}": )"[0-9a-f]+"`, "m");
  await writeFile(workerFile, worker.replace(`const version = "${version}"`, `const version = "${next}"`)
    .replace(listed, `$1"${digest(bytes).slice(0, 16)}"`));
  return next;
}

/** The site served, and a fresh browser profile, for the tests of one file: ready once its tests run. */
export function siteAndProfile(hold) {
  const shared = {};
  before(async () => {
    shared.site = await openSite(hold);
    shared.profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
  });
  after(async () => {
    shared.site.close();
    await rm(shared.profile, { recursive: true, force: true, maxRetries: 5 });
  });
  return shared;
}

/**
 * Chromium on this profile, as on the device. With `clock` (a date and time such as "2026-12-30 12:00:00") its calendar
 * clock shows that time as it starts, in UTC, which is its time zone then, and runs on from there: every one of its
 * processes is set off by the same span, so they agree.
 */
export function launch(profile, device, { clock } = {}) {
  const env = { ...process.env };
  if (clock) {
    const ahead = Math.round((Date.parse(`${clock.replace(" ", "T")}Z`) - Date.now()) / 1000);
    // Chromium's own timers go astray unless its steady clock is set off as well.
    Object.assign(env, { LD_PRELOAD: fakeTime, FAKETIME: `${ahead >= 0 ? "+" : ""}${ahead}`, TZ: "UTC" });
  }
  return chromium.launchPersistentContext(profile, {
    executablePath: browser, headless: true, args: chromiumArgs, env,
    viewport: device.viewport, deviceScaleFactor: device.scale, isMobile: true, hasTouch: true,
  });
}

/**
 * Chromium on this profile for the length of test `t`, and its first page: it is closed as the test ends, whatever
 * the test found, or the run would wait on it for ever.
 */
export async function browserFor(t, profile, device, options) {
  const context = await launch(profile, device, options);
  t.after(() => context.close().catch(() => {}));
  return { context, page: context.pages()[0] || await context.newPage() };
}

/** The dialog that the game shows (-1 none): the daily gift's is 23. */
export const dialog = (page) => page.evaluate(() => window.Module._pemma_dialog());
const dailyGift = 23;

export const state = (page) => page.evaluate(() => window.Module && window.Module._pemma_room
  ? { room: window.Module._pemma_room(), frames: window.Module._pemma_frames() } : { room: -1, frames: 0 });

/**
 * How much of the data that comes while she plays has arrived, how many files the game waits for now, and the longest
 * that it waited for one.
 */
export const data = (page) => page.evaluate(() => ({
  arrived: window.Module._pemma_data_arrived(),
  missing: window.Module._pemma_data_missing(),
  awaited: window.Module._pemma_data_awaited(),
  total: window.Module._pemma_data_total(),
  longestWait: Math.round(window.Module._pemma_data_longest_wait_ms()),
}));

/** Waits until all the data has arrived; the time it took. */
export async function allData(page) {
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
export const keptData = (page) => page.evaluate(async () => {
  const names = await caches.keys();
  const cache = await caches.open(names.find((name) => name.startsWith("pemma-zindle-")));
  return (await cache.keys()).filter((request) => new URL(request.url).pathname.includes("/data/")).length;
});

export async function until(page, what, check, seconds = 240) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const now = await state(page);
    if (await check(now)) return now;
    if (Date.now() >= end) {
      const shown = await dialog(page).catch(() => "unknown");
      const name = what.replace(/[^a-z0-9]+/gi, "-");
      await page.screenshot({ path: join(shots, `failed-${name}-${Date.now()}.png`) }).catch(() => {});
      assert.fail(`${what} did not come within ${seconds} s; the game is in room ${now.room}, with dialog ${shown}`);
    }
    await page.waitForTimeout(100);
  }
}

export const untilRoom = (page, device, name) =>
  until(page, `room ${name}`, (now) => now.room === room[name] + device.layout.rooms);

/**
 * Taps what leads into a room until that room comes, as a child taps a door again when nothing happens: she or the cat
 * may walk in front of it and take the tap. A tap comes again only when the last has had time to close the curtain and
 * no dialog is up.
 */
export async function tapInto(page, device, point, name) {
  const wanted = room[name] + device.layout.rooms;
  let tappedAt = -Infinity;
  await until(page, `room ${name}`, async (now) => {
    if (now.room === wanted) return true;
    if (now.frames < tappedAt + 300 || (await dialog(page)) !== -1) return false;
    await tap(page, device, point);
    tappedAt = now.frames;
    return false;
  });
}

export async function waitFrames(page, count) {
  const { frames } = await state(page);
  await until(page, `${count} frames`, (now) => now.frames >= frames + count);
}

/**
 * Where a point of the design screen lies on the page, through the letterbox of the window, whose size is read from the
 * page: in full screen some browsers give it the whole of theirs.
 */
export async function onPage(page, device, [x, y]) {
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  const scale = Math.min(width / device.layout.width, height / 1080);
  return [(width - device.layout.width * scale) / 2 + x * scale, (height - 1080 * scale) / 2 + y * scale];
}

/** A finger on a point of the design screen. */
export async function tap(page, device, point) {
  const [x, y] = await onPage(page, device, point);
  await page.touchscreen.tap(x, y);
}

export async function shot(page, device, step) {
  await page.screenshot({ path: join(shots, `${device.name}-${step}.png`) });
}

/** Waits until the game is ready for the first tap or the parent's screen shows: "ready", or which screen it is. */
export async function readyOrTold(page, seconds = 60) {
  await page.waitForFunction(() => window.pemmaReady === true ||
    !document.getElementById("failure").classList.contains("hidden"), null, { timeout: seconds * 1000 });
  return page.evaluate(() => (window.pemmaReady === true ? "ready" : document.getElementById("failure").dataset.kind));
}

/** The parent's screen says `title` on the page, and her tap on the button below it plays on. */
export async function toldAndPlayedOn(page, device, step, title) {
  await page.waitForFunction(() => !document.getElementById("failure").classList.contains("hidden"), null,
    { timeout: 60_000 });
  await shot(page, device, `${step}-told`);
  const [said, x, y, goesOn] = await page.evaluate(() => {
    const button = document.getElementById("failure-go-on");
    const box = button.getBoundingClientRect();
    return [document.getElementById("failure-title").textContent, box.x + box.width / 2, box.y + box.height / 2,
      !button.classList.contains("hidden")];
  });
  assert.equal(said, title);
  assert.ok(goesOn, "the game cannot be played on");
  await page.touchscreen.tap(x, y);
  await page.waitForFunction(() => document.getElementById("failure").classList.contains("hidden"));
}

/**
 * The page up to the first tap, which starts the game and its sound, and on to the home screen past the day's gift; the
 * time it came, how much of the data that comes while she plays had arrived by then, and whether the gift came.
 */
export async function start(page, device, step) {
  await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
  await shot(page, device, `${step}-tap`);
  const failure = await page.locator("#failure").isVisible();
  assert.equal(failure, false, "the page shows a failure");
  await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
  await untilRoom(page, device, "home");
  const home = Date.now();
  const dataAtHome = await data(page);
  // The first launch of the day shows the daily gift's panel, which the back key puts away; on a later one the key
  // would ask whether to leave the game. Which launch this is, the clock says, and it may turn a day between two.
  await waitFrames(page, 150);
  const gift = (await dialog(page)) === dailyGift;
  if (gift) {
    await shot(page, device, `${step}-gift`);
    await page.keyboard.press("Backspace");
    await waitFrames(page, 60);
  }
  await shot(page, device, `${step}-home`);
  assert.equal(await dialog(page), -1, "a dialog stands over the home screen");
  return { home, dataAtHome, gift };
}

/** From the home screen through the story to the map, as a player taps her way there. */
export async function throughTheStory(page, device, { shots = false } = {}) {
  await tap(page, device, device.layout.play);
  await untilRoom(page, device, "story");
  await waitFrames(page, 120);
  if (shots) await shot(page, device, "story");
  // The story turns its own pages but the last, whose button leads to the map.
  await until(page, "the map", async (now) => {
    if (now.room === room.map + device.layout.rooms) return true;
    await tap(page, device, device.layout.story);
    await waitFrames(page, 120);
    return false;
  }, 900);
}

/** From the home screen through the story and the map into the house. */
export async function intoTheHouse(page, device, { shots = false } = {}) {
  await throughTheStory(page, device, { shots });
  if (shots) await shot(page, device, "map");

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
}

/**
 * The save of a player past the tutorial, as the driver's plays start from, with these coins and level. She last
 * played the day before `today` (the weekday, 0 Sunday, of the browser's clock), so that today's gift is due.
 */
export async function playerPastTheTutorial(coins, level, today = new Date().getDay()) {
  const sections = new Map([["currency", [`stars=${coins}`]], ["stats_pemma", [`level=${level}`]]]);
  const seed = await readFile(new URL("../plays/start.inc", import.meta.url), "utf8");
  for (const [, section, key, value] of seed.matchAll(/^set (\S+) (\S+) (\S+)$/gm)) {
    const line = `${key}=${key === "time_weekday_utc" ? (today + 6) % 7 : value}`;
    sections.set(section, [...(sections.get(section) || []), line]);
  }
  return [...sections].map(([section, lines]) => `[${section}]\n${lines.join("\n")}\n`).join("");
}

/**
 * The coins of a save after a launch that found `coins` in it: the day's gift paid on top if it came, 100 for each day
 * of her run of days up to the fourth.
 */
export const coinsAfter = (coins, { gift, days }) => String(Number(coins) + (gift ? 100 * Number(days) : 0));

/** Puts a save into IndexedDB while no game runs in the page, as the game itself keeps it. */
export const putSave = (page, text) => page.evaluate((ini) => new Promise((done, failed) => {
  const opening = indexedDB.open("pemma-zindle", 1);
  opening.onsuccess = () => {
    const writing = opening.result.transaction("files", "readwrite");
    writing.objectStore("files").put(new TextEncoder().encode(ini), "pmzl.ini");
    writing.oncomplete = () => done();
    writing.onabort = () => failed(writing.error);
  };
  opening.onerror = () => failed(opening.error);
}), text);

/** The coins, the level, the count of launches and of days played in a row in the save that IndexedDB holds. */
export const saved = (page) => page.evaluate(() => new Promise((done, failed) => {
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
        days: value("stats", "consecutive"),
      });
    };
    reading.onerror = () => failed(reading.error);
  };
}));
