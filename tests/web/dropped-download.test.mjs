// A first visit whose network goes away while the package comes, in Chromium, Firefox and WebKit: gone for a few
// seconds, the download goes on by itself, from where it stopped where the host sends the rest; stalled with no word,
// it is tried again; gone for longer, the parent is told, with a button that tries again. Each time the game is ready
// for the first tap with the package whole.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { request as ask, createServer } from "node:http";
import { join } from "node:path";
import { describe, test } from "node:test";
import { serve } from "../../tools/serve-site.mjs";
import { chromium, engines } from "./engines.mjs";
import { devices, digest, keptPackage, minutes, readyOrTold, shot, site } from "./site.mjs";

const packagePath = "/pemma-zindle.data";
// Where the network goes away: some 3 MB into the package, as over a tablet's wireless on a trip.
const cutAt = 3_000_000;
const pause = (ms) => new Promise((done) => { setTimeout(done, ms); });

/**
 * The site's own server behind a network that the test works. The first answer of the package stops `cutAt` bytes
 * into its body: `gone` cuts it and turns every request away until `back()` (by itself after `goneMs`), `stalled`
 * holds its connection open with nothing more sent. With `ranges`, the package's answers name its version and send the
 * part asked for, as most hosts do. `sent` is what went out of the package's body; `asked` and `turnedAway` are when
 * each request for the package came, and each request while the network was gone.
 */
async function networkThatDrops({ drop, goneMs = Infinity, ranges = false }) {
  const inner = await serve(site, 0);
  const bytes = await readFile(join(site, packagePath));
  const version = `"${digest(bytes).slice(0, 16)}"`;
  const host = { sent: 0, asked: [], turnedAway: [], gone: false, cut: false };
  host.back = () => { host.gone = false; };
  const outer = createServer((request, response) => {
    if (host.gone) {
      host.turnedAway.push(Date.now());
      request.socket.destroy();
      return;
    }
    if (request.url.split("?")[0] !== packagePath) {
      const onward = ask({ port: inner.address().port, host: "127.0.0.1", path: request.url, method: request.method,
        headers: request.headers }, (answer) => {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
      });
      onward.on("error", () => request.socket.destroy());
      request.pipe(onward);
      return;
    }
    host.asked.push(Date.now());
    const wanted = /^bytes=(\d+)-$/.exec(request.headers.range || "");
    const start = ranges && wanted && request.headers["if-range"] === version ? Number(wanted[1]) : 0;
    const headers = { "Content-Type": "application/octet-stream", "Cache-Control": "no-cache",
      "Content-Length": bytes.length - start, ...(ranges ? { ETag: version, "Accept-Ranges": "bytes" } : {}) };
    if (start > 0) headers["Content-Range"] = `bytes ${start}-${bytes.length - 1}/${bytes.length}`;
    response.writeHead(start > 0 ? 206 : 200, headers);
    const body = bytes.subarray(start);
    if (host.cut) {
      host.sent += body.length;
      response.end(body);
      return;
    }
    host.cut = true;
    host.sent += cutAt;
    response.write(body.subarray(0, cutAt), () => {
      if (drop === "stalled") return;
      host.gone = true;
      request.socket.destroy();
      if (goneMs !== Infinity) setTimeout(host.back, goneMs);
    });
  });
  await new Promise((done) => outer.listen(0, "127.0.0.1", done));
  host.address = `http://127.0.0.1:${outer.address().port}/`;
  host.size = bytes.length;
  host.digest = digest(bytes);
  host.close = () => {
    for (const server of [outer, inner]) {
      server.close();
      server.closeAllConnections();
    }
  };
  return host;
}

/** Which of the parent's screens the page showed last, if any (it stays named once put away), and whether it shows. */
const parentScreen = (page) => page.evaluate(() => {
  const screen = document.getElementById("failure");
  return { kind: screen.dataset.kind ?? null, shown: !screen.classList.contains("hidden"),
    title: document.getElementById("failure-title").textContent,
    action: document.getElementById("failure-action").textContent };
});

/** Ready, and the package that the worker keeps is the one the host serves, whole. */
async function readyWithThePackage(page, host, seconds) {
  assert.equal(await readyOrTold(page, seconds), "ready", `the parent was told "${(await parentScreen(page)).title}"`);
  assert.equal(await page.evaluate(() => document.getElementById("progress").style.width), "100%");
  for (let tries = 0; (await keptPackage(page)) !== host.digest; tries++) {
    assert.ok(tries < 120, "the package kept is not the one served, or none is kept");
    await pause(500);
  }
}

const cases = [
  {
    name: "the host gone for 5 s goes on from where it stopped, with no word",
    network: { drop: "gone", goneMs: 5000, ranges: true },
    async play(page, host, device, engine) {
      await readyWithThePackage(page, host, 120);
      assert.equal((await parentScreen(page)).kind, null, "the parent was told");
      // WebKit drops the part asked for from a request that passes the service worker, which the host then answers
      // whole: the package starts over there.
      assert.equal(host.sent, host.size + (engine === "webkit" ? cutAt : 0));
    },
  },
  {
    name: "a download that stalls with no word is tried again from the start, with no word",
    network: { drop: "stalled" },
    async play(page, host) {
      await readyWithThePackage(page, host, 120);
      assert.equal((await parentScreen(page)).kind, null, "the parent was told");
      assert.equal(host.sent, host.size + cutAt);
    },
  },
  {
    name: "the host gone for long says so to the parent, whose tap tries again",
    network: { drop: "gone" },
    async play(page, host, device) {
      assert.equal(await readyOrTold(page, 120), "dropped");
      const told = await parentScreen(page);
      assert.deepEqual([told.kind, told.title, told.action],
        ["dropped", "The network went away while the game was coming", "Try again"]);
      await shot(page, device, "dropped-told");
      // The network comes back just after a try that failed, long before the next, and the parent taps.
      const [x, y] = await page.evaluate(() => {
        const box = document.getElementById("failure-action").getBoundingClientRect();
        return [box.x + box.width / 2, box.y + box.height / 2];
      });
      const tried = host.turnedAway.length;
      while (host.turnedAway.length === tried) await pause(50);
      host.back();
      const tapped = Date.now();
      await page.touchscreen.tap(x, y);
      await readyWithThePackage(page, host, 60);
      const asked = host.asked.find((at) => at >= tapped) - tapped;
      assert.ok(asked < 3000, `the package was asked for again ${asked} ms after the tap`);
      assert.equal((await parentScreen(page)).shown, false);
      await shot(page, device, "dropped-ready");
    },
  },
];

describe("a network that drops during the first download", { concurrency: true }, () => {
  for (const [engine, launchEngine] of Object.entries({ chromium, ...engines })) {
    test(`in ${engine}`, { timeout: minutes(12) }, async (t) => {
      for (const { name, network, play } of cases) {
        await t.test(name, { timeout: minutes(4) }, async (step) => {
          const device = { ...devices[0], name: `${engine}-${network.drop}-${devices[0].name}` };
          const host = await networkThatDrops(network);
          step.after(() => host.close());
          const browser = await launchEngine(device);
          step.after(() => browser.close());
          await browser.page.goto(host.address);
          await play(browser.page, host, device, engine);
        });
      }
    });
  }
});
