// The page around the game: it brings the data and the saved files, waits for the first tap, keeps what the game
// stores, and tells the child's parent when the browser cannot run or keep the game.
"use strict";

(() => {
  const saves = { name: "pemma-zindle", store: "files", folder: "/home/pemma" };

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
    start: {
      picture: "screen",
      title: "The game could not start",
      text: "Reload the page to try again.",
    },
  };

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
  };

  const element = (id) => document.getElementById(id);
  const shown = new Set();
  let database = null;
  let wantsFullScreen = false;

  function showFailure(kind) {
    const known = failures[kind] ? kind : "start";
    if (shown.has(known)) return;
    shown.add(known);
    const failure = failures[known];
    element("failure-picture").innerHTML = pictures[failure.picture];
    element("failure-title").textContent = failure.title;
    element("failure-text").textContent = failure.text;
    element("failure-go-on").classList.toggle("hidden", !failure.playOn);
    element("failure").classList.remove("hidden");
    if (!failures[kind]) console.error("The game could not start:", kind);
  }

  function hasWebGL() {
    const canvas = document.createElement("canvas");
    return !!(canvas.getContext("webgl2") || canvas.getContext("webgl"));
  }

  // The service worker keeps the whole game for play without a network: the page and the game as it is installed,
  // and the data that comes while she plays as it passes. At the first visit the worker takes the page over only once
  // it is installed, so what came before that, or through the worker of an older version, is fetched once more
  // through the new one to be kept. A page that the browser loads past the worker, as at a hard reload, plays all
  // the same.
  const fetchedData = [];
  const keeper = () => navigator.serviceWorker && navigator.serviceWorker.controller;

  function keepTheGame() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      for (const address of fetchedData) fetch(address).catch(() => {});
    });
    navigator.serviceWorker.register("service-worker.js").catch((error) => console.warn("No offline play:", error));
  }

  // A file of the data that comes while she plays; null when it cannot be had.
  async function fetchData(address) {
    const keptBy = keeper();
    const response = await fetch(address);
    if (!response.ok) return null;
    const bytes = new Uint8Array(await response.arrayBuffer());
    fetchedData.push(address);
    // The worker changed while it was on its way, after the others were fetched again.
    if (keeper() !== keptBy) fetch(address).catch(() => {});
    return bytes;
  }

  function openSaves() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(saves.name, 1);
      } catch (refused) {
        resolve(null);
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore(saves.store);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  function readSaves(db) {
    return new Promise((resolve) => {
      const files = [];
      const cursor = db.transaction(saves.store, "readonly").objectStore(saves.store).openCursor();
      cursor.onsuccess = () => {
        const next = cursor.result;
        if (!next) return resolve(files);
        files.push([next.key, next.value]);
        next.continue();
      };
      cursor.onerror = () => resolve(files);
    });
  }

  // A frame's changes go in one transaction: the browser keeps all of them or none, so a save is never half old.
  function keep(batch) {
    if (!database) return;
    let transaction;
    try {
      transaction = database.transaction(saves.store, "readwrite");
    } catch (closed) {
      showFailure("refused");
      return;
    }
    const files = transaction.objectStore(saves.store);
    for (const [name, bytes] of batch.written) files.put(bytes, name);
    for (const name of batch.removed) files.delete(name);
    transaction.onabort = () => {
      const error = transaction.error;
      showFailure(error && error.name === "QuotaExceededError" ? "full" : "refused");
    };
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

  function showProgress(status) {
    const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status);
    if (counts) element("progress").style.width = `${(100 * counts[1]) / counts[2]}%`;
  }

  function startAtTap() {
    const start = element("start");
    element("loading").classList.add("hidden");
    start.classList.remove("hidden");
    start.addEventListener("pointerup", () => {
      start.classList.add("hidden");
      window.Module.callMain([]);
      element("canvas").focus();
    }, { once: true });
    window.pemmaReady = true;
  }

  async function begin() {
    stopBrowserGestures();
    element("failure-go-on").addEventListener("click", () => element("failure").classList.add("hidden"));
    if (!hasWebGL()) return showFailure("webgl");
    if (!window.AudioContext && !window.webkitAudioContext) showFailure("sound");
    keepTheGame();

    database = await openSaves();
    const files = database ? await readSaves(database) : [];
    if (!database) showFailure("refused");
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

    window.Module = {
      canvas: element("canvas"),
      noInitialRun: true,
      pemmaPage: { keep, offerPicture, wantFullScreen, fetchData, showFailure: (what) => showFailure(what) },
      setStatus: showProgress,
      preRun: [() => {
        const FS = window.Module.FS;
        FS.mkdirTree(saves.folder);
        for (const [name, bytes] of files) FS.writeFile(`${saves.folder}/${name}`, new Uint8Array(bytes));
      }],
      onRuntimeInitialized: startAtTap,
      onAbort: (what) => showFailure(String(what)),
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
    };
    const game = document.createElement("script");
    game.src = "pemma-zindle.js";
    game.onerror = () => showFailure("start");
    document.body.appendChild(game);
  }

  begin().catch((error) => showFailure(String(error)));
})();
