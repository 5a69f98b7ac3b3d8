// The level backgrounds the player dropped on the page, kept beside the progress: in the same
// store, each under its file name ("bg3.jpg") as a Blob of the file's bytes, written with the
// same "strict" durability as a save, so that a reload shows them again.
Module.backgroundStorage = (() => {
  const levelFile = /^bg[0-9]+\.jpg$/;

  // At most `limit` bytes of a stored value: a Blob, or whatever else a damaged store holds,
  // which the picture rules then refuse as they refuse a damaged file.
  async function bytesOf(value, limit) {
    if (value instanceof Blob) return new Uint8Array(await value.slice(0, limit).arrayBuffer());
    if (value instanceof ArrayBuffer) return new Uint8Array(value.slice(0, limit));
    return new TextEncoder().encode(String(value)).slice(0, limit);
  }

  return {
    // Keeps `bytes` under `name`; resolves to the outcome.
    keep(name, bytes) {
      const storage = Module.progressStorage;
      return storage.transaction("readwrite", (store, fail) => {
        try {
          store.put(new Blob([bytes], { type: "image/jpeg" }), name);
        } catch (error) {
          fail(error);
        }
        return { value: storage.Outcome.Done };
      }).catch(storage.failure);
    },
    // Resolves to the { name, bytes } of every kept background, at most `limit` bytes of each;
    // none where the page may not use storage, and not one the browser cannot read back.
    async all(limit) {
      let kept;
      try {
        kept = await Module.progressStorage.transaction("readonly", (store) => {
          const found = { value: [] };
          const cursor = store.openCursor();
          cursor.onsuccess = () => {
            const at = cursor.result;
            if (at === null) return;
            if (typeof at.key === "string" && levelFile.test(at.key))
              found.value.push({ name: at.key, value: at.value });
            at.continue();
          };
          return found;
        });
      } catch (error) {
        return [];
      }
      const read = await Promise.all(kept.map(async (each) => {
        try {
          return { name: each.name, bytes: await bytesOf(each.value, limit) };
        } catch (error) {
          return null;
        }
      }));
      return read.filter((each) => each !== null);
    },
  };
})();
