// The sound in Chromium, which lets a page's sound run only after the player has touched it, as a tablet's browser
// does: the game and its sound wait behind the play button, start at its tap, and are heard.
import assert from "node:assert/strict";
import { test } from "node:test";
import { browserFor, devices, minutes, shot, siteAndProfile } from "./site.mjs";

const device = devices[0];
const shared = siteAndProfile();

// Notes every sound context that the page makes, and the loudest sample that reaches the speakers. A context of its
// own, made at once, shows whether the browser would let sound start yet.
function listen() {
  const Plain = window.AudioContext;
  const heard = { contexts: [], loudest: 0, allowed: new Plain().state === "running" };
  window.pemmaHeard = heard;
  window.AudioContext = class extends Plain {
    constructor(...options) {
      super(...options);
      heard.contexts.push(this);
    }
  };
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const analyser = this.context.createAnalyser();
      connect.call(this, analyser);
      const samples = new Float32Array(analyser.fftSize);
      setInterval(() => {
        analyser.getFloatTimeDomainData(samples);
        for (const sample of samples) heard.loudest = Math.max(heard.loudest, Math.abs(sample));
      }, 20);
    }
    return connect.call(this, target, ...rest);
  };
}

test("the game and its sound start at the first tap, not before, and the sound is heard", { timeout: minutes(10) },
  async (t) => {
  const { context, page } = await browserFor(t, shared.profile, device);
  await page.addInitScript(listen);
  // Playwright's own evaluations count as the player's gestures, so the page is read without them until the tap.
  const cdp = await context.newCDPSession(page);
  const look = async (expression) =>
    (await cdp.send("Runtime.evaluate", { expression, returnByValue: true })).result.value;
  async function until(what, expression, seconds = 180) {
    const end = Date.now() + seconds * 1000;
    while (!(await look(expression))) {
      assert.ok(Date.now() < end, `${what} did not come within ${seconds} s`);
      await page.waitForTimeout(100);
    }
  }
  const hearing = () => look(`({ allowed: pemmaHeard.allowed, states: pemmaHeard.contexts.map((c) => c.state),
    loudest: pemmaHeard.loudest, frames: Module._pemma_frames(), room: Module._pemma_room() })`);

  await page.goto(shared.site.address);
  await until("the play button", "window.pemmaReady === true");
  await page.waitForTimeout(1000);
  const waiting = await hearing();
  assert.equal(waiting.allowed, false, "the browser lets sound start before any tap, so the test proves nothing");
  assert.deepEqual(waiting, { allowed: false, states: [], loudest: 0, frames: 0, room: -1 });

  await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height / 2);
  const sound = "Module.SDL2 && Module.SDL2.audioContext";
  await until("the game's sound", `${sound} && ${sound}.state === "running"`, 10);
  // The owner's logo comes first, with its sound, as on the desktop.
  await until("a sound", "pemmaHeard.loudest > 0.05", 20);
  const playing = await hearing();
  assert.deepEqual(playing.states, ["running"]);
  assert.equal(playing.room, 2 + device.layout.rooms);
  await shot(page, device, "sound-logo");
  await context.close();
});
