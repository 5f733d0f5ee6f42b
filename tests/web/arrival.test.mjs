// The web build's data that comes while she plays, held back by the host until the game is seen to wait for it: the
// home screen needs none of it, and a room that does waits behind its closed curtain, the page drawing and answering
// all the while, then comes.
import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import { data, devices, launch, shot, siteAndProfile, start, state, throughTheStory, waitFrames } from "./site.mjs";

let release;
const released = new Promise((done) => { release = done; });
const shared = siteAndProfile((path) => (path.includes("/data/") ? released : undefined));

describe("while the data that comes during play is held back", () => {
  const device = devices[0];
  after(() => release());

  test("the home screen needs none of it, and a room that needs it waits for it, drawing, then comes", async () => {
    const context = await launch(shared.profile, device);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(shared.site.address);
    const { dataAtHome } = await start(page, device, "held");
    assert.equal(dataAtHome.arrived, 0);

    // Going into the map, the game asks for its files and waits for them behind the closed curtain.
    const story = throughTheStory(page, device);
    await page.waitForFunction(() => window.Module._pemma_data_awaited() > 0, null, { timeout: 240_000 });
    const waiting = await state(page);
    const asked = Date.now();
    await page.waitForTimeout(5000);
    const held = await state(page);
    assert.equal(held.room, waiting.room);
    const rate = ((held.frames - waiting.frames) * 1000) / (Date.now() - asked);
    assert.ok(rate >= 10, `the page ran ${rate.toFixed(1)} frames a second while the game waited`);
    await shot(page, device, "held-curtain");

    release();
    await story;
    await waitFrames(page, 120);
    await shot(page, device, "held-map");
    const { longestWait } = await data(page);
    assert.ok(longestWait >= 5000, `the game waited ${longestWait} ms for a file`);
    await context.close();
  });
});
