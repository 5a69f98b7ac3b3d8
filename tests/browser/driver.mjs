// Drives Debian's headless Chromium over its DevTools protocol (puppeteer-core) against pages
// served from this machine's loopback address. Each browser gets a fresh profile folder, removed
// when it closes, so no test sees another's storage unless it shares the browser on purpose.
import { mkdtemp, rm } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { servePage } from "../../app/web/serve-page.mjs";

const chromium = process.env.CHROMIUM ?? "/usr/bin/chromium";

const chromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// A headless Chromium with a profile of its own; close() ends it and removes the profile.
export async function launchBrowser({ profile } = {}) {
  const userDataDir = profile ?? await mkdtemp(path.join(os.tmpdir(), "pellora-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: [...chromiumFlags, `--user-data-dir=${userDataDir}`],
    defaultViewport: { width: 802, height: 535, deviceScaleFactor: 1 },
  });
  return {
    browser,
    userDataDir,
    async close({ keepProfile = false } = {}) {
      await browser.close();
      if (!keepProfile) await rm(userDataDir, { recursive: true, force: true });
    },
  };
}

// Serves FOLDER on 127.0.0.1 at a free port; resolves to { url, close }. close() stops it at
// once, dropping the browser's kept-alive connections, as a network that goes away would.
export async function serveFolder(folder) {
  const server = await servePage(folder, 0);
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Opens URL in a new tab, of VIEWPORT when given, and waits until the page has shown its first
// complete frame; the tab's console errors and uncaught exceptions are collected in page.problems.
// BEFORE_SCRIPTS, when given, runs in the tab before the page's own scripts.
export async function openPage(browser, url, { timeout = 60000, viewport, beforeScripts } = {}) {
  const page = await browser.newPage();
  if (viewport !== undefined) await page.setViewport(viewport);
  if (beforeScripts !== undefined) await page.evaluateOnNewDocument(beforeScripts);
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(message.text());
  });
  await page.goto(url, { waitUntil: "load", timeout });
  await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, { timeout });
  return page;
}

// The RGBA value of the canvas pixel at (x, y), in the canvas's own pixels.
export async function canvasPixel(page, x, y) {
  return page.evaluate(([px, py]) => {
    const canvas = document.querySelector("canvas");
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d");
    context.drawImage(canvas, 0, 0);
    return Array.from(context.getImageData(px, py, 1, 1).data);
  }, [x, y]);
}
