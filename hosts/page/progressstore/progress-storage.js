// The player's progress in the page's IndexedDB: one value, the text of the desktop's progress
// file, under the key "values" of the store "progress" in the database "pellora".
//
// IndexedDB, not localStorage: a read-write transaction holds the value from its read to its
// write, and the browser runs such transactions of all the page's tabs one after the other, so
// two tabs saving at once never lower each other's values; and a "strict" transaction reports
// completion only once the value is on disk, so a win is saved for good before the game deals
// the next one. localStorage has neither: two tabs may interleave a read and a write, and the
// browser writes it to disk whenever it likes.
Module.progressStorage = (() => {
  // As StorageOutcome in BrowserStorage.h.
  const Outcome = { Done: 0, Nothing: 1, Unavailable: 2, Full: 3 };
  const key = "values";
  const keptKey = "pellora-kept-progress";
  let opened = null;

  function database() {
    if (opened === null) {
      opened = new Promise((resolve, reject) => {
        // Throws where the page may not use storage at all (a sandboxed frame, some private
        // windows): the promise is then rejected.
        const request = indexedDB.open("pellora", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("progress");
        request.onsuccess = () => {
          const db = request.result;
          // A newer version of the page in another tab, or the player clearing the site's data:
          // this connection ends, and the next use opens another.
          db.onversionchange = () => { db.close(); opened = null; };
          db.onclose = () => { opened = null; };
          resolve(db);
        };
        request.onerror = () => reject(request.error);
      });
      opened.catch(() => { opened = null; });
      // Storage the browser may drop under pressure would lose the player's progress.
      if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().catch(() => {});
    }
    return opened;
  }

  // Runs `work(store, fail)` in one transaction; resolves to what `work` returns once the
  // transaction has completed. fail(error) aborts the transaction with that error.
  function transaction(mode, work) {
    return database().then((db) => new Promise((resolve, reject) => {
      const tx = db.transaction("progress", mode, { durability: "strict" });
      let failed = null;
      const fail = (error) => {
        failed = error;
        tx.abort();
      };
      const outcome = work(tx.objectStore("progress"), fail);
      tx.oncomplete = () => resolve(outcome.value);
      tx.onabort = () => reject(failed ?? tx.error);
    }));
  }

  function failure(error) {
    return error && error.name === "QuotaExceededError" ? Outcome.Full : Outcome.Unavailable;
  }

  return {
    Outcome,
    transaction,
    failure,
    // Resolves to { outcome, text }: the stored text, or Nothing when none is stored yet.
    read() {
      return transaction("readonly", (store) => {
        const outcome = { value: undefined };
        const request = store.get(key);
        request.onsuccess = () => { outcome.value = request.result; };
        return outcome;
      }).then((value) => value === undefined
        ? { outcome: Outcome.Nothing }
        : { outcome: Outcome.Done, text: String(value) },
      (error) => ({ outcome: failure(error) }));
    },
    // Replaces the stored text with raise(stored text, "" when none) in one transaction;
    // resolves to the outcome. raise() returns null when it cannot answer: nothing is written.
    save(raise) {
      return transaction("readwrite", (store, fail) => {
        const request = store.get(key);
        request.onsuccess = () => {
          const raised = raise(request.result === undefined ? "" : String(request.result));
          if (raised === null) {
            fail(null);
            return;
          }
          try {
            store.put(raised, key);
          } catch (error) {
            fail(error);
          }
        };
        return { value: Outcome.Done };
      }).catch(failure);
    },
    // A closing page cannot wait for a transaction, which the browser drops with the page: what
    // it saves is kept at once in localStorage, which the browser writes without being waited
    // for, and raised into the database at the next visit. Two tabs closing keep the larger of
    // each value. Storage the page may not use keeps nothing.
    keepUntilNextVisit(level, score) {
      try {
        const kept = this.kept();
        localStorage.setItem(keptKey, JSON.stringify({
          level: Math.max(level, kept ? kept.level : 0),
          score: Math.max(score, kept ? kept.score : 0),
        }));
      } catch (error) {
      }
    },
    // { level, score } kept by a page that closed, or null.
    kept() {
      try {
        const kept = JSON.parse(localStorage.getItem(keptKey));
        return kept && Number.isInteger(kept.level) && Number.isInteger(kept.score) ? kept : null;
      } catch (error) {
        return null;
      }
    },
    forgetKept() {
      try {
        localStorage.removeItem(keptKey);
      } catch (error) {
      }
    },
  };
})();
