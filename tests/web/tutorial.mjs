// The new player's tutorial played in Chromium with touch, on a tablet's 4:3 screen and a phone's wide one, as a
// child plays it: each finger tapped at the far end of its path (the top of its bob), each drag pressed where the
// hand presses, carried where it carries and rubbed there a moment, each narrator's line tapped away, and the two
// little games played where no hand shows, from the first tap to the end of the tutorial, when she is a level up.
// Screenshots of each step go to SHOTS. The narrator's lines are heard in real time, so it takes far longer than the
// site's other tests and runs on its own: `node --test tests/web/tutorial.mjs` from the top folder.
import assert from "node:assert/strict";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import {
  browserFor, devices, minutes, narrator, onPage, openSite, room, saved, shot, start, state, tap, throughTheStory,
} from "./site.mjs";

// Where no hand shows, the little games are played as the route of the driver's plays plays them, at points of the
// wide layout (240 further left in the 4:3 one): three scoops of ice cream, and the first two cards.
const games = {
  28: [[611, 801], [580, 899], [540, 993]],
  25: [[860, 488], [1060, 488]],
};
const parts = { ...room, park: 9, sink: 13, cards: 25, icecream: 28 };

let site;
before(async () => { site = await openSite(); });
after(() => site.close());

/** The fingers shown now: where each rests and where it is farthest from that, and whether it shows a drag. */
const fingers = (page) => page.evaluate(() => Array.from({ length: Module._pemma_fingers() }, (_, nth) => ({
  rest: [Module._pemma_finger(nth, 0), Module._pemma_finger(nth, 1)],
  far: [Module._pemma_finger(nth, 2), Module._pemma_finger(nth, 3)],
  drag: Module._pemma_finger(nth, 4) === 1,
})));

/** One finger pressed on a point of the design screen, carried to another over half a second, and lifted. */
async function touchDrag(page, cdp, device, from, to) {
  const point = ([x, y]) => [{ x, y, id: 0, radiusX: 8, radiusY: 8, force: 1 }];
  const [a, b] = [await onPage(page, device, from), await onPage(page, device, to)];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(a) });
  for (let step = 1; step <= 15; step++) {
    await new Promise((done) => setTimeout(done, 35));
    const share = step / 15;
    await cdp.send("Input.dispatchTouchEvent",
      { type: "touchMove", touchPoints: point([a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share]) });
  }
  // There she rubs a little, as she scrubs with a sponge, before she lets go.
  for (let step = 0; step < 30; step++) {
    await new Promise((done) => setTimeout(done, 50));
    await cdp.send("Input.dispatchTouchEvent",
      { type: "touchMove", touchPoints: point([b[0] + (step % 2 ? 6 : -6), b[1] + (step % 2 ? 3 : -3)]) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const same = (one, other) => one && other && Math.hypot(one.far[0] - other.far[0], one.far[1] - other.far[1]) < 2;

async function playTheTutorial(t, device) {
  const profile = await mkdtemp(join(tmpdir(), "pemma-tutorial-"));
  const { context, page } = await browserFor(t, profile, device);
  t.after(() => rm(profile, { recursive: true, force: true, maxRetries: 5 }));
  const cdp = await context.newCDPSession(page);
  await page.goto(site.address);
  await start(page, device, `tutorial-${device.name}`);
  await throughTheStory(page, device);

  const rooms = [];
  let steps = 0;
  let last = { finger: null, at: 0 };
  let quietSince = Date.now();
  let progressed = Date.now();
  let looked = 0;
  for (;;) {
    const now = await state(page);
    if (rooms.at(-1) !== now.room) {
      rooms.push(now.room);
      progressed = Date.now();
    }
    // The tutorial ends with her a level up, which the save keeps.
    if (Date.now() > looked + 5000) {
      if ((await saved(page)).level === "2") break;
      looked = Date.now();
    }
    assert.ok(Date.now() < progressed + 120_000,
      `stuck in room ${now.room} after ${steps} steps; rooms ${rooms.join(" ")}`);

    const curtain = await page.evaluate(() => Module._pemma_curtain_closed());
    const [finger] = curtain ? [] : await fingers(page);
    if (finger && (!same(finger, last.finger) || Date.now() > last.at + 3000)) {
      const fresh = !same(finger, last.finger);
      steps++;
      await shot(page, device, `tutorial-${String(steps).padStart(3, "0")}-room${now.room}`);
      if (finger.drag) await touchDrag(page, cdp, device, finger.rest, finger.far);
      else await tap(page, device, finger.far);
      last = { finger, at: Date.now() };
      quietSince = Date.now();
      if (fresh) progressed = Date.now();
    } else if (!finger && Date.now() > quietSince + 3000) {
      // No finger to follow: the narrator's line heard out, in a little game its play.
      await tap(page, device, narrator);
      const game = games[now.room - device.layout.rooms];
      for (const [x, y] of game || []) {
        await page.waitForTimeout(300);
        await tap(page, device, [x - (1920 - device.layout.width) / 2, y]);
      }
      if (game) await shot(page, device, `tutorial-${String(steps).padStart(3, "0")}-room${now.room}-played`);
      quietSince = Date.now();
    }
    await page.waitForTimeout(250);
  }
  await shot(page, device, "tutorial-out");
  return { steps, rooms };
}

describe("the tutorial in the browser", { concurrency: 2 }, () => {
  for (const device of devices) {
    test(`on a ${device.name}, tapped at the far end of each finger, leads to its end`, { timeout: minutes(60) },
      async (t) => {
      const { steps, rooms } = await playTheTutorial(t, device);
      console.log(`${device.name}: ${steps} steps through rooms ${rooms.join(" ")}`);
      for (const name of ["house", "bedroom", "wardrobe", "park", "icecream", "sink", "cards"])
        assert.ok(rooms.includes(parts[name] + device.layout.rooms), `never in the ${name}`);
    });
  }
});
