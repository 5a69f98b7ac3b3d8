#pragma once

#include <string>

#include "game/Progress.h"

namespace pellora::progressstore {

// How a use of the browser's storage ended (as progress-storage.js tells it).
enum class StorageOutcome {
    Done = 0,
    Nothing = 1,      // nothing is stored yet
    Unavailable = 2,  // the page may not use storage, or the browser failed it
    Full = 3,         // the page's storage quota is used up
};

// Raises what a progress file would for the same failure: storage the page may not use as a
// file the game may not write ("File access denied"), full storage as a full disk ("Disk full").
// Done and Nothing raise nothing.
void throwIfFailed(StorageOutcome outcome);

// Reads the stored progress text into `text`, waiting for the browser's answer; first raises it
// by what a page that closed kept.
StorageOutcome readStoredProgressText(std::string& text);

// Stores the text of `progress` with each value raised to what is stored (raisedBy), in one
// transaction that no other tab's save can come between, waiting until it is on disk. A closing
// page keeps it until the next visit instead.
StorageOutcome storeRaisedProgressText(const game::Progress& progress);

}  // namespace pellora::progressstore
