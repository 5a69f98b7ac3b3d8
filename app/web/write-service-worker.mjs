// Writes the page's service worker into a built page's folder: web/service-worker.js.in with
// the build's name (a digest of every file of the page) and each file's SHA-256, so that a new
// build gives a new worker, which the browser takes up at the next visit.
//
//   node web/write-service-worker.mjs PAGE_DIR
import { createHash } from "node:crypto";
import { readdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const workerName = "service-worker.js";
const template = fileURLToPath(new URL("service-worker.js.in", import.meta.url));

// Every file of the folder but the worker itself, by its path from the folder with "/", in
// a fixed order; each with its SHA-256 in hex.
async function pageFiles(folder) {
  const names = [];
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile())
      continue;
    const name = path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name))
      .split(path.sep).join("/");
    if (name !== workerName)
      names.push(name);
  }
  names.sort();
  const files = {};
  for (const name of names)
    files[name] = createHash("sha256").update(await readFile(path.join(folder, name))).digest("hex");
  return files;
}

export async function writeServiceWorker(folder) {
  const files = await pageFiles(folder);
  const build = createHash("sha256").update(JSON.stringify(files)).digest("hex").slice(0, 16);
  const worker = (await readFile(template, "utf8"))
    .replace("@BUILD@", JSON.stringify(build))
    .replace("@FILES@", JSON.stringify(files, null, 2));
  const target = path.join(folder, workerName);
  // Rewritten only when it changes, so that an unchanged build keeps its worker's date.
  const before = await readFile(target, "utf8").catch(() => null);
  if (before !== worker)
    await writeFile(target, worker);
  return build;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node write-service-worker.mjs PAGE_DIR");
    process.exit(2);
  }
  await writeServiceWorker(path.resolve(folder));
}
