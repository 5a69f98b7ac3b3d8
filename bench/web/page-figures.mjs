// Measures a built page in headless Chromium, served from 127.0.0.1, beside the floor page (a
// bare SDL2 canvas of the same size filled once, built the same way), and prints the figures as
// Markdown table rows.
//
//   node bench/web/page-figures.mjs PAGE_DIR FLOOR_DIR [RUNS] [IDLE_SECONDS]
//
// - First complete frame: performance.now() when the page has presented its first complete
//   frame (the page sets globalThis.firstFrameAt then), measured from the start of the
//   navigation, in a fresh browser context each run; median of RUNS runs, the pages in turn.
// - The page's files alone: the same page stopped where its run-time would call main(), once the
//   module is compiled and instantiated and its data is in place. What the page's own code does
//   before its first frame comes on top of this.
// - A click on an arrow to its pixels: from a press on an arrow of the pad, dispatched in the
//   page, to the first pixels the page then puts on its canvas; median of the clicks on the
//   upper arrows, left and right in turn, of games dealt anew every few clicks; on a page of the
//   game's size and on a 4K page, where the game is laid out at 387 dpi.
// - Download: every file of the page's folder compressed with gzip at its default level, as a
//   web server compresses what it sends.
// - Idle script time: Chromium's ScriptDuration over IDLE_SECONDS with nobody touching the page.
// - WebAssembly memory: the module's memory once START has dealt at each of the ten levels (10
//   down to 1), in a page whose stored progress unlocks them all; a WebAssembly memory only
//   ever grows, so each figure is also the peak so far.
import { median } from "./median.mjs";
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

async function firstFrameMs(browser, url, beforeScripts) {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, url, { beforeScripts });
    return await page.evaluate(() => globalThis.firstFrameAt);
  } finally {
    await context.close();
  }
}

// Runs in the page before its own scripts: the run-time is told not to call main(), and the
// moment it would have is noted as the page's "first frame". (It runs in the page, so it cannot
// share first-frame-timeline.mjs's watcher, which catches Module the same way.)
function stopBeforeMain() {
  let module;
  Object.defineProperty(globalThis, "Module", {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      module.noInitialRun = true;
      module.onRuntimeInitialized = () => { globalThis.firstFrameAt = performance.now(); };
    },
  });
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

// Window points of the controls, as the window's layout places them (the centres that the tests'
// plan_page_game clicks).
const startButton = { x: 46, y: 89 };
const levelDownButton = { x: 15, y: 129 };
const levelUpButton = { x: 79, y: 129 };

// The upper row's arrows, which move a tape between the upper rods and back.
const upperArrows = [{ x: 747, y: 368 }, { x: 651, y: 368 }];

async function clickToPixelsMs(browser, url, viewport, clicks = 21) {
  const page = await openPage(browser, url, { viewport });
  try {
    // Every way the page puts pixels on its canvas ends in putImageData.
    await page.evaluate(() => {
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        const result = put.apply(this, args);
        const painted = globalThis.onCanvasPainted;
        globalThis.onCanvasPainted = undefined;
        painted?.(performance.now());
        return result;
      };
    });
    const settle = () => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 150)));
    // The window's points at the density the page lays the game out at.
    const ratio = await page.evaluate(() => document.querySelector("canvas").width / 802);
    const scaled = ({ x, y }) => ({ x: Math.round(x * ratio), y: Math.round(y * ratio) });
    const times = [];
    for (let click = 0; click < clicks; ++click) {
      if (click % 6 === 0) {
        const [x, y] = await page.evaluate(({ x, y }) => {
          const canvas = document.querySelector("canvas");
          const at = canvas.getBoundingClientRect();
          const scale = at.width / canvas.width;
          return [at.left + x * scale, at.top + y * scale];
        }, scaled(startButton));
        await page.mouse.click(x, y);
        await settle();
      }
      times.push(await page.evaluate(({ x, y }) => new Promise((resolve) => {
        const canvas = document.querySelector("canvas");
        const at = canvas.getBoundingClientRect();
        const scale = at.width / canvas.width;
        const init = { clientX: at.left + x * scale, clientY: at.top + y * scale, button: 0,
                       bubbles: true };
        const pressedAt = performance.now();
        globalThis.onCanvasPainted = (paintedAt) => {
          canvas.dispatchEvent(new MouseEvent("mouseup", init));
          resolve(paintedAt - pressedAt);
        };
        canvas.dispatchEvent(new MouseEvent("mousedown", { ...init, buttons: 1 }));
      }), scaled(upperArrows[click % 2])));
      await settle();
    }
    return median(times);
  } finally {
    await page.close();
  }
}

async function memoryAfterEachLevel(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    let page = await openPage(context, url);
    await page.evaluate(() => new Promise((resolve, reject) => {
      const request = indexedDB.open("pellora", 1);
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const tx = request.result.transaction("progress", "readwrite");
        tx.objectStore("progress").put("10\r\n0\r\n", "values");
        tx.oncomplete = () => { request.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
    }));
    await page.close();
    page = await openPage(context, url);
    const memory = () => page.evaluate(() => Module.HEAP8.buffer.byteLength);
    const figures = [];
    // The page starts at level 1; the steps go up to the unlocked level 10, then START at each
    // level on the way down, as the desktop's figures do. The page handles the clicks on its own
    // time: each figure is read once the page has settled.
    const settle = () => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
    for (let step = 0; step < 9; ++step) await page.mouse.click(levelUpButton.x, levelUpButton.y);
    for (let level = 10; level >= 1; --level) {
      if (level < 10) await page.mouse.click(levelDownButton.x, levelDownButton.y);
      await page.mouse.click(startButton.x, startButton.y);
      await settle();
      figures.push(await memory());
    }
    return figures;
  } finally {
    await context.close();
  }
}

const page = await serveFolder(pageDir);
const floor = await serveFolder(floorDir);
const chromium = await launchBrowser();
try {
  const pageTimes = [];
  const floorTimes = [];
  const filesTimes = [];
  for (let run = 0; run < runs; ++run) {
    floorTimes.push(await firstFrameMs(chromium.browser, floor.url));
    pageTimes.push(await firstFrameMs(chromium.browser, page.url));
    filesTimes.push(await firstFrameMs(chromium.browser, page.url, stopBeforeMain));
  }
  const pageMs = median(pageTimes);
  const floorMs = median(floorTimes);
  const filesMs = median(filesTimes);
  const bytes = await gzipBytes(pageDir);
  const clickMs = await clickToPixelsMs(chromium.browser, page.url);
  const clickMs4k = await clickToPixelsMs(chromium.browser, page.url,
                                          { width: 3840, height: 2160, deviceScaleFactor: 1 });
  const idlePage = await idleScriptMs(chromium.browser, page.url);
  const idleFloor = await idleScriptMs(chromium.browser, floor.url);
  const memoryByLevel = await memoryAfterEachLevel(chromium.browser, page.url);
  const mib = (n) => (n / 1048576).toFixed(2);
  const verdict = (met) => (met ? "met" : "missed");
  console.log(`| Page load to first complete frame (ms) | ${pageMs.toFixed(1)} | ${floorMs.toFixed(1)} (bare SDL2 canvas) | ${(pageMs / floorMs).toFixed(2)}× | within 1.3× the page's files alone | ${verdict(pageMs <= 1.3 * filesMs)} (${(pageMs / filesMs).toFixed(2)}×) |`);
  console.log(`| … of which the page's files, loaded and compiled, main() not yet called (ms) | ${filesMs.toFixed(1)} | ${floorMs.toFixed(1)} (bare SDL2 canvas, whole) | ${(filesMs / floorMs).toFixed(2)}× | | |`);
  console.log(`| A click on an arrow to its pixels on the canvas, median (ms) | ${clickMs.toFixed(2)} | | | at most 2 ms | ${verdict(clickMs <= 2)} |`);
  console.log(`| … on a 3840 × 2160 page (ms) | ${clickMs4k.toFixed(2)} | | | at most 2 ms | ${verdict(clickMs4k <= 2)} |`);
  console.log(`| Bytes downloaded, gzip (MiB) | ${mib(bytes)} | ${mib(await gzipBytes(floorDir))} (bare SDL2 canvas) | | at most 1.0 MiB | ${verdict(bytes <= 1048576)} |`);
  const memoryMiB = memoryByLevel.map((bytes) => mib(bytes)).join(" / ");
  console.log(`| WebAssembly memory after START at levels 10 … 1 (MiB) | ${memoryMiB} | | | reported | |`);
  console.log(`| Script time over ${idleSeconds} s idle (ms) | ${idlePage.toFixed(1)} | ${idleFloor.toFixed(1)} (bare SDL2 canvas) | | at most 50 ms | ${verdict(idlePage <= 50)} |`);
} finally {
  await chromium.close();
  await page.close();
  await floor.close();
}
