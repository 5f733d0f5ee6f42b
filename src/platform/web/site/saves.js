// The child's saved game in the browser's IndexedDB, as the page keeps it: one tab at a time writes it, what cannot
// be one of the game's files is set aside or left alone, and the page is told whenever keeping starts to fail.
"use strict";

window.pemmaSaves = (() => {
  const database = { name: "pemma-zindle", store: "files" };
  const lockName = "pemma-zindle-save";
  // Beside the files, a record names the tab that may write them. Its key is no string, so it is never a file's name.
  const writerKey = ["writer"];
  const tab = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  // How long a tab that takes over waits for the other to store what it shows; one that is frozen or dead never
  // answers, and the writer record keeps it from writing once it wakes.
  const handOverMs = 3000;
  // How long a lock may stay held after its page went away, as while a tab reloads or closes (Firefox lets a closed
  // tab's go some two seconds later). A tab that plays says so at once, and is not waited for.
  const releaseMs = 5000;
  // How long a tab that plays takes to answer over the channel.
  const answerMs = 500;
  const remakeAttempts = 10;
  const remakeWaitMs = 300;
  const copyPattern = /\.damaged-(\d+)$/;
  // A store takes a few kilobytes: where less than this is left of the site's share, the storage is full, whatever the
  // browser named the refusal.
  const nearlyFullBytes = 1024 * 1024;

  let db = null;
  // Why the database could not be opened, where it could not.
  let notOpened = null;
  let failing = false;
  // Where the storage was too full to name this tab the writer, the writer it found instead: until another tab is
  // named, this one stores as the writer all the same, and names itself with its first store that the browser keeps.
  let unclaimed = null;
  let stopped = false;
  let lastWrite = Promise.resolve();
  const tell = { lost: () => {}, failing: () => {}, cleared: () => {} };
  const channel = openChannel();

  /** The channel between the game's tabs; none where the browser has none, or refuses it with all the site's data. */
  function openChannel() {
    try {
      return "BroadcastChannel" in window ? new BroadcastChannel(lockName) : null;
    } catch {
      return null;
    }
  }

  const isCopy = (name) => copyPattern.test(name);
  // The game's files lie in one folder: a key that is no plain name there is no file of the game's.
  const isFileName = (key) => typeof key === "string" && key !== "" && key !== "." && key !== ".." &&
    !key.includes("/") && !key.includes("\0");
  const isBytes = (value) => value instanceof Uint8Array || value instanceof ArrayBuffer;

  /** The database, made with its store where it is not there or was made without one; null where it is refused. */
  function open(version) {
    return new Promise((resolve) => {
      notOpened = null;
      let request;
      try {
        request = version ? indexedDB.open(database.name, version) : indexedDB.open(database.name);
      } catch (refused) {
        notOpened = refused;
        resolve(null);
        return;
      }
      request.onupgradeneeded = () => {
        if (!request.result.objectStoreNames.contains(database.store)) request.result.createObjectStore(database.store);
      };
      request.onsuccess = () => {
        const opened = request.result;
        if (!opened.objectStoreNames.contains(database.store)) {
          opened.close();
          resolve(open(opened.version + 1));
          return;
        }
        // The browser closes it when the site's data is cleared; the game then makes its database again.
        opened.onclose = () => { if (db === opened) remake(); };
        opened.onversionchange = () => opened.close();
        resolve(opened);
      };
      request.onerror = () => {
        notOpened = request.error;
        resolve(null);
      };
      request.onblocked = () => resolve(null);
    });
  }

  /** The first free name for a copy of this file, among the keys there are. */
  function copyName(name, keys) {
    for (let number = 1; ; ++number) if (!keys.has(`${name}.damaged-${number}`)) return `${name}.damaged-${number}`;
  }

  async function bytesOf(value) {
    if (typeof value === "string") return new TextEncoder().encode(value);
    if (value instanceof Blob) return new Uint8Array(await value.arrayBuffer());
    return new Uint8Array(0);
  }

  /**
   * Names this tab the writer and reads the files, in one transaction, so that it reads all that an earlier writer
   * stored. A value of a kind the game never stores is kept as it is, as a damaged copy beside the file, and the
   * game starts without the file, as from a file it cannot read; a key that is no file's name is left alone.
   * Where the storage is too full to hold even the writer's name, the files are read all the same, so that she plays
   * her own game; only a value that would have been set aside then keeps them all unread, as nothing can be set aside.
   */
  function claimAndRead(claiming = true) {
    return new Promise((resolve) => {
      const found = [];
      const setAside = [];
      const odd = [];
      const keys = new Set();
      let transaction;
      try {
        transaction = db.transaction(database.store, claiming ? "readwrite" : "readonly");
      } catch (closed) {
        resolve({ files: [], setAside: [] });
        return;
      }
      const files = transaction.objectStore(database.store);
      let writerFound;
      if (claiming) {
        files.put(tab, writerKey);
      } else {
        const writer = files.get(writerKey);
        writer.onsuccess = () => { writerFound = writer.result; };
      }
      const cursor = files.openCursor();
      cursor.onsuccess = () => {
        const next = cursor.result;
        if (next) {
          if (isFileName(next.key)) {
            keys.add(next.key);
            if (isBytes(next.value)) found.push([next.key, new Uint8Array(next.value)]);
            else odd.push([next.key, next.value]);
          }
          next.continue();
          return;
        }
        for (const [name, value] of odd) {
          if (isCopy(name)) {
            found.push([name, value]);
            continue;
          }
          if (!claiming) {
            transaction.abort();
            return;
          }
          const copy = copyName(name, keys);
          keys.add(copy);
          files.put(value, copy);
          files.delete(name);
          found.push([copy, value]);
          setAside.push(copy);
        }
      };
      transaction.oncomplete = async () => {
        const whole = await Promise.all(found.map(async ([name, value]) => [name, isBytes(value) ? value :
          await bytesOf(value)]));
        if (!claiming) unclaimed = { writer: writerFound };
        resolve({ files: whole, setAside });
      };
      transaction.onabort = () => {
        const full = claiming && transaction.error && transaction.error.name === "QuotaExceededError";
        resolve(full ? claimAndRead(false) : { files: [], setAside: [] });
      };
    });
  }

  /** One transaction over the files; what its last request answered. */
  function request(make, mode = "readwrite") {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction(database.store, mode);
      const asked = make(transaction.objectStore(database.store));
      transaction.oncomplete = () => resolve(asked ? asked.result : undefined);
      transaction.onabort = () => reject(transaction.error);
    });
  }

  function written(transaction) {
    return new Promise((resolve) => {
      transaction.addEventListener("complete", () => resolve(true));
      transaction.addEventListener("abort", () => resolve(false));
    });
  }

  /**
   * Whether a refusal came of the storage being full: as the browser named it, or by what is left of the site's share.
   * Firefox, with the storage full, refuses a write at once, under another name, where the one before it was refused
   * as too large.
   */
  async function whyRefused(error) {
    if (error && error.name === "QuotaExceededError") return "full";
    const { usage, quota } = (await navigator.storage?.estimate?.().catch(() => null)) || {};
    return typeof usage === "number" && typeof quota === "number" && quota - usage < nearlyFullBytes ? "full"
      : "refused";
  }

  // Storing failed after it worked, or at the first try: the parent is told each time it starts to fail.
  async function failed(error) {
    console.warn("The save could not be stored:", error && error.name, error && error.message);
    if (failing) return;
    failing = true;
    tell.failing(await whyRefused(error));
  }

  /**
   * A frame's changes, in one transaction that the browser keeps whole or not at all, and only while this tab is
   * the writer: one that another tab took over from stops at its next store, whatever the locks said.
   */
  function keep(batch) {
    if (stopped || !db) return;
    let transaction;
    try {
      transaction = db.transaction(database.store, "readwrite");
    } catch (closed) {
      remake();
      return;
    }
    const files = transaction.objectStore(database.store);
    let overtaken = false;
    const writer = files.get(writerKey);
    writer.onsuccess = () => {
      const named = writer.result === tab;
      if (!named && !(unclaimed && writer.result === unclaimed.writer)) {
        overtaken = true;
        transaction.abort();
        return;
      }
      if (!named) files.put(tab, writerKey);
      for (const [name, bytes] of batch.written) files.put(bytes, name);
      for (const name of batch.removed) files.delete(name);
      if (transaction.commit) transaction.commit();
    };
    lastWrite = written(transaction).then((kept) => {
      if (overtaken) {
        lose();
      } else if (!kept) {
        failed(transaction.error);
      } else {
        failing = false;
        unclaimed = null;
      }
    });
  }

  /** Every file the game holds, stored whole, as into a database made again. */
  function keepAll(folder) {
    const FS = window.Module.FS;
    const names = FS.readdir(folder).filter((name) => isFileName(name) && FS.isFile(FS.stat(`${folder}/${name}`).mode));
    keep({ written: names.map((name) => [name, FS.readFile(`${folder}/${name}`)]), removed: [] });
  }

  let folder = null;
  let storeAll = () => {};

  // The site's data was cleared while she played: a new database, this tab its writer, and the whole state in it.
  async function remake() {
    if (stopped) return;
    db = null;
    // The browser may refuse it while it is still clearing: it is asked again a little later.
    for (let attempt = 0; attempt < remakeAttempts && !db; ++attempt) {
      if (attempt > 0) await new Promise((later) => { setTimeout(later, remakeWaitMs); });
      db = await open();
    }
    if (!db) return failed(notOpened);
    await claimAndRead();
    storeAll();
    keepAll(folder);
    await lastWrite;
    if (!failing) tell.cleared();
  }

  function lose() {
    if (stopped) return;
    stopped = true;
    tell.lost();
  }

  // The other tab that wants the save: this one stores what it shows, stops, and says so when it has.
  let handing = null;
  function handOver() {
    handing = handing || (async () => {
      if (!stopped) storeAll();
      await lastWrite;
      lose();
      if (channel) channel.postMessage({ stopped: tab });
    })();
    return handing;
  }

  // A page that is going away no longer plays, though its script may still run for a moment.
  let leaving = false;
  window.addEventListener("pagehide", () => { leaving = true; });
  window.addEventListener("pageshow", () => { leaving = false; });

  if (channel) {
    channel.onmessage = (event) => {
      const message = event.data || {};
      if (message.who && db && !stopped && !leaving) channel.postMessage({ playing: tab });
      if (message.stop && message.stop !== tab && db) handOver();
    };
  }

  /**
   * Holds the lock for as long as the page lives; true when it was had, null where the browser gives the site no locks
   * at all, as where the parent refused it all its data. One stolen from this tab hands over.
   */
  function hold(options) {
    return new Promise((resolve) => {
      let granted = false;
      const given = (lock) => {
        granted = !!lock;
        resolve(granted);
        return lock ? new Promise(() => {}) : undefined;
      };
      const refused = (error) => {
        if (granted) handOver();
        else resolve(error && error.name === "SecurityError" ? null : false);
      };
      try {
        navigator.locks.request(lockName, options, given).catch(refused);
      } catch (error) {
        refused(error);
      }
    });
  }

  /**
   * Asks for the lock, waiting a little, as the page before a reload, or a tab that was closed, may not have let it go
   * yet; but no longer than it takes a tab that plays to say so.
   */
  async function holdSoon() {
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), releaseMs);
    anotherPlays().then((plays) => { if (plays) giveUp.abort(); });
    const had = await hold({ signal: giveUp.signal });
    clearTimeout(timer);
    return had;
  }

  /** Whether another tab answers that it plays, where the browser has no locks. */
  function anotherPlays() {
    if (!channel) return Promise.resolve(false);
    return new Promise((resolve) => {
      const heard = (event) => { if (event.data && event.data.playing) finish(true); };
      const finish = (answer) => {
        channel.removeEventListener("message", heard);
        clearTimeout(timer);
        resolve(answer);
      };
      const timer = setTimeout(() => finish(false), answerMs);
      channel.addEventListener("message", heard);
      channel.postMessage({ who: tab });
    });
  }

  /** Waits until the tab that played has stored and stopped, or for as long as a live one would take. */
  function stopOthers() {
    if (!channel) return Promise.resolve();
    return new Promise((resolve) => {
      const heard = (event) => { if (event.data && event.data.stopped) finish(); };
      const finish = () => {
        channel.removeEventListener("message", heard);
        clearTimeout(timer);
        resolve();
      };
      const timer = setTimeout(finish, handOverMs);
      channel.addEventListener("message", heard);
      channel.postMessage({ stop: tab });
    });
  }

  return {
    /** Whether this tab may write the save: false while another tab plays. */
    async claim() {
      const had = navigator.locks ? await hold({ ifAvailable: true }) : null;
      if (had === null) return !(await anotherPlays());
      return had || (await holdSoon()) === true;
    },

    /** Takes the save from the tab that plays, which stores what it shows and stops. */
    async takeOver() {
      const waited = stopOthers();
      if (navigator.locks) await hold({ steal: true });
      await waited;
    },

    /**
     * Opens the database and reads the files, naming this tab their writer; null where the browser will not open it.
     * `hooks` hears what happens: `failing(kind)` when storing starts to fail (or nothing can be kept from the start),
     * `lost()` when another tab took over, `cleared()` when the site's data was cleared and made again.
     */
    async open(hooks) {
      Object.assign(tell, hooks);
      db = await open();
      if (!db) {
        await failed(notOpened);
        return null;
      }
      return claimAndRead();
    },

    /** Where the game keeps its files, and how it stores its whole state at once, once it runs. */
    attach(gameFolder, storeWholeState) {
      folder = gameFolder;
      storeAll = storeWholeState;
    },

    keep,
    stopped: () => stopped,

    /** Stops storing, and puts a kept copy back in its file's place, as bytes, for the game to start from. */
    async putBack(copy, name) {
      stopped = true;
      await lastWrite;
      const value = await request((files) => files.get(copy), "readonly");
      const bytes = isBytes(value) ? value : await bytesOf(value);
      await request((files) => {
        files.put(bytes, name);
        files.delete(copy);
      });
    },

    /** Stops storing, and keeps a file as a copy beside it, as it is, so that the game starts without it. */
    async setAside(name) {
      stopped = true;
      await lastWrite;
      const keys = new Set((await request((files) => files.getAllKeys(), "readonly")).filter(isFileName));
      const value = await request((files) => files.get(name), "readonly");
      await request((files) => {
        files.put(value, copyName(name, keys));
        files.delete(name);
      });
    },
  };
})();
