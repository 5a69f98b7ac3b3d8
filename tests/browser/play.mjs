// A game played twice, the same way: first on the desktop's main window without a display
// (plan_page_game, which prints what it did and what boxes it met), then on the page, which must
// show the same pixels and store the same progress.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// Plays STEPS (see PlanPageGame.cpp) on the desktop's window, starting from the progress file
// PROGRESS (its text; none for a first run), or with a folder in the progress file's place
// (UNUSABLE), which the game can neither read nor write; with DPI, on a screen of that density.
// Returns the script of the game, the window's last picture and the progress file's text.
export function planGame({ tool, desktopGameDir, seed, time, dpi, steps, progress,
                           unusable = false }) {
  const folder = mkdtempSync(path.join(os.tmpdir(), "pellora-plan-"));
  try {
    const copy = path.join(folder, "plan_page_game");
    copyFileSync(tool, copy);
    execFileSync("chmod", ["+x", copy]);
    if (progress !== undefined) writeFileSync(path.join(folder, "pellora.hs"), progress, "latin1");
    if (unusable) mkdirSync(path.join(folder, "pellora.hs"));
    const png = path.join(folder, "last.png");
    const pins = [`--seed=${seed}`, `--time=${time}`];
    if (dpi !== undefined) pins.push(`--dpi=${dpi}`);
    const output = execFileSync(copy, [...pins, png, ...steps],
                                { cwd: desktopGameDir, encoding: "utf8" });
    const progressFile = path.join(folder, "pellora.hs");
    return {
      script: output.split("\n").filter((line) => line !== ""),
      picture: readFileSync(png),
      progress: unusable || !existsSync(progressFile) ? undefined : readFileSync(progressFile, "latin1"),
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The text of the message box the page shows, or "" when none is shown.
export function boxText(page) {
  return page.evaluate(() => {
    const box = document.getElementById("pellora-box");
    return box === null || box.hidden ? "" : box.textContent;
  });
}

// Waits for a box with TEXT and closes it with Enter, as a player would; with HOLD_ENTER, Enter
// is held until the box has closed (it closes at the press) and released only then, over the
// game's window.
export async function answerBox(page, text, { timeout = 30000, holdEnter = false } = {}) {
  let shown;
  try {
    shown = await (await page.waitForFunction((wanted) => {
      const box = document.getElementById("pellora-box");
      return box !== null && !box.hidden && box.textContent === wanted && box.dataset.shown;
    }, { timeout }, text)).jsonValue();
  } catch (error) {
    assert.fail(`no box "${text}" (the page shows "${await boxText(page)}")`);
  }
  await (holdEnter ? page.keyboard.down("Enter") : page.keyboard.press("Enter"));
  // Closed: hidden, or another box came right after it.
  await page.waitForFunction((closed) => {
    const box = document.getElementById("pellora-box");
    return box.hidden || box.dataset.shown !== closed;
  }, { timeout }, shown);
  if (holdEnter) await page.keyboard.up("Enter");
}

// Where the canvas's pixel (X, Y) stands on the page, in the page's pixels: the page shows the
// canvas centred, at whatever size fits its room.
export function pageSpotOf(page, x, y) {
  return page.evaluate((px, py) => {
    const canvas = document.querySelector("canvas");
    const shown = canvas.getBoundingClientRect();
    return [shown.left + px * shown.width / canvas.width, shown.top + py * shown.height / canvas.height];
  }, x, y);
}

// Does on the page what the script says the desktop's player did, box by box: its clicks count
// the window's pixels, which are the canvas's. TAPS taps where the script clicks, on a page that
// emulates touch. HOLD_ENTER holds Enter over each box (see answerBox).
export async function playScript(page, script, { taps = false, holdEnter = false } = {}) {
  for (const line of script) {
    const [what, ...rest] = line.split(" ");
    if (what === "click") {
      const [x, y] = await pageSpotOf(page, Number(rest[0]), Number(rest[1]));
      await (taps ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
    } else if (what === "key") {
      await page.keyboard.press(rest[0]);
    } else if (what === "notice" || what === "error") {
      await answerBox(page, rest.join(" "), { holdEnter });
    } else {
      throw new Error(`unknown script line: ${line}`);
    }
  }
}

// How many of the canvas's pixels differ from PICTURE (PNG bytes); a size that differs counts
// every pixel.
export function differingPixels(page, picture) {
  return page.evaluate(async (pngBase64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${pngBase64}`;
    await image.decode();
    const canvas = document.querySelector("canvas");
    const pixelsOf = (source, width, height) => {
      const copy = document.createElement("canvas");
      copy.width = width;
      copy.height = height;
      const context = copy.getContext("2d");
      context.drawImage(source, 0, 0);
      return context.getImageData(0, 0, width, height).data;
    };
    if (image.width !== canvas.width || image.height !== canvas.height)
      return canvas.width * canvas.height;
    const expected = pixelsOf(image, image.width, image.height);
    const actual = pixelsOf(canvas, canvas.width, canvas.height);
    let differing = 0;
    for (let i = 0; i < expected.length; i += 4) {
      if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] ||
          expected[i + 2] !== actual[i + 2])
        ++differing;
    }
    return differing;
  }, picture.toString("base64"));
}

// Waits until the canvas shows PICTURE: the page handles the script's last events on its own
// time. Fails with the number of differing pixels.
export async function expectPicture(page, picture, { timeout = 30000 } = {}) {
  const deadline = Date.now() + timeout;
  let differing;
  do {
    differing = await differingPixels(page, picture);
    if (differing === 0) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  } while (Date.now() < deadline);
  assert.equal(differing, 0, "pixels differing from the desktop's window");
}

// The progress text the page has stored, undefined when none.
export function storedProgress(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open("pellora", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("progress");
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const get = db.transaction("progress").objectStore("progress").get("values");
      get.onsuccess = () => { db.close(); resolve(get.result); };
      get.onerror = () => { db.close(); reject(get.error); };
    };
  }));
}

// Stores TEXT as the page's progress, as another version of the page might have left it.
export function storeProgress(page, text) {
  return storeValue(page, "values", text);
}

// Stores VALUE under KEY in the page's store, beside the progress.
export function storeValue(page, key, value) {
  return page.evaluate((name, stored) => new Promise((resolve, reject) => {
    const request = indexedDB.open("pellora", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("progress");
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const tx = db.transaction("progress", "readwrite");
      tx.objectStore("progress").put(stored, name);
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onerror = () => { db.close(); reject(tx.error); };
    };
  }), key, value);
}
