// Firefox where the parent has said no to every site's data: the page may keep nothing, not the save's database, its
// locks, its worker or so much as the channel between its tabs. The parent is told that progress cannot be kept, and
// the game plays all the same, from the first tap through the story to the map.
import assert from "node:assert/strict";
import { test } from "node:test";
import { engines } from "./engines.mjs";
import { devices, minutes, openSite, shot, start, throughTheStory, waitFrames } from "./site.mjs";

test("in firefox with every site's data refused, the parent is told that nothing is kept, and the game plays",
  { timeout: minutes(10) }, async (t) => {
  const device = { ...devices[0], name: `firefox-${devices[0].name}` };
  const site = await openSite();
  t.after(() => site.close());
  const browser = await engines.firefox(device, { prefs: { "network.cookie.cookieBehavior": 2 } });
  t.after(() => browser.close());
  const { page } = browser;

  await page.goto(site.address);
  await page.waitForFunction(() => !document.getElementById("failure").classList.contains("hidden"), null,
    { timeout: 180_000 });
  await shot(page, device, "no-site-data-told");
  const [said, x, y, goesOn] = await page.evaluate(() => {
    const button = document.getElementById("failure-go-on");
    const box = button.getBoundingClientRect();
    return [document.getElementById("failure-title").textContent, box.x + box.width / 2, box.y + box.height / 2,
      !button.classList.contains("hidden")];
  });
  assert.equal(said, "Progress cannot be kept");
  assert.ok(goesOn, "the game cannot be played on");
  await page.touchscreen.tap(x, y);
  await start(page, device, "no-site-data");
  await throughTheStory(page, device);
  await waitFrames(page, 120);
  await shot(page, device, "no-site-data-map");
});
