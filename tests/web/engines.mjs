// Firefox and WebKit, the engines of the other tablets' and phones' browsers, each on a screen of its own in memory.
// Each offers a page with the few things of Playwright's that the shared steps of site.mjs use, so that one play
// serves every engine, a way to open another tab of it, and the first process of the browser's own (`root`), under
// which its pages' processes run. Chromium is offered in the same way.
// Neither takes emulated touch on a desktop, so a finger is the mouse's button there.
import { spawn } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { launch } from "./site.mjs";

const firefox = process.env.FIREFOX || "/usr/bin/firefox-esr";
const webDriver = process.env.WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const miniBrowser = process.env.MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

const pause = (ms) => new Promise((done) => { setTimeout(done, ms); });

/** Starts a program for the length of a test; it is ended, and its folder removed, by the returned `stop`. */
function started(command, args, options) {
  const child = spawn(command, args, { stdio: ["ignore", "ignore", "pipe"], ...options });
  let errors = "";
  child.stderr?.on("data", (chunk) => { errors = (errors + chunk).slice(-4000); });
  const ended = new Promise((done) => child.once("exit", done));
  return { child, ended, errors: () => errors, stop: () => { child.kill("SIGKILL"); return ended; } };
}

/** A screen in memory, large enough for the tablet's and the phone's windows; its number in `display`. */
async function virtualScreen() {
  const screen = started("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"],
    { stdio: ["ignore", "ignore", "pipe", "pipe"] });
  const number = await new Promise((done, failed) => {
    let text = "";
    screen.child.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) done(text.trim());
    });
    screen.ended.then(() => failed(new Error(`Xvfb did not start: ${screen.errors()}`)));
  });
  return { display: `:${number}`, stop: screen.stop };
}

/**
 * A sound server whose only speaker is a null sink: with no sound device at all Firefox keeps every AudioContext
 * suspended, so the game's sound could not be seen to run.
 */
async function nullSpeaker(folder) {
  const socket = join(folder, "sound");
  const server = started("pulseaudio", ["-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=true",
    "-L", `module-native-protocol-unix socket=${socket} auth-anonymous=1`, "-L", "module-null-sink"],
  { env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder } });
  for (let tries = 0; tries < 100; ++tries) {
    const ready = await new Promise((done) => {
      const probe = spawn("pactl", ["info"], { stdio: "ignore", env: { ...process.env, PULSE_SERVER: `unix:${socket}` } });
      probe.once("exit", (code) => done(code === 0));
    });
    if (ready) return { server: `unix:${socket}`, stop: server.stop };
    await pause(100);
  }
  await server.stop();
  throw new Error(`the sound server did not start: ${server.errors()}`);
}

const freePort = () => new Promise((done, failed) => {
  const probe = createServer();
  probe.once("error", failed);
  probe.listen(0, "127.0.0.1", () => {
    const { port } = probe.address();
    probe.close(() => done(port));
  });
});

/** What both engines' pages share: waiting, and a page's state read by polling, as Playwright's own does. */
function withWaits(page) {
  page.waitForTimeout = pause;
  page.waitForFunction = async (check, argument, { timeout = 30_000 } = {}) => {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await page.evaluate(check, argument).catch(() => false);
      if (value) return value;
      if (Date.now() > end) throw new Error(`${check} did not come true within ${timeout} ms`);
      await pause(100);
    }
  };
  page.locator = (selector) => ({
    isVisible: () => page.evaluate((query) => {
      const found = document.querySelector(query);
      return !!found && found.getClientRects().length > 0 && getComputedStyle(found).visibility !== "hidden";
    }, selector),
  });
  return page;
}

/**
 * Firefox, headful on its own screen (headless it has no WebGL), driven by puppeteer over WebDriver BiDi; `prefs` are
 * set in its profile before it starts.
 */
async function launchFirefox(device, { prefs = {} } = {}) {
  const folder = await mkdtemp(join(tmpdir(), "pemma-firefox-"));
  const screen = await virtualScreen();
  const sound = await nullSpeaker(folder).catch(async (error) => { await screen.stop(); throw error; });
  let browser;
  // A browser that does not close within a few seconds is ended. Its screen and sound server go with it, also where it
  // never started: left running, they would hold the run open for ever.
  const close = async () => {
    if (browser) await Promise.race([browser.close().catch(() => {}), pause(10_000)]);
    browser?.process()?.kill("SIGKILL");
    await Promise.all([sound.stop(), screen.stop()]);
    await rm(folder, { recursive: true, force: true, maxRetries: 5 });
  };
  let tab;
  try {
    browser = await puppeteer.launch({
      browser: "firefox", protocol: "webDriverBiDi", executablePath: firefox, headless: false,
      userDataDir: join(folder, "profile"), extraPrefsFirefox: prefs,
      env: { ...process.env, DISPLAY: screen.display, PULSE_SERVER: sound.server, HOME: folder },
    });
    tab = (await browser.pages())[0] || await browser.newPage();
    await tab.setViewport({ ...device.viewport, deviceScaleFactor: device.scale });
  } catch (error) {
    await close();
    throw error;
  }
  const pageOf = (tab) => withWaits({
    goto: (url) => tab.goto(url),
    reload: () => tab.reload(),
    evaluate: (script, argument) => tab.evaluate(script, argument),
    // A tap is the mouse's button: Firefox on a desktop synthesises no touch.
    touchscreen: { tap: (x, y) => tab.mouse.click(x, y) },
    keyboard: { press: (key) => tab.keyboard.press(key) },
    screenshot: ({ path }) => tab.screenshot({ path }),
    close: () => tab.close(),
  });
  const newTab = async () => {
    const opened = await browser.newPage();
    await opened.setViewport({ ...device.viewport, deviceScaleFactor: device.scale });
    return pageOf(opened);
  };
  return { engine: "firefox", page: pageOf(tab), newTab, root: browser.process()?.pid, close };
}

/**
 * A client of the W3C WebDriver protocol, as much of it as the play needs, over node's own fetch. The session drives
 * one tab at a time: each page's calls go to its own, which the session switches to first, one call at a time.
 */
function webDriverSession(address, id) {
  // A call that a stuck browser leaves unanswered fails after a while, as Playwright's and puppeteer's do.
  const send = async (method, path, body) => {
    const response = await fetch(`${address}/session/${id}${path}`, {
      method, headers: { "Content-Type": "application/json" }, body: body && JSON.stringify(body),
      signal: AbortSignal.timeout(180_000),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  let inTab = null;
  let queue = Promise.resolve();
  const callIn = (tab, method, path, body) => {
    const turn = queue.then(async () => {
      if (tab && tab !== inTab) await send("POST", "/window", { handle: tab });
      if (tab) inTab = tab;
      return send(method, path, body);
    });
    queue = turn.catch(() => {});
    return turn;
  };
  const tabPage = (tab) => pageOf((method, path, body) => callIn(tab, method, path, body));
  const newTab = async () => {
    const { handle } = await callIn(null, "POST", "/window/new", { type: "window" });
    return tabPage(handle);
  };
  const first = async () => tabPage(await callIn(null, "GET", "/window"));
  return { first, newTab, call: (method, path, body) => callIn(null, method, path, body) };
}

/** A page of a WebDriver session whose calls all go to one tab. */
function pageOf(call) {
  const pointer = (x, y) => call("POST", "/actions", {
    actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "mouse" }, actions: [
      { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
      { type: "pointerDown", button: 0 }, { type: "pause", duration: 50 }, { type: "pointerUp", button: 0 }] }],
  });
  const keys = { Backspace: "\uE003", Escape: "\uE00C" };
  const key = (name) => call("POST", "/actions", {
    actions: [{ type: "key", id: "keys", actions: [{ type: "keyDown", value: keys[name] ?? name },
      { type: "keyUp", value: keys[name] ?? name }] }],
  });

  const page = withWaits({
    goto: (url) => call("POST", "/url", { url }),
    reload: () => call("POST", "/refresh", {}),
    // The script runs as a function's body in the page: it calls the given one and hands back what it resolves to.
    evaluate: async (script, argument) => {
      const outcome = await call("POST", "/execute/async", {
        script: `const done = arguments[arguments.length - 1];
          Promise.resolve().then(() => (${script})(arguments[0]))
            .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
        args: [argument ?? null],
      });
      if (outcome && "error" in outcome) throw new Error(outcome.error);
      return outcome?.value;
    },
    touchscreen: { tap: pointer },
    keyboard: { press: key },
    screenshot: async ({ path }) => writeFile(path, Buffer.from(await call("GET", "/screenshot"), "base64")),
    close: () => call("DELETE", "/window"),
    windowRect: (rect) => call("POST", "/window/rect", rect),
  });
  return page;
}

/**
 * WebKit: WebKitGTK's MiniBrowser in automation on its own screen, through WebKitWebDriver. Its window is sized so that
 * the page inside the browser's frame has the device's size; it draws at one pixel to the point.
 */
async function launchWebKit(device) {
  const folder = await mkdtemp(join(tmpdir(), "pemma-webkit-"));
  const screen = await virtualScreen();
  const port = await freePort();
  const driver = started(webDriver, [`--port=${port}`, "--host=127.0.0.1"],
    { env: { ...process.env, DISPLAY: screen.display, HOME: folder, XDG_RUNTIME_DIR: folder } });
  const address = `http://127.0.0.1:${port}`;
  let id;
  try {
    for (let tries = 0; !id; ++tries) {
      const answer = await fetch(`${address}/session`, {
        method: "POST", headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ capabilities: { alwaysMatch: {
          browserName: "MiniBrowser",
          "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
        } } }),
      }).then((response) => response.json()).catch(() => null);
      id = answer?.value?.sessionId;
      if (!id && tries > 100) throw new Error(`WebKitWebDriver gave no session: ${driver.errors()}`);
      if (!id) await pause(100);
    }
  } catch (error) {
    await Promise.all([driver.stop(), screen.stop()]);
    throw error;
  }
  const { first, newTab, call } = webDriverSession(address, id);
  let page;
  const close = async () => {
    await Promise.race([call("DELETE", "").catch(() => {}), pause(10_000)]);
    await Promise.all([driver.stop(), screen.stop()]);
    await rm(folder, { recursive: true, force: true, maxRetries: 5 });
  };
  const fitted = async (tab) => {
    const { width, height } = device.viewport;
    await tab.windowRect({ width, height });
    const inside = await tab.evaluate(() => [innerWidth, innerHeight]);
    await tab.windowRect({ width: 2 * width - inside[0], height: 2 * height - inside[1] });
    return tab;
  };
  try {
    page = await fitted(await first());
  } catch (error) {
    await close();
    throw error;
  }
  // The driver starts the browser, and the browser its processes.
  return { engine: "webkit", page, newTab: async () => fitted(await newTab()), root: driver.child.pid, close };
}

export const engines = { firefox: launchFirefox, webkit: launchWebKit };

/** Chromium, as on the tablet, on a fresh profile of its own, offered as the other engines are. */
export async function chromium(device) {
  const profile = await mkdtemp(join(tmpdir(), "pemma-site-"));
  const context = await launch(profile, device);
  return {
    engine: "chromium",
    page: context.pages()[0] || await context.newPage(),
    newTab: () => context.newPage(),
    profile,
    close: async () => {
      await context.close().catch(() => {});
      await rm(profile, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}
