// A JPEG file dropped on the page becomes the background of the game in play, as that level's
// background file would on the desktop, and a reload shows it again. A file that breaks the
// picture rules (not a JPEG, cut off in its header, too large) gives the box the desktop gives
// for such a background file and changes nothing: the game goes on with the kept picture. A
// damaged kept picture is refused at its START as a damaged file would be.
//
//   node dropped_background.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { answerBox, expectPicture, planGame, playScript, storeValue } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const game = { tool, seed: "20261216", time: "12:34:56" };
// One byte beyond the largest picture file the game reads.
const hugeBytes = 64 * 1024 * 1024 + 1;

// A camera-sized photograph (4000 × 3000), encoded as JPEG by the browser.
async function photograph(page) {
  const base64 = await page.evaluate(async () => {
    const canvas = document.createElement("canvas");
    canvas.width = 4000;
    canvas.height = 3000;
    const context = canvas.getContext("2d");
    const sky = context.createLinearGradient(0, 0, 4000, 3000);
    sky.addColorStop(0, "#f4a341");
    sky.addColorStop(1, "#1b3d6e");
    context.fillStyle = sky;
    context.fillRect(0, 0, 4000, 3000);
    for (let i = 0; i < 60; ++i) {
      context.fillStyle = `hsl(${i * 37 % 360}, 70%, ${30 + i % 40}%)`;
      context.beginPath();
      context.arc((i * 211) % 4000, (i * 97) % 3000, 40 + (i * 13) % 300, 0, 2 * Math.PI);
      context.fill();
    }
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/jpeg", 0.9));
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

// Drops a file named NAME holding BYTES (a Buffer) on the page, as a player would drop it from
// the file manager.
function dropFile(page, name, bytes) {
  return page.evaluate(async (fileName, base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], fileName, { type: "image/jpeg" }));
    document.querySelector("canvas").dispatchEvent(
      new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, bytes.toString("base64"));
}

// The same for a file of SIZE bytes, all zero, made in the page.
function dropZeroFile(page, name, size) {
  return page.evaluate((fileName, length) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(length)], fileName));
    document.querySelector("canvas").dispatchEvent(
      new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, size);
}

// The desktop game's folder with BYTES as level 1's background file.
function folderWithFirstBackground(bytes) {
  const folder = mkdtempSync(path.join(os.tmpdir(), "pellora-dropped-"));
  cpSync(desktopGameDir, folder, { recursive: true });
  writeFileSync(path.join(folder, "bg1.jpg"), bytes);
  return folder;
}

// What the desktop's window plays, with BYTES as level 1's background file.
function planWithFirstBackground(bytes, plan) {
  const folder = folderWithFirstBackground(bytes);
  try {
    return planGame({ ...game, desktopGameDir: folder, ...plan });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function reload(page) {
  await page.evaluate(() => { delete globalThis.firstFrameAt; });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => globalThis.firstFrameAt !== undefined, { timeout: 60000 });
}

test("a dropped photograph is the level's background and stays; bad files change nothing",
     async () => {
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const url = `${server.url}?seed=${game.seed}&time=${game.time}`;
    const page = await openPage(chromium.browser, url);
    const photo = await photograph(page);
    const shown = planWithFirstBackground(photo, { steps: [] });
    await dropFile(page, "IMG_0001.JPG", photo);
    await expectPicture(page, shown.picture);

    const again = planWithFirstBackground(photo, { steps: [], progress: shown.progress });
    await reload(page);
    await expectPicture(page, again.picture);

    const notAPicture = "not a picture\n";
    const bad = [
      { name: "notes.txt", bytes: Buffer.from(notAPicture) },
      { name: "cut.jpg", bytes: photo.subarray(0, 120) },
      { name: "huge.jpg", size: hugeBytes },
    ];
    const boxes = [];
    for (const { name, bytes, size } of bad) {
      const onDesktop = planWithFirstBackground(bytes ?? Buffer.alloc(size),
                                                { steps: [], progress: shown.progress });
      const box = onDesktop.script.find((line) => line.startsWith("error "));
      assert.ok(box, `the desktop refuses ${name}: ${onDesktop.script.join("\n")}`);
      if (bytes !== undefined) await dropFile(page, name, bytes);
      else await dropZeroFile(page, name, size);
      boxes.push(box.slice("error ".length));
      await answerBox(page, boxes.at(-1));
    }

    // The game goes on, and the next START at that level shows the kept photograph.
    const started = planWithFirstBackground(photo,
                                            { steps: ["click:B_start"], progress: shown.progress });
    await playScript(page, started.script);
    await expectPicture(page, started.picture);
    await reload(page);
    await expectPicture(page, again.picture);

    await storeValue(page, "bg1.jpg", notAPicture);
    await reload(page);
    await answerBox(page, boxes[0]);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
