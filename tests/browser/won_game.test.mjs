// A first run won by clicks on the page as on the desktop: the notice, then the page shows what
// the desktop's window shows (score, unlocked level, the next deal) and stores what its progress
// file holds; a reload keeps the progress.
//
//   node won_game.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { expectPicture, planGame, playScript, storedProgress } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const game = { tool, desktopGameDir, seed: "20261216", time: "12:34:56" };

test("a won game shows and stores what the desktop does, and a reload keeps it", async () => {
  const won = planGame({ ...game, steps: ["win"] });
  assert.ok(won.script.includes("notice CONGRATULATIONS!!!"));
  const reloaded = planGame({ ...game, steps: [], progress: won.progress });
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, `${server.url}?seed=${game.seed}&time=${game.time}`);
    await playScript(page, won.script);
    await expectPicture(page, won.picture);
    assert.equal(await storedProgress(page), won.progress);

    await page.evaluate(() => { delete globalThis.firstFrameAt; });
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => globalThis.firstFrameAt !== undefined);
    await expectPicture(page, reloaded.picture);
    assert.equal(await storedProgress(page), won.progress);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
