// The web build's data that comes while she plays. Held back by the host until the game is seen to wait for it: the
// home screen needs none of it, and a room that does waits behind its closed curtain, the page drawing and answering
// all the while, then comes. Fetched before the service worker looks after the page: it is kept all the same.
import assert from "node:assert/strict";
import { after, describe, test } from "node:test";
import {
  allData, browserFor, data, devices, keptData, minutes, shot, siteAndProfile, start, state, throughTheStory, until,
  waitFrames,
} from "./site.mjs";

let release;
const released = new Promise((done) => { release = done; });
const shared = siteAndProfile((path) => (path.includes("/data/") ? released : undefined));

describe("while the data that comes during play is held back", () => {
  const device = devices[0];
  after(() => release());

  test("the home screen needs none of it, and a room that needs it waits for it, drawing, then comes",
    { timeout: minutes(15) }, async (t) => {
    const { context, page } = await browserFor(t, shared.profile, device);
    await page.goto(shared.site.address);
    const { dataAtHome } = await start(page, device, "held");
    assert.equal(dataAtHome.arrived, 0);

    // Going into the map, the game asks for its files and waits for them behind the closed curtain.
    const story = throughTheStory(page, device);
    await page.waitForFunction(() => window.Module._pemma_data_awaited() > 0, null, { timeout: 240_000 });
    // Over five seconds of waiting the page goes on drawing, however loaded this machine, and answers at once.
    const waiting = await state(page);
    await page.waitForTimeout(5000);
    const asked = Date.now();
    const held = await state(page);
    assert.ok(Date.now() - asked < 1000, `the page took ${Date.now() - asked} ms to answer while the game waited`);
    assert.equal(held.room, waiting.room);
    assert.ok(held.frames - waiting.frames >= 10, `the page ran ${held.frames - waiting.frames} frames in 5 s`);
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

describe("while the service worker is held back until all the data has come", () => {
  const device = devices[0];
  let letIn;
  const workerHeld = new Promise((done) => { letIn = done; });
  const shared = siteAndProfile((path) => (path.endsWith("/service-worker.js") ? workerHeld : undefined));
  after(() => letIn());

  test("the worker keeps what came before it, and a visit with no network plays it",
    { timeout: minutes(15) }, async (t) => {
    const { context, page } = await browserFor(t, shared.profile, device);
    await page.goto(shared.site.address);
    await start(page, device, "unwatched");
    await allData(page);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);
    letIn();
    const { total } = await data(page);
    await until(page, "all the data kept", async () => (await keptData(page).catch(() => 0)) === total, 120);
    await context.close();

    const { context: offline, page: again } = await browserFor(t, shared.profile, device);
    await offline.setOffline(true);
    await again.goto(shared.site.address);
    await start(again, device, "unwatched-offline");
    await throughTheStory(again, device);
    await waitFrames(again, 120);
    await shot(again, device, "unwatched-offline-map");
    assert.deepEqual((await data(again)).missing, 0);
    await offline.close();
  });
});
