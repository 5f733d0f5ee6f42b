#!/usr/bin/env node
// How fast and how small the site is, in Chromium with emulated touch on the tablet's and the phone's screens, for one
// site or several side by side in one run (as a build and the one before it), their visits taken in turn so that the
// machine's load falls on each alike: node tests/web/measure.mjs SITE... [--runs N]
// Each site is visited from the site's own server and from a plain static one. For each visit: what the host sent,
// the times to the first picture, to the play button and to the home screen (with the first tap), the frames a second
// at the home screen, the game's own memory, and the memory of the page's process once all the data has come (now and
// at its peak, resident and in proportion to what it shares), beside that of an empty page with a WebGL canvas drawing
// on the same screen in the same browser.
import { mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { chromium } from "playwright-core";

const args = process.argv.slice(2);
const runsAt = args.indexOf("--runs");
const runs = runsAt >= 0 ? Number(args.splice(runsAt, 2)[1]) : 1;
const sites = args.map((folder) => resolve(folder));
if (sites.length === 0 || !(runs > 0)) {
  console.error("usage: node tests/web/measure.mjs SITE... [--runs N]");
  process.exit(2);
}
// The shared steps take a screenshot or two, which nobody needs here.
process.env.SHOTS ||= await mkdtemp(join(tmpdir(), "pemma-measure-"));
const { countingHost, devices, minutes, start, state } = await import("./site.mjs");

const chromiumArgs = ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];

/** The processes of the browser started with this profile: its first process and all below it. */
async function family(profile) {
  const parents = new Map();
  let root = null;
  for (const entry of await readdir("/proc")) {
    const id = Number(entry);
    const stat = await readFile(`/proc/${entry}/stat`, "utf8").catch(() => "");
    const parent = /\) \S+ (\d+)/.exec(stat);
    if (parent) parents.set(id, Number(parent[1]));
    const command = await readFile(`/proc/${entry}/cmdline`, "utf8").catch(() => "");
    if (command.includes(`--user-data-dir=${profile}`) && !command.includes("--type=")) root = id;
  }
  const found = new Set(root === null ? [] : [root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [id, parent] of parents) {
      if (found.has(parent) && !found.has(id)) {
        found.add(id);
        grew = true;
      }
    }
  }
  return found;
}

/** The memory of the browser's page process that holds the most, in MiB: resident now, at its peak, and its share. */
async function pageMemory(profile) {
  let largest = { resident: 0, peak: 0, proportional: 0 };
  for (const id of await family(profile)) {
    const command = await readFile(`/proc/${id}/cmdline`, "utf8").catch(() => "");
    if (!command.includes("--type=renderer")) continue;
    const status = await readFile(`/proc/${id}/status`, "utf8").catch(() => "");
    const rollup = await readFile(`/proc/${id}/smaps_rollup`, "utf8").catch(() => "");
    const read = (text, name) => Math.round(Number(new RegExp(`${name}:\\s+(\\d+) kB`).exec(text)?.[1] || 0) / 1024);
    const now = { resident: read(status, "VmRSS"), peak: read(status, "VmHWM"), proportional: read(rollup, "Pss") };
    if (now.resident > largest.resident) largest = now;
  }
  return largest;
}

const launch = (profile, device) => chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: chromiumArgs,
  viewport: device.viewport, deviceScaleFactor: device.scale, isMobile: true, hasTouch: true,
});

/** An empty page whose WebGL canvas fills the screen at its full density, cleared at every frame as the game's is. */
const emptyPage = `<!doctype html><body style="margin:0"><canvas style="width:100vw;height:100vh;display:block"></canvas>
<script>
const canvas = document.querySelector("canvas");
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
const gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
(function frame(time) {
  gl.clearColor(0.5 + 0.5 * Math.sin(time / 500), 0.6, 0.8, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(frame);
})(0);
</script>`;

async function emptyVisit(device) {
  const profile = await mkdtemp(join(tmpdir(), "pemma-measure-profile-"));
  const context = await launch(profile, device);
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.setContent(emptyPage);
    await page.waitForTimeout(10000);
    return await pageMemory(profile);
  } finally {
    await context.close();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  }
}

async function visit(folder, device, kind) {
  // What the host sends, counted as it answers: the page's own requests, its service worker's and the game's.
  const host = await countingHost(kind, folder);
  const profile = await mkdtemp(join(tmpdir(), "pemma-measure-profile-"));
  const context = await launch(profile, device);
  // A visit that has not ended within its time fails, and its browser is closed all the same.
  let timer;
  const late = new Promise((_, failed) => {
    timer = setTimeout(() => failed(new Error(`a visit on the ${device.name} took over 15 minutes`)), minutes(15));
  });
  try {
    return await Promise.race([late, measured()]);
  } finally {
    clearTimeout(timer);
    await context.close();
    await host.close();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  }

  async function measured() {
    const page = context.pages()[0] || await context.newPage();
    const opened = Date.now();
    await page.goto(host.address);
    await page.locator("#loading").waitFor({ state: "visible" });
    const firstPicture = Date.now() - opened;
    await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
    const firstTap = Date.now() - opened;
    const { home } = await start(page, device, "measured");
    const before = await state(page);
    await page.waitForTimeout(5000);
    const rate = ((await state(page)).frames - before.frames) / 5;
    // The rest of the data comes while she plays; the download counts all of it.
    await page.waitForFunction(() => window.Module._pemma_data_total() > 0 &&
      window.Module._pemma_data_arrived() === window.Module._pemma_data_total(), null, { timeout: 240_000 });
    // What is kept of it, and the garbage of its coming, settle.
    await page.waitForTimeout(5000);
    const game = await page.evaluate(() => Math.round(window.Module.HEAP8.length / 1048576));
    const memory = await pageMemory(profile);
    return { download: host.bytes(), firstPicture, firstTap, home: home - opened, rate, game, memory };
  }
}

const mib = ({ resident, peak, proportional }) => `${resident} MiB resident (peak ${peak}), ${proportional} MiB PSS`;

for (let run = 1; run <= runs; ++run) {
  for (const device of devices) {
    const screen = `${device.viewport.width}x${device.viewport.height} at ${device.scale}x`;
    console.log(`an empty WebGL page ${device.name} ${screen}: ${mib(await emptyVisit(device))}`);
    for (const kind of ["ours", "plain"]) {
      for (const folder of sites) {
        const seen = await visit(folder, device, kind);
        console.log(`${folder} ${device.name} ${screen} from the ${kind} server:` +
          ` download ${(seen.download / 1e6).toFixed(2)} MB, first picture ${seen.firstPicture} ms,` +
          ` ready for the first tap ${seen.firstTap} ms, home screen ${seen.home} ms,` +
          ` ${seen.rate} frames/s at home, the game's memory ${seen.game} MiB, the page ${mib(seen.memory)}`);
      }
    }
  }
}
