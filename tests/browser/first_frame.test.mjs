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
import { differingPixels } from "./play.mjs";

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
    assert.equal(await differingPixels(page, png), 0, "pixels differing from the desktop snapshot");
    assert.deepEqual(page.problems, []);
  } finally {
    await chromium.close();
    await server.close();
  }
});
