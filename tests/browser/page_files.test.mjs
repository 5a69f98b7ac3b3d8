// The page's files beyond its data (the other levels' backgrounds, the cues) come after the first
// frame: one the game wants before it has arrived is waited for, and one that cannot be fetched
// is a missing file (a background's error box, a silent cue).
//
//   node page_files.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { boxText, expectPicture, planGame, playScript, storeProgress } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const seed = "20261216";
const time = "12:34:56";
const progress = "2\r\n0\r\n";

// A tab whose requests for the page's files go through `answer(request)`, opened once the stored
// progress unlocks level 2. The first tab's service worker is bypassed: its own fetches, and its
// cache, would answer in the tab's place.
async function pageWithFiles(browser, url, answer) {
  const first = await openPage(browser, url);
  await storeProgress(first, progress);
  await first.close();
  const page = await browser.newPage();
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (new URL(request.url()).pathname.startsWith("/pellora/")) answer(request);
    else request.continue();
  });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, { timeout: 60000 });
  return page;
}

test("a background wanted before it has arrived is waited for", async () => {
  const played = planGame({ tool, desktopGameDir, seed, time, progress,
                            steps: ["click:SpeedButton2", "click:B_start"] });
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const held = [];
    const page = await pageWithFiles(chromium.browser, `${server.url}?seed=${seed}&time=${time}`,
                                     (request) => held.push(request));
    await playScript(page, played.script);
    // START waits for level 2's background: the program sleeps, and not in its wait for events.
    await page.waitForFunction(() => Asyncify.currData !== null && !Module.wakeEventLoop);
    assert.equal(await boxText(page), "");
    assert.ok(held.some((request) => request.url().endsWith("/pellora/bg2.jpg")));
    for (const request of held) await request.continue();
    await expectPicture(page, played.picture);
    assert.equal(await boxText(page), "");
  } finally {
    await chromium.close();
    await server.close();
  }
});

test("cues that cannot be fetched are silent, a background is a missing picture", async () => {
  // A lost game, whose next deal is at the unlocked level 2.
  const played = planGame({ tool, desktopGameDir, seed, time, progress, steps: ["lose"] });
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await pageWithFiles(chromium.browser, `${server.url}?seed=${seed}&time=${time}`,
                                     (request) => request.respond({ status: 404, body: "" }));
    // Every move's cue and the loss's are missing: the only box before the next deal is the
    // loss's notice, which the script answers.
    await playScript(page, played.script);
    await page.waitForFunction(() => document.getElementById("pellora-box").dataset.shown === "2");
    assert.match(await boxText(page), /Cannot open file bg2\.jpg/);
  } finally {
    await chromium.close();
    await server.close();
  }
});
