// A first visit that ended before the data that comes during play had come, then a visit with no network: a room
// whose files cannot come says so to the parent, and she is back where she was, on the same page of the story, the
// curtain open.
import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { devices, launch, openSite, room, shot, start, state, tap, untilRoom, waitFrames } from "./site.mjs";

// The host never answers for a file of the later data on the first visit, and is gone on the second: the page, the
// game and the first data come from what the service worker kept, and every later file fails at once, as with no
// network (the browser's offline switch leaves the service worker's own fetches alone).
let site;
let profile;
before(async () => {
  site = await openSite((path) => (path.includes("/data/") ? new Promise(() => {}) : undefined));
  profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
});
after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));

describe("offline after a first visit that ended early", () => {
  const device = devices[0];

  /**
   * The story's pages turned to its last, whose button leads to the map, until the parent's screen shows; how many
   * taps that took.
   */
  async function toTheMap(page) {
    const screen = page.locator("#failure");
    let taps = 0;
    for (; !(await screen.isVisible()); ++taps) {
      assert.ok(taps < 40, "no screen came for the map");
      assert.notEqual((await state(page)).room, room.map + device.layout.rooms, "the map came with no network");
      await tap(page, device, device.layout.story);
      await waitFrames(page, 120);
    }
    return taps;
  }

  test("the map, whose files never came, needs the network once, and she goes back to the page she left", async (t) => {
    const first = await launch(profile, device);
    t.after(() => first.close().catch(() => {}));
    const page = first.pages()[0] || await first.newPage();
    await page.goto(site.address);
    await start(page, device, "unfinished");
    await first.close();
    site.close();

    const offline = await launch(profile, device);
    // Closed whatever the test found, so that a failure leaves no browser behind to hold the run open.
    t.after(() => offline.close().catch(() => {}));
    await offline.setOffline(true);
    const again = offline.pages()[0] || await offline.newPage();
    await again.goto(site.address);
    // Until the tutorial is done the game starts afresh at each launch, with the day's gift.
    await start(again, device, "offline-unfinished");
    await tap(again, device, device.layout.play);
    await untilRoom(again, device, "story");
    await toTheMap(again);
    assert.equal(await again.locator("#failure").getAttribute("data-kind"), "network");
    await shot(again, device, "needs-network");
    await again.locator("#failure-go-on").tap();
    // Back in the story, which goes on drawing and answering: the curtain is open.
    await untilRoom(again, device, "story");
    const { frames } = await state(again);
    await waitFrames(again, 60);
    assert.ok((await state(again)).frames > frames);
    assert.equal(await again.evaluate(() => window.Module._pemma_curtain_closed()), 0);
    await shot(again, device, "back-in-the-story");
    // On the last page, which leads to the map at her tap alone: left a while, the story stays there.
    await waitFrames(again, 600);
    assert.equal(await again.locator("#failure").isVisible(), false, "the story went for the map by itself");
    // Tried again, it says so again at her first tap, rather than closing the curtain for good.
    assert.equal(await toTheMap(again), 1, "she was not back on the story's last page");
    await offline.close();
  });
});
