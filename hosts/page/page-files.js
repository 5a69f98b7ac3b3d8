// The page's files that its data leaves out (hosts/page/PageFiles.h): each lies beside the
// page under its path in the page's file system (without the leading "/"), and is fetched and
// written there. Module.pageFilesFetchedLater names them all; the page's build writes it.
Module.pageFiles = (() => {
  // A file system path → its fetch, which never fails: a file that cannot be had is not written.
  const fetches = new Map();

  // A file the page holds already is never fetched over: it may be a background the player
  // dropped, or one kept from an earlier visit and written back at the start.
  const held = (path) => FS.analyzePath(path).exists;

  function fetchFile(path) {
    if (held(path))
      return Promise.resolve();
    let fetched = fetches.get(path);
    if (fetched === undefined) {
      fetched = fetch(encodeURI(path.replace(/^\/+/, "")))
        .then((response) => {
          if (!response.ok)
            throw new Error(`${path}: ${response.status}`);
          return response.arrayBuffer();
        })
        .then((bytes) => {
          if (!held(path))
            FS.writeFile(path, new Uint8Array(bytes));
        })
        .catch(() => {
          // Missing for now; the next time the game wants it, it is fetched again.
          fetches.delete(path);
        });
      fetches.set(path, fetched);
    }
    return fetched;
  }

  return {
    fetch: fetchFile,
    fetchAll() {
      for (const path of Module.pageFilesFetchedLater ?? [])
        fetchFile(path);
    },
  };
})();
