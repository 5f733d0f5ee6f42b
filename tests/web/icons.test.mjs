// The site's icons, which a tablet's home screen, a phone's launcher and the loading screen show: each is the desktop
// icon's picture at its size, pixel for pixel within the blur of scaling, and the manifest and the page name each.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { test } from "node:test";
import { browserFor, devices, minutes, site as siteFolder, siteAndProfile } from "./site.mjs";

const desktopIcons = resolve(process.env.ICONS || "build/icons");
// The game's own package is held back, so that the loading screen stays up to be looked at.
let release;
const released = new Promise((done) => { release = done; });
const shared = siteAndProfile((path) => (path.endsWith(".data") ? released : undefined));

/**
 * How two pictures drawn on squares of `size` pixels differ, over the pixels where the desktop icon is opaque (and
 * within `circle`, a radius in parts of the side, where one is given): the mean difference in steps of 255, and the
 * share of those pixels that differ by more than a blur can, as where a part of the picture is out of place. `place`
 * says where on its square each picture is drawn, as [left, top, width] in parts of the square.
 */
function difference({ icon, desktop, size, iconPlace = [0, 0, 1], desktopPlace = [0, 0, 1], circle = 0, farApart }) {
  const pixels = async (source, [left, top, width]) => {
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    const canvas = new OffscreenCanvas(size, size);
    const context = canvas.getContext("2d");
    context.imageSmoothingQuality = "high";
    context.drawImage(picture, left * size, top * size, width * size, width * size);
    return context.getImageData(0, 0, size, size).data;
  };
  return Promise.all([pixels(icon, iconPlace), pixels(desktop, desktopPlace)]).then(([a, b]) => {
    let sum = 0;
    let count = 0;
    let far = 0;
    for (let y = 0; y < size; ++y) {
      for (let x = 0; x < size; ++x) {
        const at = 4 * (y * size + x);
        if (b[at + 3] < 255) continue;
        if (circle && Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > circle * size) continue;
        let here = 0;
        for (let channel = 0; channel < 4; ++channel) here += Math.abs(a[at + channel] - b[at + channel]);
        sum += here;
        count += 4;
        if (here > 4 * farApart) ++far;
      }
    }
    return { mean: sum / count, count: count / 4, corner: a[3], far: far / (count / 4) };
  });
}

const dataUrl = async (file, type = "image/png") =>
  `data:${type};base64,${(await readFile(file)).toString("base64")}`;

// Scaling blurs edges by a step or two; a picture out of place differs by tens. A tile whose border alone is out of
// place (cut off at two sides) differs little on the mean, but there by far more than a blur can, which no more than a
// few pixels in a thousand of a whole icon do.
const sameWithinBlur = 6;
const farApart = 48;
const fewFarApart = 0.005;

test("each icon of the site is the desktop icon's picture, and the loading screen shows it",
  { timeout: minutes(10) }, async (t) => {
  const { context, page } = await browserFor(t, shared.profile, devices[0]);
  await page.goto(shared.site.address);
  const desktop = await dataUrl(join(desktopIcons, "256.png"));
  const compare = (options) => page.evaluate(difference.toString().replace(/^function difference/, "(function") +
    `)(${JSON.stringify({ desktop, farApart, ...options })})`);

  const cases = [
    { icon: "icon-180.png", size: 180 },
    { icon: "icon-192.png", size: 192 },
    { icon: "icon-512.png", size: 512 },
    { icon: "icon.svg", size: 256 },
  ];
  for (const { icon, size } of cases) {
    const { mean, count, far } = await compare({ icon, size });
    assert.ok(count > 0.8 * size * size, `${icon}: the desktop icon is opaque over only ${count} pixels`);
    assert.ok(mean < sameWithinBlur, `${icon} differs from the desktop icon by ${mean.toFixed(1)} on the mean`);
    assert.ok(far < fewFarApart, `${(100 * far).toFixed(1)} % of ${icon} is far from the desktop icon`);
  }

  // The maskable icon is the same picture at 80 %, on sky to its edges, so that a launcher's mask of any shape cuts
  // only sky: compared within the safe zone's circle, clear of the desktop tile's border.
  const maskable = await compare({ icon: "icon-maskable.png", size: 256, desktopPlace: [0.1, 0.1, 0.8], circle: 0.36 });
  assert.ok(maskable.mean < sameWithinBlur, `the maskable icon differs by ${maskable.mean.toFixed(1)} on the mean`);
  assert.equal(maskable.corner, 255, "the maskable icon's corner is not opaque sky");

  // The loading screen as the browser shows it, on the screen's own sky.
  await page.locator("#loading .logo").waitFor({ state: "visible" });
  const logo = `data:image/png;base64,${(await page.locator("#loading .logo").screenshot()).toString("base64")}`;
  const shown = await compare({ icon: logo, size: 256 });
  assert.ok(shown.mean < sameWithinBlur, `the loading screen's icon differs by ${shown.mean.toFixed(1)} on the mean`);
  release();
  await context.close();
});

test("the manifest and the page name every icon at its own size, the maskable one as such", { timeout: minutes(1) },
  async () => {
  const manifest = JSON.parse(await readFile(join(siteFolder, "manifest.webmanifest"), "utf8"));
  const sizeOf = async (file) => {
    const bytes = await readFile(join(siteFolder, file));
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
  };
  for (const icon of manifest.icons.filter(({ type }) => type === "image/png"))
    assert.equal(icon.sizes, await sizeOf(icon.src), icon.src);
  assert.deepEqual(manifest.icons.filter(({ purpose }) => purpose === "maskable").map(({ src }) => src),
    ["icon-maskable.png"]);
  const page = await readFile(join(siteFolder, "index.html"), "utf8");
  const touch = /<link rel="apple-touch-icon" sizes="(\d+x\d+)" href="([^"]+)">/.exec(page);
  assert.ok(touch, "the page names no apple-touch-icon");
  assert.deepEqual([touch[1], await sizeOf(touch[2])], ["180x180", "180x180"]);
});
