// On a screen with two device pixels to each of the page's pixels (a HiDPI screen, or the
// browser zoomed to 200 %) the page shows, sharp, what the desktop's window shows on a desktop set
// to 192 dpi with as many pixels: one canvas pixel for each of the screen's, the layout fitted to
// the density. A click lands where it was made: START deals; and a wider page stays sharp.
//
//   node density.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { expectPicture, planGame, playScript } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const game = { tool, desktopGameDir, seed: "20261216", time: "12:34:56", dpi: 192 };
const viewport = { width: 802, height: 535, deviceScaleFactor: 2 };
const screenSize = `size:${viewport.width * 2}x${viewport.height * 2}`;

test("at a device pixel ratio of 2 the page is the desktop's window at 192 dpi", async () => {
  const first = planGame({ ...game, steps: [screenSize] });
  const started = planGame({ ...game, steps: [screenSize, "click:B_start"] });
  assert.notDeepEqual(started.picture, first.picture, "START deals anew");
  const widened = planGame({ ...game, steps: [screenSize, "click:B_start", "size:2000x1300"] });
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const url = `${server.url}?seed=${game.seed}&time=${game.time}`;
    const page = await openPage(chromium.browser, url, { viewport });
    assert.deepEqual(await page.evaluate(() => {
      const canvas = document.querySelector("canvas");
      return [canvas.width, canvas.height];
    }), [viewport.width * 2, viewport.height * 2], "the canvas's own pixels are the screen's");
    await expectPicture(page, first.picture);
    await playScript(page, started.script, { pixelRatio: 2 });
    await expectPicture(page, started.picture);
    await playScript(page, widened.script.slice(started.script.length), { pixelRatio: 2 });
    await expectPicture(page, widened.picture);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
