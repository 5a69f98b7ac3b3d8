// Games played on the page as on the desktop, each compared pixel for pixel with the desktop's
// window at the end, and its stored progress with the desktop's progress file: a lost game, the
// level steps (from progress that unlocks three levels), keyboard play and a game won from the
// keyboard alone. (The page resized: page_fit.test.mjs.)
//
//   node played_game.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { expectPicture, planGame, playScript, storeProgress, storedProgress } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const seed = "20261216";
const time = "12:34:56";

const games = [
  { name: "a lost game", steps: ["lose"], expectBox: "notice SORRY, YOU LOST" },
  { name: "the level steps", progress: "3\r\n500\r\n",
    steps: ["click:SpeedButton2", "click:SpeedButton2", "click:SpeedButton2", "click:SpeedButton1"] },
  { name: "keyboard play", steps: ["key:Tab", "key:Space", "key:Tab", "key:Space", "key:Tab", "key:Enter"] },
  // Won on the arrows' keys with START focused, Enter held over the notice and released once
  // the next game is dealt, which must deal no other; then a click's worth of Q, the level
  // steps and START on their keys.
  { name: "a game won from the keyboard alone", holdEnter: true,
    steps: ["key:Tab", "keywin", "key:KeyQ", "key:Minus", "key:Equal", "key:NumpadSubtract",
            "key:NumpadAdd", "key:KeyN", "key:Numpad0", "key:Numpad7"],
    expectBox: "notice CONGRATULATIONS!!!" },
];

// Where the page stands and what has its focus: keys the game takes neither scroll nor move it.
const pageState = (page) => page.evaluate(() => ({
  scroll: [window.scrollX, window.scrollY],
  focus: document.activeElement === null ? null
    : `${document.activeElement.tagName}#${document.activeElement.id}`,
}));

for (const { name, steps, progress, expectBox, holdEnter = false } of games) {
  test(name, async () => {
    const played = planGame({ tool, desktopGameDir, seed, time, steps, progress });
    if (expectBox) assert.ok(played.script.includes(expectBox), played.script.join("\n"));
    const server = await serveFolder(pageDir);
    const chromium = await launchBrowser();
    try {
      const url = `${server.url}?seed=${seed}&time=${time}`;
      let page = await openPage(chromium.browser, url);
      if (progress !== undefined) {
        await storeProgress(page, progress);
        await page.close();
        page = await openPage(chromium.browser, url);
      }
      const before = await pageState(page);
      await playScript(page, played.script, { holdEnter });
      await expectPicture(page, played.picture);
      assert.deepEqual(await pageState(page), before);
      assert.equal(await storedProgress(page), played.progress);
      assert.deepEqual(page.problems, []);
    } finally {
      await chromium.close();
      await server.close();
    }
  });
}
