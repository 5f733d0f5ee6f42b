// The site played in Firefox and in WebKit, side by side, as on a tablet's screen: the first tap and the sound it
// starts, the home screen, the story and the map; a save that reloads keep; then, with the host gone from the network,
// a visit that plays from what the service worker kept into the house. Screenshots of each step go to SHOTS.
import assert from "node:assert/strict";
import { appendFile } from "node:fs/promises";
import { join } from "node:path";
import { describe, test } from "node:test";
import { engines } from "./engines.mjs";
import {
  allData, coinsAfter, data, devices, intoTheHouse, keptData, minutes, openSite, playerPastTheTutorial, putSave, saved,
  shot, shots, start, state, throughTheStory, waitFrames,
} from "./site.mjs";

async function untilReady(page, load) {
  await load();
  await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
}

async function frameRate(page, seconds = 5) {
  const before = await state(page);
  await page.waitForTimeout(seconds * 1000);
  return ((await state(page)).frames - before.frames) / seconds;
}

describe("in the other engines", { concurrency: true }, () => {
  for (const engine of Object.keys(engines)) {
    test(`${engine} plays the first visit, keeps a save, and plays a visit with no network into the house`,
      { timeout: minutes(40) }, async (t) => {
      const device = { ...devices[0], name: `${engine}-${devices[0].name}` };
      const site = await openSite();
      t.after(() => site.close());
      // Ended as the test ends, whatever it found: a browser left open would hold the run open for ever.
      const browser = await engines[engine](device);
      t.after(() => browser.close());
      const { page } = browser;
      const opened = Date.now();
      await untilReady(page, () => page.goto(site.address));
      const firstTap = Date.now() - opened;
      const { home } = await start(page, device, "first");
      const homeScreen = home - opened;
      assert.equal(await page.evaluate(() => window.Module.SDL2?.audioContext?.state), "running",
        "the game's sound does not run after the first tap");
      const homeRate = await frameRate(page);
      await throughTheStory(page, device, { shots: true });
      await waitFrames(page, 60);
      await shot(page, device, "map");
      const mapRate = await frameRate(page);

      // A child past the tutorial, whose save two reloads bring back, each launch counted in it. It is put in place
      // while no game runs in the page, which would store its own at its next frame.
      await untilReady(page, () => page.reload());
      await putSave(page, await playerPastTheTutorial("777", "4"));
      await page.reload();
      await start(page, device, "reload");
      const first = await saved(page);
      assert.deepEqual([first.level, first.launches], ["4", "1"]);
      await waitFrames(page, 30);
      await page.reload();
      const { gift } = await start(page, device, "reload-again");
      const again = await saved(page);
      assert.deepEqual([again.coins, again.level, again.launches],
        [coinsAfter(first.coins, { ...again, gift }), "4", "2"]);

      // All the data comes while she plays, and the service worker keeps it.
      const restOfTheData = await allData(page);
      const { total } = await data(page);
      assert.equal(await keptData(page), total);
      await appendFile(join(shots, "figures.txt"), `${device.name} ${device.viewport.width}x${device.viewport.height}:` +
        ` ready for the first tap ${firstTap} ms, home screen ${homeScreen} ms, the rest of the data` +
        ` ${restOfTheData} ms after the second reload, ${homeRate} frames/s at home, ${mapRate} on the map\n`);

      // A new player again, and the host gone: the page, the game and all of its data come from what the service
      // worker kept, through the story and the map into the house.
      await untilReady(page, () => page.reload());
      await page.evaluate(() => new Promise((done, failed) => {
        const opening = indexedDB.open("pemma-zindle", 1);
        opening.onsuccess = () => {
          const removing = opening.result.transaction("files", "readwrite");
          removing.objectStore("files").delete("pmzl.ini");
          removing.oncomplete = () => done();
          removing.onabort = () => failed(removing.error);
        };
        opening.onerror = () => failed(opening.error);
      }));
      site.offline();
      await page.reload();
      await start(page, device, "offline");
      await intoTheHouse(page, device);
      await waitFrames(page, 120);
      await shot(page, device, "offline-house");
      assert.equal((await data(page)).missing, 0);
    });
  }
});
