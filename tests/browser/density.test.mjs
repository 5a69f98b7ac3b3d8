// On a screen with r device pixels to each of the page's pixels (a HiDPI screen, or the browser
// zoomed) a page of the game's 96-dpi size shows, sharp, what the desktop's window shows on a
// desktop set to 96 × r dpi: one canvas pixel for each of the screen's, the whole game enlarged
// by r. A click lands where it was made: START deals. (The desktop's own density test checks
// that window against the game at 96 dpi; page_fit.test.mjs the pages of other sizes.)
//
//   node density.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { expectPicture, planGame, playScript } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const pins = { tool, desktopGameDir, seed: "20261216", time: "12:34:56" };

for (const ratio of [1.25, 1.5, 2, 3]) {
  test(`at a device pixel ratio of ${ratio} the page is the desktop's window at ${96 * ratio} dpi`,
       async () => {
    const game = { ...pins, dpi: 96 * ratio };
    const viewport = { width: 802, height: 535, deviceScaleFactor: ratio };
    // The canvas is the game's window at that density, each length rounded to whole pixels.
    const canvasSize = [Math.round(802 * ratio), Math.round(535 * ratio)];
    const first = planGame({ ...game, steps: [] });
    const started = planGame({ ...game, steps: ["click:B_start"] });
    assert.notDeepEqual(started.picture, first.picture, "START deals anew");
    const server = await serveFolder(pageDir);
    const chromium = await launchBrowser();
    try {
      const url = `${server.url}?seed=${game.seed}&time=${game.time}`;
      const page = await openPage(chromium.browser, url, { viewport });
      assert.deepEqual(await page.evaluate(() => {
        const canvas = document.querySelector("canvas");
        return [canvas.width, canvas.height];
      }), canvasSize, "the canvas's own pixels are the screen's");
      await expectPicture(page, first.picture);
      await playScript(page, started.script);
      await expectPicture(page, started.picture);
      assert.deepEqual(page.problems, []);
    } finally {
      await chromium.close();
      await server.close();
    }
  });
}
