// The page says it is loading from its first byte: on a network of 1.6 Mbit/s the loading
// indicator, in the game's colours, is painted within 300 ms of the page's first byte, and its
// bar fills with the bytes loaded until the game's first frame takes its place.
//
//   node loading.test.mjs PAGE_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";

const [pageDir] = process.argv.slice(2);
const bytesPerSecond = 1.6e6 / 8;

// Runs in the page before its own scripts: notes each value the indicator's bar takes, until the
// indicator is gone.
function watchLoadingBar() {
  globalThis.loadingBarValues = [];
  const note = () => {
    const bar = document.querySelector("#loading progress");
    if (bar === null)
      return;
    globalThis.loadingBar = bar;
    const values = globalThis.loadingBarValues;
    if (values.length === 0 || values[values.length - 1] !== bar.value)
      values.push(bar.value);
  };
  const sampler = setInterval(() => {
    note();
    if (globalThis.loadingBar !== undefined && !globalThis.loadingBar.isConnected)
      clearInterval(sampler);
  }, 20);
}

test("the indicator shows from the first byte and fills as the page loads", async () => {
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await chromium.browser.newPage();
    await page.emulateNetworkConditions({ download: bytesPerSecond, upload: bytesPerSecond,
                                          latency: 0 });
    await page.evaluateOnNewDocument(watchLoadingBar);
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(String(error)));
    await page.goto(server.url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(
      () => performance.getEntriesByType("paint").some((e) => e.name === "first-contentful-paint"),
      { timeout: 60000 });
    const shown = await page.evaluate(() => {
      const loading = document.getElementById("loading");
      return {
        firstByte: performance.getEntriesByType("navigation")[0].responseStart,
        firstPaint: performance.getEntriesByType("paint")
          .find((e) => e.name === "first-contentful-paint").startTime,
        firstFrame: globalThis.firstFrameAt,
        background: loading && getComputedStyle(loading).backgroundColor,
      };
    });
    assert.equal(shown.firstFrame, undefined, "the page loaded too fast to show its indicator");
    assert.equal(shown.background, "rgb(0, 74, 136)");
    assert.ok(shown.firstPaint - shown.firstByte <= 300,
              `painted ${(shown.firstPaint - shown.firstByte).toFixed(0)} ms after the first byte`);

    await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, { timeout: 120000 });
    const bar = await page.evaluate(() => ({
      values: globalThis.loadingBarValues,
      last: globalThis.loadingBar.value,
      gone: document.getElementById("loading") === null,
    }));
    assert.ok(bar.gone, "the indicator stays over the game");
    assert.equal(bar.last, 1);
    assert.ok(bar.values.some((value) => value > 0.1 && value < 0.9), bar.values.join(" "));
    assert.deepEqual(bar.values, [...bar.values].sort((a, b) => a - b));
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
