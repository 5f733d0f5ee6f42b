// Keeps the whole game for play without a network. What the first screens need is kept as the worker is installed;
// the rest of the data as the page fetches it while she plays, so that the first visit leaves the whole game here.
"use strict";

// The build fills these in: a new version of the game has a new cache.
const version = "@PEMMA_SITE_VERSION@";
const files = [@PEMMA_SITE_FILES@];
const cacheName = `pemma-zindle-${version}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

async function answer(event) {
  const request = event.request;
  const cache = await caches.open(cacheName);
  const kept = await cache.match(request, { ignoreSearch: true }) ||
    (request.mode === "navigate" ? await cache.match("./") : undefined);
  if (kept) return kept;
  const fetched = await fetch(request);
  // Kept before the page has it, so that what the game has is always here for the next visit.
  if (fetched.ok && new URL(request.url).pathname.includes("/data/")) await cache.put(request, fetched.clone());
  return fetched;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
