// A static file server for the web page's folder, on the loopback address only. The page needs
// nothing of a server beyond plain files with the right types; WebAssembly must come as
// application/wasm for the browser to compile it while it downloads.
//
//   node app/web/serve-page.mjs FOLDER [PORT]      (default port 8000)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".jpg": "image/jpeg",
  ".txt": "text/plain; charset=utf-8",
};

async function fileFor(root, urlPath) {
  let relative;
  try {
    relative = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  const file = path.resolve(root, "." + path.posix.normalize(relative));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    const info = await stat(file);
    if (info.isDirectory()) return fileFor(root, path.posix.join(relative, "index.html"));
    return info.isFile() ? file : null;
  } catch {
    return null;
  }
}

// Serves FOLDER on 127.0.0.1:port (0 picks a free port); resolves to the running server, whose
// address().port tells the port.
export async function servePage(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const file = request.method === "GET" || request.method === "HEAD"
      ? await fileFor(root, request.url ?? "/") : null;
    if (file === null) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const body = await readFile(file);
    response.writeHead(200, {
      "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
      "Content-Length": body.length,
      "Cache-Control": "no-cache",
    });
    response.end(request.method === "HEAD" ? undefined : body);
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  return server;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = "8000"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve-page.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await servePage(folder, Number(port));
  console.log(`Serving ${path.resolve(folder)} on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
