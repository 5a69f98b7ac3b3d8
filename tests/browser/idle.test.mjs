// An idle page does no work: between the player's events nothing runs, so over ten seconds with
// nobody touching the page its script time stays under 50 ms.
//
//   node idle.test.mjs PAGE_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";

const [pageDir] = process.argv.slice(2);

test("the idle page spends under 50 ms of script time in 10 s", async () => {
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, server.url);
    const before = (await page.metrics()).ScriptDuration;
    await new Promise((resolve) => setTimeout(resolve, 10000));
    const idleMs = ((await page.metrics()).ScriptDuration - before) * 1000;
    assert.ok(idleMs < 50, `script time over 10 s idle: ${idleMs.toFixed(1)} ms`);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
