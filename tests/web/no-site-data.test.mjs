// Firefox where the parent has said no to every site's data: the page may keep nothing, not the save's database, its
// locks, its worker or so much as the channel between its tabs. The parent is told that progress cannot be kept, and
// the game plays all the same, from the first tap through the story to the map.
import assert from "node:assert/strict";
import { test } from "node:test";
import { engines } from "./engines.mjs";
import { devices, minutes, openSite, shot, start, throughTheStory, toldAndPlayedOn, waitFrames } from "./site.mjs";

test("in firefox with every site's data refused, the parent is told that nothing is kept, and the game plays",
  { timeout: minutes(10) }, async (t) => {
  const device = { ...devices[0], name: `firefox-${devices[0].name}` };
  const site = await openSite();
  t.after(() => site.close());
  const browser = await engines.firefox(device, { prefs: { "network.cookie.cookieBehavior": 2 } });
  t.after(() => browser.close());
  const { page } = browser;

  await page.goto(site.address);
  await toldAndPlayedOn(page, device, "no-site-data", "Progress cannot be kept");
  await start(page, device, "no-site-data");
  await throughTheStory(page, device);
  await waitFrames(page, 120);
  await shot(page, device, "no-site-data-map");
});
