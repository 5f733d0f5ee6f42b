// Keeps the whole game for play without a network, each file of it fetched from the host once. The page waits for the
// worker before it loads the game, so that the game and its package pass through the worker: the game is kept as it
// passes, and the page puts the package into the worker's cache once the game has it; the install keeps only the rest
// of what is beside the page. The data that comes while she plays is kept as the page fetches it, so that the first
// visit leaves the whole game here.
//
// A new version is installed while an older one plays, and takes over only once its cache holds every file of the
// site: what is the same as in an older cache, byte for byte, is taken from there, and only the rest is fetched. Until
// then the older version's cache stays whole, for play without a network.
"use strict";

// The build fills these in: each file of the site that the worker keeps, with the start of the SHA-256 digest of its
// bytes, and those of them that the page itself loads. A new version of the game has a new cache.
const version = "@PEMMA_SITE_VERSION@";
const files = {
@PEMMA_SITE_FILES@};
const game = [@PEMMA_SITE_GAME@];
const cachePrefix = "pemma-zindle-";
const cacheName = `${cachePrefix}${version}`;

/** The path of a request on this site, with no query. */
const pathOf = (url) => new URL(url).pathname;
const scope = pathOf(self.registration.scope);
const inData = (url) => pathOf(url).startsWith(`${scope}data/`);
const isGame = (url) => game.some((name) => pathOf(url) === scope + name);

// What the worker fetches is what the host serves now. A host that sends no Cache-Control leaves the browser to guess
// how long its files stay fresh, and a file that was put there a week ago is taken as fresh for most of a day: the
// browser's own cache would answer with the older version's. So the host is asked each time whether a file changed,
// and a file of a new version, which is known to have changed, is fetched from it whole. A request that goes past the
// browser's cache already, as the page's download tried again does, keeps its own way.
const fromTheHost = (request) => fetch(request.mode === "navigate" || request.cache !== "default"
  ? request
  : new Request(request, { cache: "no-cache" }));
const changedAtTheHost = (name) => fetch(name, { cache: "reload" });

self.addEventListener("install", (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

/**
 * Each try at installing a version gathers into a cache of its own, and ends only once that cache holds all that it
 * gathered. A try that was cut short, its worker ended with some of its writes on the way, leaves a cache that cannot
 * be trusted to take more: WebKit then shows none of what that cache holds, and a file put there again is said to be
 * kept and is not. So the version's cache is made anew, and what the earlier try left is one more place to copy a
 * file from, whose bytes are checked as any other's.
 */
async function install() {
  const leftByAnEarlierTry = (await caches.has(cacheName)) ? [await caches.open(cacheName)] : [];
  if (leftByAnEarlierTry.length > 0) await caches.delete(cacheName);
  const cache = await caches.open(cacheName);
  const names = self.registration.active ? await keepEveryFile(cache, leftByAnEarlierTry) :
    await keepWhatIsBesideThePage(cache);
  const kept = new Set((await cache.keys()).map((request) => pathOf(request.url)));
  const missing = names.filter((name) => !kept.has(pathOf(new URL(name, self.registration.scope))));
  if (missing.length > 0) throw new Error(`${missing.length} files were not kept, ${missing[0]} among them`);
}

/**
 * At the first visit the page fetches the game and its data through the worker, which keeps them as they pass; the
 * install keeps the rest. The names of what it kept.
 */
async function keepWhatIsBesideThePage(cache) {
  const beside = Object.keys(files).filter((name) => !game.includes(name) && !name.startsWith("data/"));
  await cache.addAll(beside.map((name) => new Request(name, { cache: "no-cache" })));
  return beside;
}

// Files are gathered a few at a time, as the page fetches them: one at a time would leave a slow link idle between them.
const gatheredAtOnce = 6;

/**
 * A new version while an older one plays, which fetches nothing of the new: every file is kept in `cache` before this
 * worker takes over. A file whose digest this version's list gives is taken from whichever cache holds those bytes
 * already, an older version's or one of `earlier` (what an earlier try at this version left), and the rest is
 * fetched. A file that cannot be had fails the install: the older version goes on, whole, and the browser tries again
 * later. The names of what it kept.
 */
async function keepEveryFile(cache, earlier) {
  const older = (await caches.keys()).filter((name) => name.startsWith(cachePrefix) && name !== cacheName);
  const sources = [...earlier, ...await Promise.all(older.map((name) => caches.open(name)))];
  const waiting = Object.keys(files);
  // Once one file cannot be had the install has failed: the others stop rather than fetch for a cache set aside.
  let failed = false;
  const gatherer = async () => {
    for (let name = waiting.shift(); name !== undefined && !failed; name = waiting.shift()) {
      await keepFile(cache, sources, name).catch((error) => {
        failed = true;
        throw error;
      });
    }
  };
  await Promise.all(Array.from({ length: gatheredAtOnce }, gatherer));
  return Object.keys(files);
}

async function keepFile(cache, sources, name) {
  for (const source of sources) {
    const kept = await source.match(name, { ignoreSearch: true });
    if (!kept) continue;
    const bytes = await kept.arrayBuffer();
    if ((await digestOf(bytes)) !== files[name]) continue;
    await cache.put(name, new Response(bytes, { headers: kept.headers }));
    return;
  }
  const fetched = await changedAtTheHost(name);
  if (!fetched.ok) throw new Error(`${name} could not be had (${fetched.status})`);
  await cache.put(name, fetched);
}

/** The start of the SHA-256 digest of `bytes` in hex, as the build lists it. */
async function digestOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return [...digest.subarray(0, 8)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

/** Whether `address` is this site's package. */
const thePackage = (address) => new URL(address).origin === self.location.origin && isGame(address) &&
  pathOf(address).endsWith(".data");

async function answer(request, keep, clientId) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(request, { ignoreSearch: true }) ||
    (request.mode === "navigate" ? await cache.match("./") : undefined);
  if (kept) return kept;
  const fetched = await fromTheHost(request);
  if (!fetched.ok) return fetched;
  // A file of the data is kept before the page has it, so that what the game has is always here for the next visit.
  // A cache that refuses it (the storage full) costs the next visit a download, never this one its file.
  if (inData(request.url)) await cache.put(request, fetched.clone()).catch(() => {});
  if (!isGame(request.url)) return fetched;
  // The package reaches the page as it comes, so that its progress bar moves, and the page keeps it here once the game
  // has it. A copy of the worker's own, taken as it passed, waited in memory for whichever of the page and the cache
  // read it the slower, and some browsers run the worker in the page's own process: the page's process was left
  // holding as much again as the package and the page's own copy of it together. A page that loaded the game past the
  // worker fetches the package again for the worker to keep, as it keeps the game: the copy that page holds may be of
  // an older version than this worker's.
  if (thePackage(request.url) && request.headers.get("Pemma-Keep") !== "worker") {
    keep(askForThePackage(request.url, clientId).catch(() => {}));
    return fetched;
  }
  // The game goes into the cache without passing through the worker's own memory, and to the page from there: a copy
  // that passes through the worker leaves the page's process larger for as long as it lives.
  // Where the cache refuses it, the page has it from the host once more rather than not at all.
  const stored = await cache.put(request, fetched).then(() => true, () => false);
  return (stored && await cache.match(request)) || fromTheHost(request);
}

/**
 * Asks the page that fetched the package (or, where the browser does not say which, every page) to put it into this
 * worker's cache once the game has it.
 */
async function askForThePackage(address, clientId) {
  const asking = clientId ? [await self.clients.get(clientId)] : await self.clients.matchAll({ type: "window" });
  for (const client of asking) client?.postMessage({ wanted: address, cache: cacheName });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The worker lives on until what passed it is kept.
  let keep;
  event.waitUntil(new Promise((done) => { keep = done; }));
  const answering = answer(request, keep, event.clientId || event.resultingClientId);
  answering.then(() => keep(), () => keep());
  event.respondWith(answering);
});
