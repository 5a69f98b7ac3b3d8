// The page's first complete frame is the desktop's, pixel for pixel: the snapshot tool renders
// the window with the same seed and the same pinned clock, and the page is loaded with them.
//
//   node first_frame.test.mjs PAGE_DIR SNAPSHOT_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";

const [pageDir, snapshotTool, desktopGameDir] = process.argv.slice(2);
const seed = "20261216";
const time = "12:34:56";

// The snapshot tool's PNG, made in a fresh folder so that its progress file is a first start's,
// as the page's is, and run where the desktop game's backgrounds are.
function desktopSnapshot() {
  const folder = mkdtempSync(path.join(os.tmpdir(), "pellora-snapshot-"));
  try {
    const tool = path.join(folder, "pellora_snapshot");
    copyFileSync(snapshotTool, tool);
    execFileSync("chmod", ["+x", tool]);
    execFileSync(tool, [`--seed=${seed}`, `--time=${time}`, path.join(folder, "first.png")],
                 { cwd: desktopGameDir, stdio: ["ignore", "ignore", "inherit"] });
    return readFileSync(path.join(folder, "first.png"));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("the first frame equals the desktop snapshot", async () => {
  const png = desktopSnapshot();
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    const page = await openPage(chromium.browser, `${server.url}?seed=${seed}&time=${time}`);
    const result = await page.evaluate(async (pngBase64) => {
      const picture = new Image();
      picture.src = `data:image/png;base64,${pngBase64}`;
      await picture.decode();
      const game = document.querySelector("canvas");
      const pixelsOf = (source, width, height) => {
        const copy = document.createElement("canvas");
        copy.width = width;
        copy.height = height;
        const context = copy.getContext("2d");
        context.drawImage(source, 0, 0);
        return context.getImageData(0, 0, width, height).data;
      };
      const expected = pixelsOf(picture, picture.width, picture.height);
      const actual = pixelsOf(game, game.width, game.height);
      const differing = [];
      if (picture.width === game.width && picture.height === game.height) {
        for (let i = 0; i < expected.length; i += 4) {
          if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] ||
              expected[i + 2] !== actual[i + 2]) {
            const at = i / 4;
            differing.push([at % game.width, Math.floor(at / game.width), Array.from(expected.slice(i, i + 3)), Array.from(actual.slice(i, i + 3))]);
          }
        }
      }
      return { snapshot: [picture.width, picture.height], page: [game.width, game.height],
               differing: differing.length, first: differing.slice(0, 5) };
    }, png.toString("base64"));
    assert.deepEqual(result.page, result.snapshot);
    assert.equal(result.differing, 0, `differing pixels, the first at ${JSON.stringify(result.first)}`);
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
