// Fingers on the game in Chromium's emulated touch: a pinch, a long press, a drag, a rub and a pull from the top
// are the game's, not the browser's (no zoom, menu, selection, scroll or reload), and five fingers at once still tap.
import assert from "node:assert/strict";
import { test } from "node:test";
import { browserFor, devices, minutes, onPage, shot, siteAndProfile, start, untilRoom, waitFrames } from "./site.mjs";

const device = devices[0];
const shared = siteAndProfile();

// Counts what the browser would do with the fingers itself: take them from the page, or open its menu.
function watchGestures() {
  const taken = { cancelled: 0, menus: 0 };
  window.pemmaTaken = taken;
  for (const type of ["touchcancel", "pointercancel"]) document.addEventListener(type, () => taken.cancelled++, true);
  window.addEventListener("contextmenu", (event) => { if (!event.defaultPrevented) taken.menus++; });
}

/** Several fingers on the page's pixels, through the browser's own touch input. */
function fingers(cdp) {
  const down = new Map();
  const send = (type) => cdp.send("Input.dispatchTouchEvent",
    { type, touchPoints: [...down].map(([id, [x, y]]) => ({ id, x, y, radiusX: 8, radiusY: 8, force: 1 })) });
  return {
    async press(points) {
      points.forEach((point, id) => down.set(id, point));
      await send("touchStart");
    },
    async move(points) {
      points.forEach((point, id) => down.set(id, point));
      await send("touchMove");
    },
    async lift() {
      down.clear();
      await send("touchEnd");
    },
  };
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

test("the browser takes no gesture from the fingers, and five fingers at once tap the play button",
  { timeout: minutes(10) }, async (t) => {
  const { context, page } = await browserFor(t, shared.profile, device);
  await page.addInitScript(watchGestures);
  await page.goto(shared.site.address);
  await start(page, device, "fingers");
  const cdp = await context.newCDPSession(page);
  const hand = fingers(cdp);
  const { width, height } = device.viewport;
  const before = await page.evaluate(() => ({ origin: performance.timeOrigin, frames: Module._pemma_frames() }));

  // Two fingers spread apart, as a pinch that zooms.
  await hand.press([[width * 0.45, height * 0.5], [width * 0.55, height * 0.5]]);
  for (let step = 1; step <= 10; step++)
    await hand.move([[width * (0.45 - 0.03 * step), height * 0.5], [width * (0.55 + 0.03 * step), height * 0.5]]);
  await hand.lift();
  // A long press, which opens a menu or selects.
  await hand.press([[width * 0.2, height * 0.6]]);
  await pause(1500);
  await hand.lift();
  // A drag that ends in a rub, back and forth.
  await hand.press([[width * 0.1, height * 0.8]]);
  for (let step = 1; step <= 10; step++) await hand.move([[width * (0.1 + 0.03 * step), height * 0.8]]);
  for (let step = 0; step < 20; step++) await hand.move([[width * (step % 2 ? 0.38 : 0.42), height * 0.8]]);
  await hand.lift();
  // A pull down from the top, which scrolls or reloads.
  await hand.press([[width * 0.5, 5]]);
  for (let step = 1; step <= 10; step++) await hand.move([[width * 0.5, 5 + height * 0.06 * step]]);
  await hand.lift();
  await pause(1000);

  const after = await page.evaluate(() => ({
    origin: performance.timeOrigin, frames: window.Module ? Module._pemma_frames() : 0, taken: window.pemmaTaken,
    zoom: visualViewport.scale, scrolled: [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
    selected: String(getSelection()),
  }));
  assert.equal(after.origin, before.origin, "the page was loaded again");
  assert.ok(after.frames > before.frames);
  assert.deepEqual({ ...after, origin: 0, frames: 0 },
    { origin: 0, frames: 0, taken: { cancelled: 0, menus: 0 }, zoom: 1, scrolled: [0, 0, 0, 0], selected: "" });

  // The first finger on the play button and four more beside it, all at once, as a small hand lands.
  const [x, y] = await onPage(page, device, device.layout.play);
  await hand.press([[x, y], [x - 60, y - 80], [x - 20, y - 100], [x + 20, y - 100], [x + 60, y - 80]]);
  await pause(100);
  await hand.lift();
  await untilRoom(page, device, "story");
  await waitFrames(page, 90);
  await shot(page, device, "fingers-story");
  await context.close();
});
