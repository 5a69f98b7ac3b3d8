// The page for players who use a screen reader: the canvas has an accessible name, and the
// clicks left, the level and the score are in a polite live region, changed when one of them
// changes and only then.
//
//   node accessible_page.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { planGame, playScript } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const game = { tool, desktopGameDir, seed: "20261216", time: "12:34:56" };

// Runs in the page before its own scripts: counts the changes of the live region's text.
function countValueChanges() {
  globalThis.valueChanges = 0;
  addEventListener("DOMContentLoaded", () => {
    new MutationObserver(() => { ++globalThis.valueChanges; })
      .observe(document.getElementById("pellora-values"), { childList: true, characterData: true,
                                                            subtree: true });
  });
}

const values = (page) => page.evaluate(() => {
  const region = document.getElementById("pellora-values");
  return { text: region.textContent, live: region.getAttribute("aria-live"),
           changes: globalThis.valueChanges };
});

test("the canvas is named and the LED values are read out as they change", async () => {
  const lost = planGame({ ...game, steps: ["lose"] });
  const clicks = lost.script.filter((line) => line.startsWith("click "));
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, `${server.url}?seed=${game.seed}&time=${game.time}`,
                                { beforeScripts: countValueChanges });
    const canvas = await page.accessibility.snapshot({ root: await page.$("canvas"),
                                                       interestingOnly: false });
    assert.match(canvas.name, /^Pellora/);

    const start = await values(page);
    assert.equal(start.live, "polite");
    const [, allowance] = start.text.match(/^Clicks left (\d+), level 1, score \d+$/) ?? [];
    assert.ok(allowance !== undefined, start.text);
    const shows = (wanted) => page.waitForFunction((prefix) =>
      document.getElementById("pellora-values").textContent.startsWith(prefix), { timeout: 30000 },
      wanted);

    // The first click of a losing game takes one click off, one change of the region; the loss
    // deals again, with the whole allowance.
    await playScript(page, [clicks[0]]);
    await shows(`Clicks left ${allowance - 1}, level 1, score `);
    assert.equal((await values(page)).changes, start.changes + 1);
    await playScript(page, lost.script.slice(lost.script.indexOf(clicks[0]) + 1));
    await shows(`Clicks left ${allowance}, level 1, score `);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
