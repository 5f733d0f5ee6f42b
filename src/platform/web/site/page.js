// The page around the game: it brings the data and the saved files, waits for the first tap, keeps what the game
// stores, and tells the child's parent when the browser cannot run or keep the game.
"use strict";

(() => {
  const saveFolder = "/home/pemma";
  const saves = window.pemmaSaves;
  // The game and its data take some 34 MB, which the service worker keeps in the site's share of the browser's
  // storage: a browser that offers less keeps nothing for long, as in a private window.
  const leastQuota = 50 * 1024 * 1024;

  // What the parent reads. Each has a picture, so that the child sees something is wrong too.
  const failures = {
    webgl: {
      picture: "screen",
      title: "This browser cannot draw the game",
      text: "It has no WebGL, or it is switched off. Try another browser, or turn on hardware acceleration in " +
        "this browser's settings.",
    },
    sound: {
      picture: "silent",
      title: "This browser cannot play the game's sound",
      text: "It has no Web Audio, or it is switched off. The game can be played, but without a sound. Another " +
        "browser, or an up-to-date one, plays it with its music and voices.",
      playOn: true,
    },
    refused: {
      picture: "box",
      title: "Progress cannot be kept",
      text: "This browser does not let the game keep anything, as in a private window. The game can be played, " +
        "but it starts afresh next time.",
      playOn: true,
    },
    full: {
      picture: "full",
      title: "The browser's storage is full",
      text: "The game's progress is no longer kept. Free some space in this browser's settings; until then what " +
        "is played now is lost when the game closes. What was kept before is safe.",
      playOn: true,
    },
    dropped: {
      picture: "cloud",
      title: "The network went away while the game was coming",
      text: "Part of the game has come to this device, and the rest comes once the network is back: the page tries " +
        "again by itself. To try again now, tap the button.",
      action: "Try again",
    },
    network: {
      picture: "cloud",
      title: "This part of the game needs the network once",
      text: "Its pictures and sounds have not come to this device yet, so she stays where she was. Connect to the " +
        "network and reload the page: once they have come, the whole game plays without the network.",
      playOn: true,
    },
    cleared: {
      picture: "box",
      title: "The browser's data for this site was cleared",
      text: "That took her saved progress away from this browser. The game has kept it again, as it is on the " +
        "screen now, and goes on keeping it.",
      playOn: true,
    },
    elsewhere: {
      picture: "tabs",
      title: "The game is open in another tab",
      text: "Only one tab at a time can keep her progress, so the game waits here. To play in this tab instead, " +
        "tap the button: the game in the other tab stops, and what was played there is kept.",
      action: "Play here",
    },
    taken: {
      picture: "tabs",
      title: "The game went on in another tab",
      text: "It was opened in another tab and plays on there. This tab stopped, so that her progress is kept in " +
        "one place, and what was played here is kept. To play in this tab again, tap the button.",
      action: "Play here",
    },
    damaged: {
      picture: "box",
      title: "Her saved game could not be read",
      text: (copy) => "It was damaged, so the game has begun a new one. " + keptWhere(copy),
      playOn: true,
      action: "Put it back",
    },
    partly: {
      picture: "box",
      title: "Only part of her saved game could be read",
      text: (copy) => "It was damaged, and some of her progress may be missing. " + keptWhere(copy),
      playOn: true,
      action: "Put it back",
    },
    unreadable: {
      picture: "box",
      title: "Her saved game is there, but it cannot be read",
      text: (name) => `It is far too large to be a save of this game, so it has been left exactly as it is. To ` +
        "start a new game instead, tap \"Start a new game\": the old save is kept beside the new one, untouched, in " +
        `this browser's storage for this site, under the name ${name}.damaged-1 or the next free number.`,
      action: "Start a new game",
    },
    start: {
      picture: "screen",
      title: "The game could not start",
      text: "Reload the page to try again.",
    },
  };
  // What comes again each time it happens anew, rather than once a visit.
  const recurring = new Set(["full", "refused", "cleared", "damaged", "partly", "taken", "network", "dropped"]);

  function keptWhere(copy) {
    return `The saved game, as it was, is kept untouched under the name ${copy}, in this browser's storage for ` +
      "this site. To put it back in the place of the game played now, tap \"Put it back\": the game starts again " +
      "from it. This is said only this once, unless what was put back is found damaged too: then it is kept and " +
      "said again.";
  }

  const pictures = {
    screen: '<rect x="-80" y="-70" width="160" height="110" rx="14" fill="#6a7b8c"/>' +
      '<rect x="-66" y="-56" width="132" height="82" rx="6" fill="#cfe8f5"/>' +
      '<rect x="-12" y="40" width="24" height="26" fill="#6a7b8c"/><rect x="-44" y="62" width="88" height="14" rx="7" fill="#6a7b8c"/>' +
      '<path d="M-26-42 26 12M26-42-26 12" stroke="#e0463c" stroke-width="14" stroke-linecap="round"/>',
    silent: '<path d="M-70-28h30l42-36v128l-42-36h-30z" fill="#6a7b8c" stroke="#6a7b8c" stroke-width="8" ' +
      'stroke-linejoin="round"/><path d="M24-24 72 24M72-24 24 24" stroke="#e0463c" stroke-width="14" ' +
      'stroke-linecap="round"/>',
    box: '<path d="M-70-20h140v80a10 10 0 0 1-10 10h-120a10 10 0 0 1-10-10z" fill="#c98a4b"/>' +
      '<path d="M-78-44h156v28h-156z" fill="#b07038"/><rect x="-14" y="-4" width="28" height="30" rx="6" fill="#f2c14e"/>' +
      '<path d="M-40-80 40 0M40-80-40 0" stroke="#e0463c" stroke-width="14" stroke-linecap="round"/>',
    full: '<path d="M-70-20h140v80a10 10 0 0 1-10 10h-120a10 10 0 0 1-10-10z" fill="#c98a4b"/>' +
      '<circle cx="-36" cy="-34" r="22" fill="#f07aa8"/><circle cx="6" cy="-44" r="26" fill="#7ac0f0"/>' +
      '<circle cx="44" cy="-30" r="20" fill="#8fd27a"/><rect x="-14" y="-4" width="28" height="30" rx="6" fill="#f2c14e"/>' +
      '<circle cx="62" cy="-74" r="22" fill="#e0463c"/><path d="M62-86v12" stroke="#fff" stroke-width="7" stroke-linecap="round"/>' +
      '<circle cx="62" cy="-62" r="4" fill="#fff"/>',
    cloud: '<path d="M-62 34a30 30 0 0 1 4-60 42 42 0 0 1 80-8 34 34 0 0 1 40 68z" fill="#9fc6e4"/>' +
      '<path d="M-40-70 40 50M40-70-40 50" stroke="#e0463c" stroke-width="14" stroke-linecap="round"/>',
    tabs: '<rect x="-84" y="-62" width="120" height="96" rx="10" fill="#9aa9b8"/><rect x="-84" y="-62" width="48" ' +
      'height="18" rx="6" fill="#7c8c9c"/><rect x="-36" y="-30" width="120" height="96" rx="10" fill="#6a7b8c"/>' +
      '<rect x="-36" y="-30" width="48" height="18" rx="6" fill="#55667a"/><rect x="-26" y="-8" width="100" ' +
      'height="64" rx="4" fill="#cfe8f5"/><circle cx="24" cy="24" r="18" fill="#ffcf3f"/>',
  };

  const element = (id) => document.getElementById(id);
  const shown = new Set();
  let wantsFullScreen = false;
  let started = false;
  // Saves set aside as the page read them, which the parent hears of once the game has started.
  const keptAtStart = [];

  let failureAction = () => {};

  /** Shows what went wrong to the parent; `detail` fills in the text, and `action` is what its button does. */
  function showFailure(kind, { detail = "", action = () => {} } = {}) {
    const known = failures[kind] ? kind : "start";
    if (shown.has(known) && !recurring.has(known)) return;
    shown.add(known);
    const failure = failures[known];
    element("failure-picture").innerHTML = pictures[failure.picture];
    element("failure-title").textContent = failure.title;
    element("failure-text").textContent = typeof failure.text === "function" ? failure.text(detail) : failure.text;
    element("failure-go-on").classList.toggle("hidden", !failure.playOn);
    element("failure-action").classList.toggle("hidden", !failure.action);
    element("failure-action").textContent = failure.action || "";
    failureAction = action;
    element("failure").dataset.kind = known;
    element("failure").classList.remove("hidden");
    if (!failures[kind]) console.error("The game could not start:", kind);
  }

  const hideFailure = () => element("failure").classList.add("hidden");

  function hasWebGL() {
    const canvas = document.createElement("canvas");
    return !!(canvas.getContext("webgl2") || canvas.getContext("webgl"));
  }

  // The service worker keeps the whole game for play without a network: the page as it is installed, the game and the
  // data that comes while she plays as they pass it, and the package as the page puts it there. At the first visit the
  // page waits for the worker to take it over before it loads the game, so that each file comes from the host once. A
  // worker that does not come soon (a slow host, a browser that holds it back) is not waited for: what came past it, or
  // through the worker of an older version, is fetched once more through the new one to be kept. A page that the
  // browser loads past the worker, as at a hard reload, plays all the same.
  const fetchedData = [];
  const gameFiles = ["pemma-zindle.js", "pemma-zindle.wasm", "pemma-zindle.data"];
  const longestWaitForTheWorker = 10000;
  const keeper = () => navigator.serviceWorker && navigator.serviceWorker.controller;

  // The package, once the game's loader has it: each of the game's files in it is a view of the one buffer that came.
  // The worker that passed it on asks for it to be put into its cache, which the page does from that buffer: a copy
  // that the worker kept as it passed, or one handed to it, stayed in memory, in some browsers in the page's process.
  let packageBytes = null;
  const packageWanted = new Map();
  // The worker that passed the page the game, if one did. A page that loaded the game past the worker fetches it once
  // more through the one that takes it over, which keeps the package itself: it may be of a newer version than the
  // page's own copy.
  let gameCameThrough = null;
  const keptByTheWorker = { headers: { "Pemma-Keep": "worker" } };
  const fetchAgain = (address) =>
    fetch(address, address === "pemma-zindle.data" ? keptByTheWorker : undefined).catch(() => {});

  function keepThePackage() {
    if (!packageBytes) return;
    const headers = { "Content-Type": "application/octet-stream", "Content-Length": String(packageBytes.byteLength) };
    for (const [address, cache] of packageWanted) {
      caches.open(cache).then((kept) => kept.put(address, new Response(packageBytes, { headers })))
        .catch((error) => console.warn("The game's package could not be kept:", error && error.name));
    }
    packageWanted.clear();
  }

  /** The buffer that the package's files are views of, which the game holds as long as it plays. */
  function thePackage() {
    const FS = window.Module.FS;
    for (const node of Object.values(FS.lookupPath("/data").node.contents || {})) {
      const bytes = node.contents;
      if (bytes instanceof Uint8Array && bytes.buffer !== window.Module.HEAP8.buffer &&
        bytes.byteLength < bytes.buffer.byteLength) return bytes.buffer;
    }
    console.warn("The game's package was not found among its files, so it is not kept for play without a network");
    return null;
  }

  /** Registers the worker; resolves once the game may be loaded. */
  function keepTheGame() {
    if (!("serviceWorker" in navigator)) return Promise.resolve();
    navigator.serviceWorker.addEventListener("message", (event) => {
      const { wanted, cache } = event.data || {};
      if (typeof wanted !== "string" || typeof cache !== "string" || !window.caches) return;
      if (!gameCameThrough || event.source !== gameCameThrough) return;
      packageWanted.set(wanted, cache);
      keepThePackage();
    });
    const inCharge = new Promise((done) => {
      navigator.serviceWorker.addEventListener("controllerchange", () => {
        for (const address of fetchedData) fetchAgain(address);
        done();
      });
      setTimeout(done, longestWaitForTheWorker);
    });
    const registered = navigator.serviceWorker.register("service-worker.js").then((registration) => {
      if (keeper()) return undefined;
      // One on its way to taking the page over; with none, the browser loaded the page past the one installed before.
      const active = registration.active;
      const coming = registration.installing || registration.waiting || (active?.state === "activating" ? active : null);
      if (!coming) return undefined;
      return new Promise((done) => {
        coming.addEventListener("statechange", () => {
          if (coming.state === "redundant") done();
        });
      });
    }, (error) => console.warn("No offline play:", error));
    return Promise.race([inCharge, registered]);
  }

  // A file of the data that comes while she plays; null when it cannot be had.
  async function fetchData(address) {
    const keptBy = keeper();
    const response = await fetch(address);
    if (!response.ok) return null;
    const bytes = new Uint8Array(await response.arrayBuffer());
    fetchedData.push(address);
    // The worker changed while it was on its way, after the others were fetched again.
    if (keeper() !== keptBy) fetchAgain(address);
    return bytes;
  }

  // The game, its code and its package come whole at the first visit however the network fares. A download that fails,
  // or that brings nothing for a while as over a network that went away unseen, is tried again: from where it stopped
  // where the host sends the rest of the same file, from its start where it does not. The first tries come soon and
  // unseen; a network that stays away is said to the parent, with a button that tries at once, and the page tries
  // again by itself as soon as the browser finds the network back.
  const stalledMs = 15000;
  // The first answer may be long in coming on a slow link: at the first visit the service worker keeps the game's code
  // whole before it hands it on. A host that is gone answers at once that it is, and one that says nothing at all is
  // given up on after this.
  const answerMs = 120000;
  const unseenTriesMs = 10000;
  const waitsBetweenTries = [1000, 2000, 4000, 8000, 15000];
  const tryingAgain = new Set();
  const tryAgainNow = () => {
    for (const now of tryingAgain) now();
  };
  window.addEventListener("online", tryAgainNow);

  /** What the host answered it has not got: no fault of the network's, and no try mends it. */
  class NotOnTheHost extends Error {}

  /** Waits before the next try, telling the parent where the download has stood still too long. */
  function nextTry(failures, stoppedSince) {
    const wait = waitsBetweenTries[Math.min(failures, waitsBetweenTries.length) - 1];
    if (navigator.onLine === false || Date.now() + wait - stoppedSince >= unseenTriesMs) {
      showFailure("dropped", { action: () => {
        hideFailure();
        tryAgainNow();
      } });
    }
    return new Promise((go) => {
      const now = () => {
        clearTimeout(timer);
        tryingAgain.delete(now);
        go();
      };
      const timer = setTimeout(now, wait);
      tryingAgain.add(now);
    });
  }

  /** A download has moved again: the parent's word that it stopped is taken back. */
  function movingAgain() {
    if (element("failure").dataset.kind === "dropped") hideFailure();
  }

  /** Where an answer of part of a file starts, and the whole file's size. */
  function partOf(response) {
    const range = /^bytes (\d+)-\d+\/(\d+)$/.exec(response.headers.get("Content-Range") || "");
    return range ? { start: Number(range[1]), size: Number(range[2]) } : null;
  }

  const readIntoBytes = 256 * 1024;

  /** A reader of `body` that reads into a buffer that is given it, where the browser has one; a plain one where not. */
  function readerOf(body) {
    try {
      return Object.assign(body.getReader({ mode: "byob" }), { readInto: true });
    } catch {
      return body.getReader();
    }
  }

  /**
   * One of the game's files, whole, as an ArrayBuffer, tried again until it comes; `moved(had, size)` hears how far
   * it has come (size 0 while it is not known).
   */
  async function fetchWhole(address, moved = () => {}) {
    // What has come: one buffer of the file's size where the host said it, the pieces as they came where not.
    let whole = null;
    let pieces = [];
    let had = 0;
    let size = 0;
    // What names this version of the file at the host, so that the rest asked for is of the same.
    let sameFile = null;
    let failures = 0;
    let stoppedSince = 0;
    for (;;) {
      const giveUp = new AbortController();
      let stall = 0;
      const heard = (ms = stalledMs) => {
        clearTimeout(stall);
        stall = setTimeout(() => giveUp.abort(), ms);
      };
      try {
        heard(answerMs);
        const rest = had > 0 && sameFile ? { Range: `bytes=${had}-`, "If-Range": sameFile } : {};
        // A try again goes past the browser's own cache, which may still be waiting on the download that stopped.
        const response = await fetch(address, { headers: rest, signal: giveUp.signal,
          cache: failures > 0 ? "no-store" : "default" });
        if (response.status >= 400 && response.status < 500) throw new NotOnTheHost(`${address}: ${response.status}`);
        if (!response.ok) throw new Error(`${address}: ${response.status}`);
        const part = response.status === 206 ? partOf(response) : null;
        if (response.status === 206 && (!part || part.start !== had || (size && part.size !== size))) {
          sameFile = null;
          throw new Error(`${address}: another part than the one asked for`);
        }
        if (!part) {
          had = 0;
          pieces = [];
          const length = Number(response.headers.get("Content-Length"));
          size = length > 0 && !response.headers.get("Content-Encoding") ? length : 0;
          whole = size ? new Uint8Array(size) : null;
        }
        const tag = response.headers.get("ETag");
        sameFile = (tag && !tag.startsWith("W/") ? tag : response.headers.get("Last-Modified")) || null;
        // Where the browser lets it, the body comes into one small buffer, again and again, and on into the file's: a
        // piece of its own for every part that comes would leave as much again in the page's memory until it is
        // collected.
        heard();
        const reader = readerOf(response.body);
        let scratch = reader.readInto && new ArrayBuffer(readIntoBytes);
        for (;;) {
          const read = scratch ? await reader.read(new Uint8Array(scratch)) : await reader.read();
          if (read.done) break;
          heard();
          const bytes = read.value;
          if (scratch) scratch = bytes.buffer;
          if (whole && had + bytes.byteLength <= size) whole.set(bytes, had);
          else if (whole) throw new Error(`${address}: longer than the host said`);
          else pieces.push(bytes);
          had += bytes.byteLength;
          if (failures > 0) movingAgain();
          failures = 0;
          moved(had, size);
        }
        clearTimeout(stall);
        if (size && had !== size) throw new Error(`${address}: ended ${size - had} bytes short`);
        if (whole) return whole.buffer;
        const joined = new Uint8Array(had);
        pieces.reduce((at, piece) => (joined.set(piece, at), at + piece.byteLength), 0);
        return joined.buffer;
      } catch (error) {
        clearTimeout(stall);
        if (error instanceof NotOnTheHost) throw error;
        if (failures === 0) stoppedSince = Date.now();
        console.warn(`${address} stopped coming at ${had} bytes, and is asked for again:`, error && error.name);
        await nextTry(++failures, stoppedSince);
      }
    }
  }

  /** Adds the game's loader to the page, again after a while where the network lets it fail. */
  function loadTheGame(failures = 0, stoppedSince = Date.now()) {
    const game = document.createElement("script");
    game.src = "pemma-zindle.js";
    game.onerror = async () => {
      game.remove();
      await nextTry(failures + 1, stoppedSince);
      loadTheGame(failures + 1, stoppedSince);
    };
    game.onload = () => { if (failures > 0) movingAgain(); };
    document.body.appendChild(game);
  }

  function download(file) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The share sheet where the browser has one. The player may close it; a browser that will not open it (as when
  // the tap that asked was too long ago) saves the picture instead, so the share is never lost unseen.
  function offerPicture(bytes, name, text) {
    const file = new File([bytes], name, { type: "image/png" });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], text }).catch((error) => {
        if (error.name !== "AbortError") download(file);
      });
    } else {
      download(file);
    }
    return true;
  }

  function wantFullScreen(on) {
    wantsFullScreen = on;
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
  }

  function stopBrowserGestures() {
    const stop = (event) => event.preventDefault();
    for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
      document.addEventListener(type, stop);
    document.addEventListener("touchmove", stop, { passive: false });
    // Full screen is the browser's to give at a tap, and an installed game has it already.
    document.addEventListener("pointerup", () => {
      const installed = matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
      if (wantsFullScreen && !installed && !document.fullscreenElement && document.documentElement.requestFullscreen)
        document.documentElement.requestFullscreen().catch(() => {});
    });
  }

  function showProgress(had, size) {
    if (size) element("progress").style.width = `${(100 * had) / size}%`;
  }

  function startAtTap() {
    // Before the game starts, /data holds the package's files alone.
    packageBytes = thePackage();
    keepThePackage();
    const start = element("start");
    element("loading").classList.add("hidden");
    start.classList.remove("hidden");
    start.addEventListener("pointerup", () => {
      start.classList.add("hidden");
      started = true;
      window.Module.callMain([]);
      for (const copy of keptAtStart) keptSave(copy, true);
      element("canvas").focus();
    }, { once: true });
    window.pemmaReady = true;
  }

  const running = () => started && !saves.stopped();

  function storeWholeState() {
    if (running()) window.Module._pemma_store_all();
  }

  /** Another tab took over: the game stops here, sound and all, and keeps nothing more. */
  function stopHere() {
    if (started) window.Module._pemma_stop();
    showFailure("taken", { action: () => takeOverAfterReload() });
  }

  // The tab's own storage, which a browser refused all the site's data gives no page.
  const tabStorage = () => {
    try {
      return window.sessionStorage;
    } catch {
      return null;
    }
  };

  function takeOverAfterReload() {
    tabStorage()?.setItem("pemma-take-over", "yes");
    location.reload();
  }

  /** Waits until this tab may write the save: at once, or once the parent asks to play here instead. */
  async function oneWriter() {
    if (tabStorage()?.getItem("pemma-take-over") === "yes") {
      tabStorage().removeItem("pemma-take-over");
      return saves.takeOver();
    }
    if (await saves.claim()) return undefined;
    await new Promise((chosen) => showFailure("elsewhere", { action: chosen }));
    hideFailure();
    return saves.takeOver();
  }

  async function keepsNothing() {
    if (!navigator.storage || !navigator.storage.estimate) return false;
    const { quota } = await navigator.storage.estimate().catch(() => ({}));
    return typeof quota === "number" && quota < leastQuota;
  }

  /** A save that could not be read was kept aside under this name, and the game went on without it or with part. */
  function keptSave(copy, afresh) {
    showFailure(afresh ? "damaged" : "partly", { detail: copy, action: () => putBack(copy) });
  }

  function putBack(copy) {
    if (started) window.Module._pemma_stop();
    saves.putBack(copy, "pmzl.ini").then(() => location.reload());
  }

  /** The save is there but is no save of the game's: the parent may set it aside and start afresh. */
  function unreadableSave(name) {
    showFailure("unreadable", { detail: name, action: () => saves.setAside(name).then(() => location.reload()) });
  }

  async function begin() {
    stopBrowserGestures();
    element("failure-go-on").addEventListener("click", hideFailure);
    element("failure-action").addEventListener("click", () => failureAction());
    // A tablet may end a page that is out of sight without a word, so what she sees is stored as it goes.
    document.addEventListener("freeze", storeWholeState);
    window.addEventListener("pagehide", storeWholeState);
    if (!hasWebGL()) return showFailure("webgl");
    if (!window.AudioContext && !window.webkitAudioContext) showFailure("sound");
    const worker = keepTheGame();

    await oneWriter();
    const opened = await saves.open({
      lost: stopHere,
      failing: (kind) => showFailure(kind),
      cleared: () => showFailure("cleared"),
    });
    // A database that cannot be opened has been said already, as full or as keeping nothing.
    const files = opened ? opened.files : [];
    if (opened && await keepsNothing()) showFailure("refused");
    else if (opened) keptAtStart.push(...opened.setAside);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

    // The package first, which the bar follows, then the game's code, which is far smaller.
    await worker;
    gameCameThrough = keeper();
    if (!gameCameThrough) fetchedData.push(...gameFiles);
    const preloaded = await fetchWhole("pemma-zindle.data", showProgress);

    window.Module = {
      canvas: element("canvas"),
      noInitialRun: true,
      // A package of another size is of another version than the loader: the loader fetches its own.
      getPreloadedPackage: (name, size) => (preloaded && preloaded.byteLength === size ? preloaded : null),
      instantiateWasm: (imports, instantiated) => {
        fetchWhole("pemma-zindle.wasm").then((code) => WebAssembly.instantiate(code, imports))
          .then(({ instance, module }) => instantiated(instance, module), (error) => showFailure(String(error)));
        return {};
      },
      pemmaPage: { keep: saves.keep, offerPicture, wantFullScreen, fetchData, showFailure: (what) => showFailure(what),
        unreadableSave, keptSave },
      preRun: [() => {
        const FS = window.Module.FS;
        FS.mkdirTree(saveFolder);
        for (const [name, bytes] of files) FS.writeFile(`${saveFolder}/${name}`, bytes);
        saves.attach(saveFolder, storeWholeState);
      }],
      onRuntimeInitialized: startAtTap,
      onAbort: (what) => showFailure(String(what)),
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
    };
    loadTheGame();
  }

  begin().catch((error) => showFailure(String(error)));
})();
