// A phone turned upright: the page shows the tablet turning, the game waits paused, and turned back it goes on in the
// room where she was.
import assert from "node:assert/strict";
import { test } from "node:test";
import { browserFor, devices, minutes, shot, siteAndProfile, start, state, waitFrames } from "./site.mjs";

const device = devices[1];
const shared = siteAndProfile();

test("upright, the picture of the turning tablet covers the paused game; level again, it plays on",
  { timeout: minutes(10) }, async (t) => {
  const { context, page } = await browserFor(t, shared.profile, device);
  await page.goto(shared.site.address);
  await start(page, device, "level");
  const turn = page.locator("#turn");
  assert.equal(await turn.isVisible(), false);

  const { width, height } = device.viewport;
  await page.setViewportSize({ width: height, height: width });
  await turn.waitFor({ state: "visible" });
  assert.equal(await turn.locator("svg > *").count() > 0, true);
  assert.equal(await turn.textContent().then((text) => text.trim()), "", "the picture has words");
  // The game is away: no frame runs, however long she holds it upright. The page may draw a frame or two as it turns.
  await page.waitForTimeout(1000);
  const upright = await state(page);
  await page.waitForTimeout(3000);
  assert.deepEqual(await state(page), upright);
  await shot(page, { ...device, name: "phone-upright" }, "turn");

  await page.setViewportSize({ width, height });
  await turn.waitFor({ state: "hidden" });
  await waitFrames(page, 60);
  assert.equal((await state(page)).room, upright.room);
  await shot(page, device, "level-again");

  // A square window counts as upright, for the picture and for the game alike.
  await page.setViewportSize({ width: height, height });
  await turn.waitFor({ state: "visible" });
  await page.waitForTimeout(1000);
  const square = await state(page);
  await page.waitForTimeout(3000);
  assert.deepEqual(await state(page), square, "the game ran under the picture in a square window");
  await context.close();
});
