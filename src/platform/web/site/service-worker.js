// Keeps the whole game for play without a network, each file of it fetched from the host once. The page waits for the
// worker before it loads the game, so that the game and its package pass through the worker: the game is kept as it
// passes, and the page puts the package into the worker's cache once the game has it; the install keeps only the rest
// of what is beside the page. The data that comes while she plays is kept as the page fetches it, so that the first visit leaves
// the whole game here.
"use strict";

// The build fills these in: a new version of the game has a new cache.
const version = "@PEMMA_SITE_VERSION@";
const files = [@PEMMA_SITE_FILES@];
const game = [@PEMMA_SITE_GAME@];
const cacheName = `pemma-zindle-${version}`;

/** The path of a request on this site, with no query. */
const pathOf = (url) => new URL(url).pathname;
const scope = pathOf(self.registration.scope);
const inData = (url) => pathOf(url).startsWith(`${scope}data/`);
const isGame = (url) => game.some((name) => pathOf(url) === scope + name);

self.addEventListener("install", (event) => {
  // A new version comes while the page plays an older one, which fetches nothing of the new: it is kept whole here.
  const keptNow = self.registration.active ? files : files.filter((name) => !game.includes(name));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(keptNow)).then(() => self.skipWaiting()));
});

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
  const fetched = await fetch(request);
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
  return (stored && await cache.match(request)) || fetch(request);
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
