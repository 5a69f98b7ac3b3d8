// Where a page's load to its first complete frame goes: the moments of each step, from the start
// of the navigation, as medians of RUNS loads in fresh browser contexts (served from 127.0.0.1,
// as page-figures.mjs serves them). Steps: each file's download (resource timing), the
// WebAssembly module's compilation and instantiation, the run-time's last start-up dependency
// (the preloaded data in place), main() being called, and the first frame.
//
//   node bench/web/first-frame-timeline.mjs PAGE_DIR [RUNS]
import { median } from "./median.mjs";
import { launchBrowser, openPage, serveFolder } from "../../tests/browser/driver.mjs";

const [pageDir, runsText = "7"] = process.argv.slice(2);
if (!pageDir) {
  console.error("usage: node first-frame-timeline.mjs PAGE_DIR [RUNS]");
  process.exit(2);
}

// Runs in the page before its own scripts: notes the moments the page's script reaches.
function watchStartUp() {
  const moments = (globalThis.startUpMoments = {});
  const note = (name) => { moments[name] ??= performance.now(); };
  for (const name of ["instantiateStreaming", "instantiate", "compileStreaming", "compile"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      note(`wasm ${name} called`);
      return original.apply(this, args).then((result) => {
        note(`wasm ${name} done`);
        return result;
      });
    };
  }
  let module;
  Object.defineProperty(globalThis, "Module", {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      module.preRun = [].concat(module.preRun ?? [], () => note("preRun"));
      module.monitorRunDependencies = (left) => { if (left === 0) note("dependencies met"); };
      module.onRuntimeInitialized = () => note("main called");
      // The stored progress: how long the game waits for the browser's storage.
      let storage;
      Object.defineProperty(module, "progressStorage", {
        configurable: true,
        get: () => storage,
        set: (value) => {
          storage = { ...value };
          for (const name of ["read", "save"]) {
            storage[name] = (...args) => {
              note(`progress ${name} asked`);
              return value[name](...args).then((result) => {
                note(`progress ${name} answered`);
                return result;
              });
            };
          }
        },
      });
    },
  });
}

async function timeline(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const loaded = await openPage(context, url, { beforeScripts: watchStartUp });
    return await loaded.evaluate(() => {
      const moments = { ...globalThis.startUpMoments, "first frame": globalThis.firstFrameAt };
      for (const entry of performance.getEntriesByType("resource")) {
        const name = entry.name.split("/").pop();
        moments[`${name} requested`] = entry.startTime;
        moments[`${name} downloaded`] = entry.responseEnd;
      }
      return moments;
    });
  } finally {
    await context.close();
  }
}

const server = await serveFolder(pageDir);
const chromium = await launchBrowser();
try {
  const runs = Number(runsText);
  const all = [];
  for (let run = 0; run < runs; ++run) all.push(await timeline(chromium.browser, server.url));
  const names = [...new Set(all.flatMap((moments) => Object.keys(moments)))];
  const rows = names.map((name) => [name, median(all.map((m) => m[name]).filter((v) => v !== undefined))]);
  rows.sort((a, b) => a[1] - b[1]);
  for (const [name, ms] of rows) console.log(`${ms.toFixed(1).padStart(8)} ms  ${name}`);
} finally {
  await chromium.close();
  await server.close();
}
