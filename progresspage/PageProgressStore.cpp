#include "progresspage/PageProgressStore.h"

#include <cerrno>
#include <string>

#include "game/Errors.h"
#include "progressfile/ByteStream.h"
#include "progressfile/ProgressFile.h"
#include "progresspage/BrowserStorage.h"

namespace pellora::progresspage {

namespace {

void throwIfFailed(StorageOutcome outcome) {
    switch (outcome) {
        case StorageOutcome::Done:
        case StorageOutcome::Nothing:
            return;
        case StorageOutcome::Full:
            throw game::EInOutError::fromErrno(ENOSPC);
        case StorageOutcome::Unavailable:
            break;
    }
    throw game::EInOutError::fromErrno(EACCES);
}

}  // namespace

void PageProgressStore::read(game::Progress& into) {
    std::string text;
    const StorageOutcome outcome = readStoredProgressText(text);
    throwIfFailed(outcome);
    if (outcome == StorageOutcome::Nothing) {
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
