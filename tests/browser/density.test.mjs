// On a screen with r device pixels to each of the page's pixels (a HiDPI screen, or the browser
// zoomed) the page shows, sharp, what the desktop's window shows on a desktop set to 96 × r dpi
// with as many pixels: one canvas pixel for each of the screen's, the whole game enlarged by r.
// A click lands where it was made: START deals; and a wider page stays sharp. (The desktop's
// own density test checks that window against the game at 96 dpi.)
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
    // The canvas has the whole device pixels the page's pixels cover.
    const canvasSize = [Math.floor(802 * ratio), Math.floor(535 * ratio)];
    const screenSize = `size:${canvasSize[0]}x${canvasSize[1]}`;
    const first = planGame({ ...game, steps: [screenSize] });
    const started = planGame({ ...game, steps: [screenSize, "click:B_start"] });
    assert.notDeepEqual(started.picture, first.picture, "START deals anew");
    const widened = ratio === 2 &&
        planGame({ ...game, steps: [screenSize, "click:B_start", "size:2000x1300"] });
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
      // The page has the screen's size already (a fractional one cannot be set again in whole
      // page pixels): only what follows it is played.
      assert.match(started.script[0], /^size /);
      await playScript(page, started.script.slice(1), { pixelRatio: ratio });
      await expectPicture(page, started.picture);
      if (widened) {
        await playScript(page, widened.script.slice(started.script.length), { pixelRatio: ratio });
        await expectPicture(page, widened.picture);
      }
      assert.deepEqual(page.problems, []);
    } finally {
      await chromium.close();
      await server.close();
    }
  });
}
