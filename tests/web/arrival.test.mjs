// The web build's data that comes while she plays, held back by the host until the game is seen to wait for it: the
// home screen needs none of it, and a room that does waits behind its curtain, then draws.
import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import { data, devices, launch, shot, siteAndProfile, start, throughTheStory, waitFrames } from "./site.mjs";

let release;
const released = new Promise((done) => { release = done; });
const shared = siteAndProfile((path) => (path.includes("/data/") ? released : undefined));

describe("while the data that comes during play is held back", () => {
  const device = devices[0];
  after(() => release());

  /** True once the page has answered nothing for a while, as while the game waits for a file. */
  const heldUp = (page) => Promise.race([page.evaluate(() => false),
    new Promise((done) => { setTimeout(() => done(true), 5000); })]);

  test("the home screen needs none of it, and a room that needs it waits for it, then draws", async () => {
    const context = await launch(shared.profile, device);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(shared.site.address);
    const { dataAtHome } = await start(page, device, "held");
    assert.equal(dataAtHome.arrived, 0);
    // Going into the map, the game waits for its files behind the closed curtain, as for a page being decoded, and
    // the page answers nothing meanwhile; once they are let go, the map comes.
    const story = throughTheStory(page, device);
    while (!(await heldUp(page))) await page.waitForTimeout(500);
    await page.waitForTimeout(2000);
    release();
    await story;
    await waitFrames(page, 120);
    await shot(page, device, "held-map");
    const { longestWait } = await data(page);
    assert.ok(longestWait >= 5000, `the game waited ${longestWait} ms for a file`);
    await context.close();
  });
});

