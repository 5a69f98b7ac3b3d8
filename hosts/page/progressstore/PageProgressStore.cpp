/*
 * Moves progress between the game and the browser's stored text, turning a failed outcome into an
 * exception before any text is parsed.
 */
#include "hosts/page/progressstore/PageProgressStore.h"

#include <string>

#include "hosts/page/progressstore/BrowserStorage.h"
#include "progress/ByteStream.h"
#include "progress/ProgressText.h"

namespace pellora::progressstore {

void PageProgressStore::read(game::Progress& into) {
    std::string text;
    const StorageOutcome outcome = readStoredProgressText(text);
    throwIfFailed(outcome);
    if (outcome == StorageOutcome::Nothing) {
        // Saved before `into` changes, so a save that throws leaves the caller's values alone.
        save(game::FirstRunProgress);
        into = game::FirstRunProgress;
        return;
    }
    progress::MemoryByteStream source(text);
    progress::readProgress(source, into);
}

void PageProgressStore::save(const game::Progress& progress) {
    throwIfFailed(storeRaisedProgressText(progress));
}

}  // namespace pellora::progressstore
