// A first run won by clicks on the page as on the desktop: the notice, then the page shows what
// the desktop's window shows (score, unlocked level, the next deal) and stores what its progress
// file holds; a reload keeps the progress. A page reloaded or closed while the notice is up keeps
// the win, as the desktop does when its window closes during the notice.
//
//   node won_game.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { boxText, expectPicture, planGame, playScript, storedProgress } from "./play.mjs";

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

test("a win is kept when its page is reloaded or closed while the notice is up", async () => {
  const won = planGame({ ...game, steps: ["win"] });
  const notice = won.script.indexOf("notice CONGRATULATIONS!!!");
  assert.ok(notice > 0);
  const url = (server) => `${server.url}?seed=${game.seed}&time=${game.time}`;
  // Each way the page may go leaves a page of the same site that reads the stored progress.
  const leavings = {
    reloaded: async (page) => {
      await page.evaluate(() => { delete globalThis.firstFrameAt; });
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => globalThis.firstFrameAt !== undefined);
      return page;
    },
    closed: async (page, browser, server) => {
      await page.close();
      return openPage(browser, url(server));
    },
  };
  for (const [how, leave] of Object.entries(leavings)) {
    const server = await serveFolder(pageDir);
    const chromium = await launchBrowser();
    try {
      const page = await openPage(chromium.browser, url(server));
      await playScript(page, won.script.slice(0, notice));
      await page.waitForFunction(() => {
        const box = document.getElementById("pellora-box");
        return box !== null && !box.hidden && box.textContent === "CONGRATULATIONS!!!";
      }, { timeout: 30000 });
      assert.notEqual(await storedProgress(page), won.progress, `${how}: saved before the notice closed`);
      const next = await leave(page, chromium.browser, server);
      assert.equal(await storedProgress(next), won.progress, `${how}: the win was lost`);
      assert.equal(await boxText(next), "", how);
      assert.deepEqual(next.problems, [], how);
    } finally {
      await chromium.close();
      await server.close();
    }
  }
});
