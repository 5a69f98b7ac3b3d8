// Files the player drops on the page wait here, oldest first, until the program takes them one
// at a time (DroppedPictures.cpp). The page takes every drop, so that the browser never leaves
// the game to show the dropped file instead.
Module.droppedPictures = (() => {
  const waiting = [];
  let announce = null;
  addEventListener("dragover", (event) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = "copy";
  });
  addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (file === undefined) return;
    waiting.push(file);
    if (announce !== null) announce();
  });
  return {
    // Calls `callback` once for every file dropped so far and every one dropped from now on.
    listen(callback) {
      announce = callback;
      waiting.forEach(() => callback());
    },
    // Writes at most `limit` bytes of the oldest waiting file to the file `path` of the program's
    // file system; resolves once done. A file the browser cannot read leaves no file there.
    async stage(path, limit) {
      const file = waiting.shift();
      if (file === undefined) return;
      try {
        FS.writeFile(path, new Uint8Array(await file.slice(0, limit).arrayBuffer()));
      } catch (error) {
        // Unreadable (a folder, a file gone since): the program finds no file.
      }
    },
  };
})();
