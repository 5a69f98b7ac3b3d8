// Measures a built page in headless Chromium, served from 127.0.0.1, beside the floor page (a
// bare SDL2 canvas of the same size filled once, built the same way), and prints the figures as
// Markdown table rows.
//
//   node bench/web/page-figures.mjs PAGE_DIR FLOOR_DIR [RUNS] [IDLE_SECONDS]
//
// - First complete frame: performance.now() when the page has presented its first complete
//   frame (the page sets globalThis.firstFrameAt then), measured from the start of the
//   navigation, in a fresh browser context each run; median of RUNS runs, the two pages in turn.
// - Download: every file of the page's folder compressed with gzip at its default level, as a
//   web server compresses what it sends.
// - Idle script time: Chromium's ScriptDuration over IDLE_SECONDS with nobody touching the page.
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launchBrowser, openPage, serveFolder } from "../../tests/browser/driver.mjs";

const [pageDir, floorDir, runsText = "7", idleText = "10"] = process.argv.slice(2);
if (!pageDir || !floorDir) {
  console.error("usage: node page-figures.mjs PAGE_DIR FLOOR_DIR [RUNS] [IDLE_SECONDS]");
  process.exit(2);
}
const runs = Number(runsText);
const idleSeconds = Number(idleText);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function firstFrameMs(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, url);
    return await page.evaluate(() => globalThis.firstFrameAt);
  } finally {
    await context.close();
  }
}

async function gzipBytes(folder) {
  let total = 0;
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    if (entry.isFile())
      total += gzipSync(await readFile(path.join(entry.parentPath ?? entry.path, entry.name))).length;
  }
  return total;
}

async function idleScriptMs(browser, url) {
  const page = await openPage(browser, url);
  const before = (await page.metrics()).ScriptDuration;
  await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
  const after = (await page.metrics()).ScriptDuration;
  await page.close();
  return (after - before) * 1000;
}

const page = await serveFolder(pageDir);
const floor = await serveFolder(floorDir);
const chromium = await launchBrowser();
try {
  const pageTimes = [];
  const floorTimes = [];
  for (let run = 0; run < runs; ++run) {
    floorTimes.push(await firstFrameMs(chromium.browser, floor.url));
    pageTimes.push(await firstFrameMs(chromium.browser, page.url));
  }
  const pageMs = median(pageTimes);
  const floorMs = median(floorTimes);
  const bytes = await gzipBytes(pageDir);
  const idlePage = await idleScriptMs(chromium.browser, page.url);
  const idleFloor = await idleScriptMs(chromium.browser, floor.url);
  const mib = (n) => (n / 1048576).toFixed(2);
  const verdict = (met) => (met ? "met" : "missed");
  console.log(`| Page load to first complete frame (ms) | ${pageMs.toFixed(1)} | ${floorMs.toFixed(1)} (bare SDL2 canvas) | ${(pageMs / floorMs).toFixed(2)}× | within 1.3× the floor | ${verdict(pageMs <= 1.3 * floorMs)} |`);
  console.log(`| Bytes downloaded, gzip (MiB) | ${mib(bytes)} | ${mib(await gzipBytes(floorDir))} (bare SDL2 canvas) | | at most 2 MiB | ${verdict(bytes <= 2 * 1048576)} |`);
  console.log(`| Script time over ${idleSeconds} s idle (ms) | ${idlePage.toFixed(1)} | ${idleFloor.toFixed(1)} (bare SDL2 canvas) | | at most 50 ms | ${verdict(idlePage <= 50)} |`);
} finally {
  await chromium.close();
  await page.close();
  await floor.close();
}
