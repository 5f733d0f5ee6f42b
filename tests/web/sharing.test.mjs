// Sharing the wardrobe's picture in Chromium: where the browser has no share sheet, as on a desktop, the picture
// is downloaded; where it has one, the picture and the game's text go to it, and where that sheet will not open the
// picture is downloaded after all. Either way the game plays on in the wardrobe.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";
import { browserFor, devices, intoTheHouse, minutes, playerPastTheTutorial, putSave, shot, siteAndProfile, start, state,
  tap, tapInto, waitFrames } from "./site.mjs";

const device = devices[0];
// Points of the 4:3 design screen, as the driver's list gives them.
const at = {
  bedroomDoor: [1058, 412], wardrobe: [1073, 353], camera: [1224, 905], share: [720, 982], facebook: [545, 983],
  twitter: [895, 983],
};
const text = "Check out my collection of dresses and hair styles, at Pemma Zindle!";

const shared = siteAndProfile();

/** The width and height of a PNG file, or null when it is none. */
function pngSize(bytes) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length < 24 || !bytes.subarray(0, 8).equals(signature)) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/** Takes her picture in the wardrobe and opens the share dialog under it. */
async function pictureToShare(page) {
  await tap(page, device, at.camera);
  await waitFrames(page, 40);
  await tap(page, device, at.share);
  await waitFrames(page, 60);
}

test("the wardrobe's picture is downloaded where there is no share sheet, and handed to one where there is",
  { timeout: minutes(15) }, async (t) => {
  const { context, page } = await browserFor(t, shared.profile, device);
  await page.goto(shared.site.address);
  await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
  await putSave(page, await playerPastTheTutorial(1000, 4));
  await page.reload();
  await start(page, device, "share");
  // Each room takes taps once its curtain has opened.
  await intoTheHouse(page, device);
  await waitFrames(page, 90);
  await tapInto(page, device, at.bedroomDoor, "bedroom");
  await waitFrames(page, 90);
  await tapInto(page, device, at.wardrobe, "wardrobe");
  await waitFrames(page, 90);

  await pictureToShare(page);
  await shot(page, device, "share-dialog");
  const downloading = page.waitForEvent("download", { timeout: 60_000 });
  await tap(page, device, at.facebook);
  const download = await downloading;
  const size = pngSize(await readFile(await download.path()));
  assert.ok(size, `${download.suggestedFilename()} is no PNG picture`);
  assert.equal(size[0] * 3, size[1] * 4, `the picture is ${size.join(" x ")}, not the 4:3 room`);
  await waitFrames(page, 60);
  await shot(page, device, "share-downloaded");

  // A browser with a share sheet, as on a tablet.
  await page.evaluate(() => {
    window.pemmaShared = [];
    navigator.canShare = (data) => Array.isArray(data.files) && data.files.length > 0;
    navigator.share = async (data) => {
      const [file] = data.files;
      window.pemmaShared.push({ name: file.name, type: file.type, bytes: file.size, text: data.text });
    };
  });
  await pictureToShare(page);
  await tap(page, device, at.twitter);
  await waitFrames(page, 30);
  const [offered] = await page.evaluate(() => window.pemmaShared);
  assert.ok(offered && offered.bytes > 0, "nothing reached the share sheet");
  assert.deepEqual({ ...offered, bytes: 0 }, { name: "Pemma_Zindle.png", type: "image/png", bytes: 0, text });

  // A share sheet that the browser will not open: the picture is downloaded instead.
  await page.evaluate(() => {
    navigator.share = async () => { throw new DOMException("the tap was too long ago", "NotAllowedError"); };
  });
  await pictureToShare(page);
  const refused = page.waitForEvent("download", { timeout: 60_000 });
  await tap(page, device, at.facebook);
  assert.ok(pngSize(await readFile(await (await refused).path())), "the refused share was not downloaded");
  await waitFrames(page, 60);
  assert.equal((await state(page)).room, 18 + device.layout.rooms);
  await shot(page, device, "share-sheet");
  await context.close();
});
