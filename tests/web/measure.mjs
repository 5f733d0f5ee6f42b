#!/usr/bin/env node
// How fast and how small the site is, in Chromium with emulated touch, in Firefox ESR and in WebKit, on the tablet's and
// the phone's screens, for one site or several side by side in one run (as a build and the one before it), their visits
// taken in turn so that the machine's load falls on each alike:
// node tests/web/measure.mjs SITE... [--runs N] [--engines chromium,firefox,webkit]
// Each site is visited from the site's own server and from a plain static one. For each visit: what the host sent,
// the times to the first picture, to the play button and to the home screen (with the first tap), the frames a second
// at the home screen, the game's own memory, and the memory of the page's process once all the data has come (now and
// at its peak, resident and in proportion to what it shares), beside that of an empty page with a WebGL canvas drawing
// on the same screen in the same browser. The page's process is, of the processes that the browser started for pages
// (Chromium's renderers, Firefox's content processes, WebKit's web processes), the one that holds the most.
import { mkdtemp, rm } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { chromium } from "playwright-core";
import { engines } from "./engines.mjs";
import { chromiumRoot, pageMemory } from "./processes.mjs";

const args = process.argv.slice(2);
const option = (name, otherwise) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : otherwise;
};
const runs = Number(option("--runs", "1"));
const browsers = option("--engines", "chromium,firefox,webkit").split(",");
const sites = args.map((folder) => resolve(folder));
if (sites.length === 0 || !(runs > 0) || !browsers.every((name) => name === "chromium" || name in engines)) {
  console.error("usage: node tests/web/measure.mjs SITE... [--runs N] [--engines chromium,firefox,webkit]");
  process.exit(2);
}
// The shared steps take a screenshot or two, which nobody needs here.
process.env.SHOTS ||= await mkdtemp(join(tmpdir(), "pemma-measure-"));
const { countingHost, devices, minutes, start, state } = await import("./site.mjs");

const chromiumArgs = ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];

/** Chromium with emulated touch on a fresh profile; its first process is the one that names the profile. */
async function launchChromium(device) {
  const profile = await mkdtemp(join(tmpdir(), "pemma-measure-profile-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: chromiumArgs,
    viewport: device.viewport, deviceScaleFactor: device.scale, isMobile: true, hasTouch: true,
  });
  return {
    engine: "chromium",
    page: context.pages()[0] || await context.newPage(),
    root: () => chromiumRoot(profile),
    close: async () => {
      await context.close().catch(() => {});
      await rm(profile, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

async function launch(engine, device) {
  if (engine === "chromium") return launchChromium(device);
  const browser = await engines[engine](device);
  return { ...browser, root: async () => browser.root };
}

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

/** A browser for one visit, ended with its time limit or its visit, whatever the visit found. */
async function during(engine, device, what, visit) {
  const browser = await launch(engine, device);
  let timer;
  const late = new Promise((_, failed) => {
    timer = setTimeout(() => failed(new Error(`${what} in ${engine} on the ${device.name} took over 15 minutes`)),
      minutes(15));
  });
  try {
    return await Promise.race([late, visit(browser)]);
  } finally {
    clearTimeout(timer);
    await browser.close();
  }
}

async function emptyVisit(engine, device) {
  // Served from this machine as a site is, so that every engine loads it alike.
  const server = createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end(emptyPage);
  });
  await new Promise((done) => { server.listen(0, "127.0.0.1", done); });
  try {
    return await during(engine, device, "the empty page", async (browser) => {
      await browser.page.goto(`http://127.0.0.1:${server.address().port}/`);
      await browser.page.waitForTimeout(10000);
      return pageMemory(browser.engine, await browser.root());
    });
  } finally {
    server.close();
    server.closeAllConnections();
  }
}

async function visit(folder, engine, device, kind) {
  // What the host sends, counted as it answers: the page's own requests, its service worker's and the game's.
  const host = await countingHost(kind, folder);
  try {
    return await during(engine, device, "a visit", async (browser) => {
      const { page } = browser;
      const opened = Date.now();
      await page.goto(host.address);
      await page.waitForFunction(() => {
        const loading = document.getElementById("loading");
        return !!loading && loading.getClientRects().length > 0 && getComputedStyle(loading).visibility !== "hidden";
      }, null, { timeout: 60_000 });
      const firstPicture = Date.now() - opened;
      await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
      const firstTap = Date.now() - opened;
      const { home } = await start(page, device, `measured-${engine}`);
      const before = await state(page);
      await page.waitForTimeout(5000);
      const rate = ((await state(page)).frames - before.frames) / 5;
      // The rest of the data comes while she plays; the download counts all of it.
      await page.waitForFunction(() => window.Module._pemma_data_total() > 0 &&
        window.Module._pemma_data_arrived() === window.Module._pemma_data_total(), null, { timeout: 240_000 });
      // What is kept of it, and the garbage of its coming, settle.
      await page.waitForTimeout(5000);
      const game = await page.evaluate(() => Math.round(window.Module.HEAP8.length / 1048576));
      const memory = await pageMemory(browser.engine, await browser.root());
      return { download: await host.bytes(), firstPicture, firstTap, home: home - opened, rate, game, memory };
    });
  } finally {
    await host.close();
  }
}

const mib = ({ resident, peak, proportional }) => `${resident} MiB resident (peak ${peak}), ${proportional} MiB PSS`;

for (let run = 1; run <= runs; ++run) {
  for (const device of devices) {
    const screen = `${device.viewport.width}x${device.viewport.height} at ${device.scale}x`;
    for (const engine of browsers) {
      console.log(`${engine}, an empty WebGL page, ${device.name} ${screen}: ${mib(await emptyVisit(engine, device))}`);
      for (const kind of ["ours", "plain"]) {
        for (const folder of sites) {
          const seen = await visit(folder, engine, device, kind);
          console.log(`${engine}, ${folder}, ${device.name} ${screen} from the ${kind} server:` +
            ` download ${(seen.download / 1e6).toFixed(2)} MB, first picture ${seen.firstPicture} ms,` +
            ` ready for the first tap ${seen.firstTap} ms, home screen ${seen.home} ms,` +
            ` ${seen.rate} frames/s at home, the game's memory ${seen.game} MiB, the page ${mib(seen.memory)}`);
        }
      }
    }
  }
}
