// The daily gift as the site's other tests meet it, with the browser's calendar clock set to a day of the week: the
// player past the tutorial that they put in place has the day's gift at her first launch and none at the next; a
// launch on the following day brings the next day's gift. Either way the home screen is left clear to play on.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  browserFor, coinsAfter, devices, minutes, playerPastTheTutorial, putSave, saved, siteAndProfile, start, tap,
  untilRoom,
} from "./site.mjs";

const device = devices[0];
// The clock as each browser starts, one browser after the other on one profile.
const weeks = [
  { name: "on a Wednesday", clocks: ["2026-12-30 12:00:00"] },
  { name: "on a Saturday", clocks: ["2027-01-02 12:00:00"] },
  { name: "from a Tuesday into the Wednesday after", clocks: ["2026-12-29 12:00:00", "2026-12-30 00:00:05"] },
];

describe("whatever the day", { concurrency: true }, () => {
  for (const { name, clocks } of weeks) {
    describe(name, () => {
      const shared = siteAndProfile();
      test("the seeded player's first launch of a day has its gift, the next none, and the home screen is clear",
        { timeout: minutes(15) }, async (t) => {
        let coins = "500";
        for (const [day, clock] of clocks.entries()) {
          const { context, page } = await browserFor(t, shared.profile, device, { clock });
          await page.goto(shared.site.address);
          await page.waitForFunction(() => window.pemmaReady === true, null, { timeout: 180_000 });
          const today = await page.evaluate(() => new Date().getDay());
          assert.equal(today, new Date(`${clock.replace(" ", "T")}Z`).getUTCDay(), "the browser's clock is not set");
          if (day === 0) await putSave(page, await playerPastTheTutorial(coins, 4, today));
          await page.reload();
          const step = `day${day}-${today}`;
          const first = await start(page, device, `${step}-first`);
          const found = await saved(page);
          assert.deepEqual([first.gift, found.days, found.coins],
            [true, String(day + 1), coinsAfter(coins, { ...found, gift: true })], "at the day's first launch");
          coins = found.coins;

          await page.reload();
          const next = await start(page, device, `${step}-next`);
          assert.deepEqual([next.gift, (await saved(page)).coins], [false, coins], "at the day's next launch");
          await tap(page, device, device.layout.play);
          await untilRoom(page, device, "story");
          await context.close();
        }
      });
    });
  }
});
