// The floor page of the page figures draws its one fill in headless Chromium: the chain of
// libraries built from Debian's sources, the static server and the browser driver works.
import assert from "node:assert/strict";
import { test } from "node:test";
import { canvasPixel, launchBrowser, openPage, serveFolder } from "./driver.mjs";

const folder = process.argv[2];

test("the floor page shows its canvas filled once", async () => {
  const server = await serveFolder(folder);
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, server.url);
    assert.deepEqual(await page.$eval("canvas", (c) => [c.width, c.height]), [802, 535]);
    for (const [x, y] of [[0, 0], [401, 267], [801, 534]])
      assert.deepEqual(await canvasPixel(page, x, y), [28, 153, 255, 255], `pixel ${x},${y}`);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
