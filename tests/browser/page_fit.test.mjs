// The page fits the whole game to any screen, centred and as large as the screen allows: the
// game is laid out at the density that fills the page (the desktop's window at that density,
// pixel for pixel). On a phone, upright and on its side, with touch: the whole game is in view,
// a game is won by taps alone (its notice then closed with Enter) with the page never scrolled,
// zoomed or selected, and turning the phone mid-game refits the game at once and keeps it. A full-HD and a 4K page are filled.
//
//   node page_fit.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { boxText, expectPicture, planGame, playScript, storedProgress } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const pins = { tool, desktopGameDir, seed: "20261216", time: "12:34:56" };
const url = (server) => `${server.url}?seed=${pins.seed}&time=${pins.time}`;

// Where the canvas stands on the page, with the page's size and state.
const shownCanvas = (page) => page.evaluate(() => {
  const canvas = document.querySelector("canvas");
  const at = canvas.getBoundingClientRect();
  return {
    left: at.left, top: at.top, right: at.right, bottom: at.bottom,
    width: canvas.width, height: canvas.height,
    view: [document.documentElement.clientWidth, document.documentElement.clientHeight],
    scroll: [window.scrollX, window.scrollY],
    zoom: window.visualViewport.scale,
    selected: String(window.getSelection()),
  };
});

// The whole canvas is in view, centred, and fills the view across or down (to a pixel).
function assertFits(shown, what) {
  const [width, height] = shown.view;
  const slack = 1;
  assert.ok(shown.left >= -slack && shown.top >= -slack && shown.right <= width + slack &&
            shown.bottom <= height + slack, `${what}: cut (${JSON.stringify(shown)})`);
  assert.ok(Math.abs(shown.left - (width - shown.right)) <= slack &&
            Math.abs(shown.top - (height - shown.bottom)) <= slack, `${what}: not centred`);
  assert.ok(shown.right - shown.left >= 0.9 * width || shown.bottom - shown.top >= 0.9 * height,
            `${what}: does not fill the view (${JSON.stringify(shown)})`);
}

// A phone of 390 × 844 page pixels at a ratio of 3, upright and on its side: the density that
// fits the 802 × 535 game into its 1170 × 2532 or 2532 × 1170 screen pixels.
const phone = {
  upright: { viewport: { width: 390, height: 844 }, dpi: 140 },
  "on its side": { viewport: { width: 844, height: 390, isLandscape: true }, dpi: 209 },
};
const phoneViewport = (viewport) =>
  ({ ...viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

for (const [held, turned] of [["upright", "on its side"], ["on its side", "upright"]]) {
  test(`on a phone held ${held}, a game is won by taps, turned ${turned} on the way`, async () => {
    const { viewport, dpi } = phone[held];
    const first = planGame({ ...pins, dpi, steps: [] });
    const won = planGame({ ...pins, dpi, steps: ["win"] });
    const notice = won.script.indexOf("notice CONGRATULATIONS!!!");
    assert.ok(notice > 2, won.script.join("\n"));
    const server = await serveFolder(pageDir);
    const chromium = await launchBrowser();
    try {
      const page = await openPage(chromium.browser, url(server), { viewport: phoneViewport(viewport) });
      await expectPicture(page, first.picture);
      const before = await shownCanvas(page);
      assertFits(before, held);
      // One canvas pixel to each of the screen's.
      assert.ok(Math.abs((before.right - before.left) * 3 - before.width) <= 1, "not sharp");

      // Turned between two taps: the rest of the taps win only the game that was being played,
      // and the last picture is the desktop's after the same game.
      const half = Math.floor(notice / 2);
      await playScript(page, won.script.slice(0, half), { taps: true });
      await page.setViewport(phoneViewport(phone[turned].viewport));
      // The page hears of its new size after the viewport has changed.
      await page.waitForFunction((w, h) => {
        const at = document.querySelector("canvas").getBoundingClientRect();
        return document.documentElement.clientWidth === w && at.right <= w + 1 &&
            at.bottom <= h + 1 && (at.width >= 0.9 * w || at.height >= 0.9 * h);
      }, { timeout: 30000 }, phone[turned].viewport.width, phone[turned].viewport.height);
      const turnedCanvas = await shownCanvas(page);
      assertFits(turnedCanvas, turned);
      assert.deepEqual([turnedCanvas.width, turnedCanvas.height], [before.width, before.height]);

      await playScript(page, won.script.slice(half, notice), { taps: true });
      await page.waitForFunction(() => {
        const box = document.getElementById("pellora-box");
        return box !== null && !box.hidden && box.textContent === "CONGRATULATIONS!!!";
      }, { timeout: 30000 });
      const after = await shownCanvas(page);
      assert.deepEqual([after.scroll, after.zoom, after.selected], [[0, 0], 1, ""]);
      await playScript(page, won.script.slice(notice));
      await expectPicture(page, won.picture);
      assert.equal(await boxText(page), "");
      assert.equal(await storedProgress(page), won.progress);
      assert.deepEqual(page.problems, []);
    } finally {
      await chromium.close();
      await server.close();
    }
  });
}

// The density that fits the game's 802 × 535 into the page: the height decides.
for (const { width, height, dpi } of [{ width: 1920, height: 1080, dpi: 193 },
                                      { width: 3840, height: 2160, dpi: 387 }]) {
  test(`a ${width} × ${height} page is filled by the game at ${dpi} dpi`, async () => {
    const first = planGame({ ...pins, dpi, steps: [] });
    const stepped = planGame({ ...pins, dpi, steps: ["click:SpeedButton2"] });
    const server = await serveFolder(pageDir);
    const chromium = await launchBrowser();
    try {
      const page = await openPage(chromium.browser, url(server),
                                  { viewport: { width, height, deviceScaleFactor: 1 } });
      await expectPicture(page, first.picture);
      const shown = await shownCanvas(page);
      assertFits(shown, `${width} × ${height}`);
      assert.deepEqual([shown.right - shown.left, shown.bottom - shown.top],
                       [shown.width, shown.height], "not sharp");
      // A level step puts on the canvas only what it changed: the step's button and the level.
      await page.evaluate(() => {
        globalThis.paintedArea = 0;
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (image, ...place) {
          globalThis.paintedArea += place.length === 6 ? place[4] * place[5] : image.width * image.height;
          return put.call(this, image, ...place);
        };
      });
      await playScript(page, stepped.script);
      await expectPicture(page, stepped.picture);
      const painted = await page.evaluate(() => globalThis.paintedArea);
      assert.ok(painted > 0 && painted < 0.05 * shown.width * shown.height,
                `${painted} pixels put for a level step`);
      assert.deepEqual(page.problems, []);
    } finally {
      await chromium.close();
      await server.close();
    }
  });
}
