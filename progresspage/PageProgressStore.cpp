/*
 * Maps reading and saving progress onto the browser's stored text, turning storage outcomes into
 * exceptions before any value is used.
 */
#include "progresspage/PageProgressStore.h"

#include <string>

#include "progressfile/ByteStream.h"
#include "progressfile/ProgressFile.h"
#include "progresspage/BrowserStorage.h"

namespace pellora::progresspage {

void PageProgressStore::read(game::Progress& into) {
    std::string text;
    const StorageOutcome outcome = readStoredProgressText(text);
    throwIfFailed(outcome);
    if (outcome == StorageOutcome::Nothing) {
        // Saving comes first: if it throws, `into` still holds its old values.
        save(game::FirstRunProgress);
        into = game::FirstRunProgress;
        return;
    }
    progressfile::MemoryByteStream source(text);
    progressfile::readProgress(source, into);
}

void PageProgressStore::save(const game::Progress& progress) {
    throwIfFailed(storeRaisedProgressText(progress));
}

}  // namespace pellora::progresspage
