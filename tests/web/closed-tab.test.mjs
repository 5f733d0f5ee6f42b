// The game opened again as the tab that played goes away, in Chromium, Firefox and WebKit: a tab that is closing keeps
// its hold on the save for a moment (Firefox's, on a busy tablet, for some two seconds), and the new tab plays once it
// lets go, with no question. A tab opened beside one that plays still asks, and at once.
import assert from "node:assert/strict";
import { appendFile } from "node:fs/promises";
import { join } from "node:path";
import { describe, test } from "node:test";
import { chromium, engines } from "./engines.mjs";
import { devices, minutes, openSite, readyOrTold, shot, shots, start } from "./site.mjs";

// How long the tab that goes away holds the save after the new one asks for it.
const lingersMs = 2000;

describe("the game opened again as its tab goes away", { concurrency: true }, () => {
  for (const [engine, launchEngine] of Object.entries({ chromium, ...engines })) {
    test(`in ${engine} plays in the new tab, and a tab beside one that plays asks`, { timeout: minutes(8) },
      async (t) => {
      const device = { ...devices[0], name: `${engine}-${devices[0].name}` };
      const site = await openSite();
      t.after(() => site.close());
      const browser = await launchEngine(device);
      t.after(() => browser.close());

      // A tab of the site that holds the save's lock as a tab that closes does, a while after another asks for it, and
      // answers no other tab.
      const going = browser.page;
      await going.goto(`${site.address}icon.svg`);
      await going.evaluate((ms) => new Promise((held) => {
        navigator.locks.request("pemma-zindle-save", async () => {
          held();
          while ((await navigator.locks.query()).pending.length === 0) await new Promise((a) => { setTimeout(a, 20); });
          await new Promise((letGo) => { setTimeout(letGo, ms); });
        });
      }), lingersMs);
      const next = await browser.newTab();
      await next.goto(site.address);
      assert.equal(await readyOrTold(next), "ready", "the tab going away was taken for one that plays");
      await start(next, device, "tab-gone-next");

      // The tab that plays closed for real, and the game opened at once in another.
      const again = await browser.newTab();
      const closing = next.close();
      const closed = Date.now();
      await again.goto(site.address);
      assert.equal(await readyOrTold(again), "ready", "the closed tab was taken for one that plays");
      const ready = Date.now() - closed;
      await closing;

      const beside = await browser.newTab();
      const opened = Date.now();
      await beside.goto(site.address);
      assert.equal(await readyOrTold(beside), "elsewhere");
      const asked = Date.now() - opened;
      await shot(beside, device, "tab-beside");
      await appendFile(join(shots, "figures.txt"), `${device.name}: the game ready ${ready} ms after its tab closed; ` +
        `a tab beside one that plays asked ${asked} ms after it opened\n`);
    });
  }
});
