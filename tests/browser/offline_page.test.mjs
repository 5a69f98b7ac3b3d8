// The page kept for play without a network: after one visit its service worker holds every file
// of the build, so that a reload with the server gone shows the first frame and a game can be won
// and stored; the browser finds nothing that keeps the page from being installed; and a new build
// served is the one the next visit runs, and the one kept from then on.
//
//   node offline_page.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { writeServiceWorker } from "../../app/web/write-service-worker.mjs";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { expectPicture, planGame, playScript, storedProgress } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const game = { tool, desktopGameDir, seed: "20261216", time: "12:34:56" };

// Waits until the tab is run by the page's service worker and its cache holds exactly one
// build's files, and returns that cache's name.
async function keptBuild(page) {
  await page.waitForFunction(async () => navigator.serviceWorker.controller !== null &&
                                          (await caches.keys()).length === 1, { timeout: 60000 });
  return (await page.evaluate(() => caches.keys()))[0];
}

async function reloadAndWaitForFirstFrame(page) {
  await page.evaluate(() => { delete globalThis.firstFrameAt; });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, { timeout: 60000 });
}

test("after one visit, a reload without the server plays and stores a won game", async () => {
  const won = planGame({ ...game, steps: ["win"] });
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, `${server.url}?seed=${game.seed}&time=${game.time}`);
    const cache = await keptBuild(page);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const kept = await page.evaluate((name) => caches.open(name).then((c) => c.keys())
      .then((requests) => requests.map((request) => new URL(request.url).pathname)), cache);
    for (const file of ["/index.html", "/pellora.wasm", "/pellora.data", "/pellora/cheering.wav"])
      assert.ok(kept.includes(file), `${file} not kept`);

    await server.close();
    await reloadAndWaitForFirstFrame(page);
    await playScript(page, won.script);
    await expectPicture(page, won.picture);
    assert.equal(await storedProgress(page), won.progress);
    assert.deepEqual(page.problems.filter((problem) => !/ERR_CONNECTION_REFUSED/.test(problem)), []);
  } finally {
    await chromium.close();
  }
});

test("a new build served is the one the next visit runs, and the one kept", async () => {
  const folder = await mkdtemp(path.join(os.tmpdir(), "pellora-build-"));
  const chromium = await launchBrowser();
  let server;
  try {
    await cp(pageDir, folder, { recursive: true });
    const oldBuild = await writeServiceWorker(folder);
    server = await serveFolder(folder);
    const first = await openPage(chromium.browser, server.url);
    assert.equal(await keptBuild(first), `pellora-${oldBuild}`);
    await first.close();

    // The new build: its page differs by one element, which tells the builds apart.
    const index = path.join(folder, "index.html");
    await writeFile(index, (await readFile(index, "utf8"))
      .replace("<head>", '<head>\n<meta name="pellora-test-build" content="new">'));
    const newBuild = await writeServiceWorker(folder);
    assert.notEqual(newBuild, oldBuild);
    const isNew = () => document.querySelector('meta[name="pellora-test-build"]') !== null;

    const next = await openPage(chromium.browser, server.url);
    assert.ok(await next.evaluate(isNew), "the next visit ran the old build");
    await next.waitForFunction(async (wanted) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === wanted;
    }, { timeout: 60000 }, `pellora-${newBuild}`);

    await server.close();
    server = undefined;
    await reloadAndWaitForFirstFrame(next);
    assert.ok(await next.evaluate(isNew), "the new build was not kept");
  } finally {
    await chromium.close();
    await server?.close();
    await rm(folder, { recursive: true, force: true });
  }
});
