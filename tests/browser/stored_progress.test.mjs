// What the page's storage can do to the game: a damaged stored value gives the desktop's error
// box for a damaged progress file; storage the page may not use, or that is full, gives the
// boxes of a progress file that cannot be written; the game goes on after each. Two tabs that
// both win store the larger of each value.
//
//   node stored_progress.test.mjs PAGE_DIR PLAN_TOOL DESKTOP_GAME_DIR
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchBrowser, openPage, serveFolder } from "./driver.mjs";
import { expectPicture, planGame, playScript, storeProgress, storedProgress } from "./play.mjs";

const [pageDir, tool, desktopGameDir] = process.argv.slice(2);
const time = "12:34:56";
const seed = "20261216";

async function withPage(work) {
  const server = await serveFolder(pageDir);
  const chromium = await launchBrowser();
  try {
    await work(chromium.browser, `${server.url}?seed=${seed}&time=${time}`);
  } finally {
    await chromium.close();
    await server.close();
  }
}

test("a damaged stored value gives the desktop's box for a damaged file", async () => {
  const damaged = "1\r\nlots\r\n";
  const started = planGame({ tool, desktopGameDir, seed, time, steps: [], progress: damaged });
  const box = started.script.find((line) => line.startsWith("error "));
  assert.equal(box, "error 'lots' is not a valid integer value.");
  await withPage(async (browser, url) => {
    const first = await openPage(browser, url);
    await storeProgress(first, damaged);
    await first.close();
    const page = await openPage(browser, url);
    await playScript(page, started.script);
    await expectPicture(page, started.picture);
    assert.deepEqual(page.problems, []);
  });
});

// Each way of failing the storage, made before the page's script runs.
const failures = [
  {
    name: "storage the page may not use",
    box: "File access denied.",
    async fail(page) {
      await page.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = () => {
          throw new DOMException("The user denied permission to access the database.",
                                 "SecurityError");
        };
      });
    },
  },
  {
    name: "storage that is full",
    box: "Disk full.",
    async fail(page, url) {
      // A quota of one byte: no value fits (a quota of 0 would mean no override at all).
      const session = await page.createCDPSession();
      await session.send("Storage.overrideQuotaForOrigin", { origin: new URL(url).origin, quotaSize: 1 });
    },
  },
];

// The page must do what the desktop does with a progress file it can neither read nor write:
// the same boxes at the same moments (with the storage's own text), the same pixels after them.
for (const { name, box, fail } of failures) {
  test(`${name} gives "${box}" where the desktop fails its file, and the game goes on`, async () => {
    const played = planGame({ tool, desktopGameDir, seed, time, steps: ["win", "click:B_start"],
                              unusable: true });
    const script = played.script.map((line) => line.startsWith("error ") ? `error ${box}` : line);
    assert.equal(script.filter((line) => line === `error ${box}`).length, 2, played.script.join("\n"));
    await withPage(async (browser, url) => {
      const page = await browser.newPage();
      page.problems = [];
      page.on("pageerror", (error) => page.problems.push(String(error)));
      await fail(page, url);
      await page.goto(url, { waitUntil: "load" });
      await playScript(page, script);
      await expectPicture(page, played.picture);
      assert.deepEqual(page.problems, []);
    });
  });
}

test("two tabs that both win store the larger of each value", async () => {
  // Tab A wins twice (three levels, a lower best score), tab B once (two levels, a higher one).
  const a = planGame({ tool, desktopGameDir, seed: "3", time, steps: ["win", "win"] });
  const b = planGame({ tool, desktopGameDir, seed: "5", time, steps: ["win"] });
  const values = (text) => text.split("\r\n").slice(0, 2).map(Number);
  const [levelsA, scoreA] = values(a.progress);
  const [levelsB, scoreB] = values(b.progress);
  assert.ok(levelsA > levelsB && scoreB > scoreA, `${a.progress} / ${b.progress}`);
  await withPage(async (browser, url) => {
    const tabA = await openPage(browser, url.replace(`seed=${seed}`, "seed=3"));
    const tabB = await openPage(browser, url.replace(`seed=${seed}`, "seed=5"));
    await tabA.bringToFront();
    await playScript(tabA, a.script);
    await expectPicture(tabA, a.picture);
    await tabB.bringToFront();
    await playScript(tabB, b.script);
    assert.equal(await storedProgress(tabB), `${levelsA}\r\n${scoreB}\r\n`);
    assert.deepEqual([...tabA.problems, ...tabB.problems], []);
  });
});
