#!/usr/bin/env node
// How fast and how small the site is, in Chromium with emulated touch on the tablet's and the phone's screens, for one
// site or several side by side in one run (as a build and the one before it), their visits taken in turn so that the
// machine's load falls on each alike: node tests/web/measure.mjs SITE... [--runs N]
// For each visit: what came over the network, the times to the first picture, to the play button and to the home
// screen (with the first tap), the frames a second at the home screen, and the peak memory of the page's processes.
import { mkdtemp, readdir, readFile, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { serve } from "../../tools/serve-site.mjs";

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
const { devices, launch, minutes, start, state } = await import("./site.mjs");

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

/** The most memory that any page process of this browser has held, in MiB. */
async function peakPageMemory(profile) {
  let peak = 0;
  for (const id of await family(profile)) {
    const command = await readFile(`/proc/${id}/cmdline`, "utf8").catch(() => "");
    if (!command.includes("--type=renderer")) continue;
    const held = /VmHWM:\s+(\d+) kB/.exec(await readFile(`/proc/${id}/status`, "utf8").catch(() => ""));
    if (held) peak = Math.max(peak, Number(held[1]) / 1024);
  }
  return Math.round(peak);
}

async function visit(folder, device) {
  // What the host sends, counted as it is asked for: the page's own requests, its service worker's and the game's.
  let bytes = 0;
  const server = await serve(folder, 0, async (path) => {
    const file = await stat(join(folder, path.endsWith("/") ? `${path}index.html` : path)).catch(() => null);
    if (file?.isFile()) bytes += file.size;
  });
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
    server.close();
    server.closeAllConnections();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  }

  async function measured() {
    const page = context.pages()[0] || await context.newPage();
    const opened = Date.now();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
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
    const memory = await peakPageMemory(profile);
    return { download: bytes, firstPicture, firstTap, home: home - opened, rate, memory };
  }
}

for (let run = 1; run <= runs; ++run) {
  for (const device of devices) {
    for (const folder of sites) {
      const seen = await visit(folder, device);
      console.log(`${folder} ${device.name} ${device.viewport.width}x${device.viewport.height} at ${device.scale}x:` +
        ` download ${(seen.download / 1e6).toFixed(1)} MB, first picture ${seen.firstPicture} ms,` +
        ` ready for the first tap ${seen.firstTap} ms, home screen ${seen.home} ms,` +
        ` ${seen.rate} frames/s at home, peak page memory ${seen.memory} MiB`);
    }
  }
}
