// The web build's data that comes while she plays, held back by the host until the game is seen to wait for it: the
// home screen needs none of it, and a room that does waits behind its curtain, then draws.
import assert from "node:assert/strict";
import { mkdir, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { serve } from "../../tools/serve-site.mjs";
import { data, devices, launch, shot, shots, site, start, throughTheStory, waitFrames } from "./site.mjs";

describe("while the data that comes during play is held back", () => {
  const device = devices[0];
  let held;
  let release;
  let profile;
  before(async () => {
    profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
    await mkdir(shots, { recursive: true });
    const released = new Promise((done) => { release = done; });
    held = await serve(site, 0, (path) => (path.includes("/data/") ? released : undefined));
  });
  after(async () => {
    release();
    held.close();
    await rm(profile, { recursive: true, force: true, maxRetries: 5 });
  });

  /** True once the page has answered nothing for a while, as while the game waits for a file. */
  const heldUp = (page) => Promise.race([page.evaluate(() => false),
    new Promise((done) => { setTimeout(() => done(true), 5000); })]);

  test("the home screen needs none of it, and a room that needs it waits for it, then draws", async () => {
    const context = await launch(profile, device);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(`http://127.0.0.1:${held.address().port}/`);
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

