// The page's start: the loading indicator's bar fills as the module and its data arrive, until
// the game shows its first frame; then the service worker is registered, which keeps the page
// for play without a network (service-worker.js.in).
(() => {
  const loading = document.getElementById("loading");
  const bar = loading.querySelector("progress");
  const note = loading.querySelector("p");
  // Bytes loaded and expected, by file.
  const downloads = new Map();

  // The bar moves once every file has told its length (the module and each data file), so
  // that a small file first alone never fills it, and it never goes back.
  function showDownloads() {
    if (downloads.size < 1 + (Module.expectedDataFileDownloads ?? 0))
      return;
    let loaded = 0;
    let total = 0;
    for (const download of downloads.values()) {
      loaded += download.loaded;
      // A server that compresses the file tells the compressed length; the bar then stays full.
      total += Math.max(download.total, download.loaded);
    }
    if (total > 0)
      bar.value = Math.max(bar.value, loaded / total);
  }

  function failed() {
    note.textContent = "Pellora could not be loaded. Check the network, then reload the page.";
  }

  // The module is compiled while it streams in, as the run-time would, through a count of its
  // bytes.
  Module.instantiateWasm = (imports, receiveInstance) => {
    fetch("pellora.wasm", { credentials: "same-origin" })
      .then((response) => {
        if (!response.ok)
          throw new Error(`pellora.wasm: ${response.status}`);
        const download = { loaded: 0, total: Number(response.headers.get("Content-Length")) || 0 };
        downloads.set("pellora.wasm", download);
        const counted = response.body.pipeThrough(new TransformStream({
          transform(chunk, controller) {
            download.loaded += chunk.byteLength;
            showDownloads();
            controller.enqueue(chunk);
          },
        }));
        return WebAssembly.instantiateStreaming(
          new Response(counted, { headers: { "Content-Type": "application/wasm" } }), imports);
      })
      .then(({ instance, module }) => receiveInstance(instance, module), failed);
    return {};
  };

  // The run-time reports its data's download only through setStatus, with the bytes so far in
  // Module.dataFileDownloads. Once the data is whole the report is dropped: with it, the
  // run-time would put off main() by a timer.
  Module.setStatus = () => {
    const data = Object.values(Module.dataFileDownloads ?? {});
    for (const [index, each] of data.entries())
      downloads.set(`data ${index}`, { loaded: each.loaded, total: each.total });
    showDownloads();
    if (data.length > 0 && data.every((each) => each.loaded >= each.total))
      delete Module.setStatus;
  };
  Module.onAbort = failed;

  Module.onFirstFrame = () => {
    loading.remove();
    // Registered only now, so that the worker's storing of the page's files never slows the
    // first visit's start; it takes them from the browser's cache, which has them by now.
    if ("serviceWorker" in navigator)
      navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" }).catch(() => {});
  };
})();
