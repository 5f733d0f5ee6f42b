import { test } from "node:test";
import { mkdtemp } from "node:fs/promises";
import { devices, launch, openSite, shot, start, tap, untilRoom, waitFrames } from "../site.mjs";
test("dbg", async () => {
  const device = devices[0];
  const site = await openSite((path) => (path.includes("/data/") ? new Promise(() => {}) : undefined));
  const profile = await mkdtemp("/tmp/w3dbg-");
  const first = await launch(profile, device);
  const page = first.pages()[0] || await first.newPage();
  await page.goto(site.address);
  await start(page, device, "unfinished");
  await first.close();
  site.close();
  const offline = await launch(profile, device);
  await offline.setOffline(true);
  const again = offline.pages()[0] || await offline.newPage();
  again.on("console", (m) => console.log("console:", m.text().slice(0, 200)));
  again.on("pageerror", (e) => console.log("pageerror:", String(e).slice(0, 300)));
  await again.goto(site.address);
  await start(again, device, "offline-unfinished");
  await tap(again, device, device.layout.play);
  await untilRoom(again, device, "story");
  for (let i = 0; i < 14; ++i) {
    await tap(again, device, device.layout.story);
    await again.waitForTimeout(8000);
    console.log(i, JSON.stringify(await again.evaluate(() => [window.Module._pemma_room(), window.Module._pemma_frames(), window.Module._pemma_curtain_closed(), window.Module._pemma_data_missing(), window.Module._pemma_data_arrived(), window.Module._pemma_data_awaited(), document.getElementById("failure").className, document.getElementById("failure").dataset.kind])));
    if (i % 3 === 2) await shot(again, device, `dbg-off-${i}`);
  }
  await offline.close();
});
