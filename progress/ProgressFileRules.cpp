/*
 * Loads and saves the progress through whichever file store is passed in, creating the file with
 * the first-run values when a load finds none.
 */
#include "progress/ProgressFileRules.h"

#include "progress/ProgressText.h"

namespace pellora::progress {

void loadProgressFrom(ProgressFileAccess& file, game::Progress& into) {
    const std::unique_ptr<ByteStream> source = file.openExisting();
    if (!source) {
        // Written first, so a failing replace leaves `into` unchanged.
        file.replace(progressText(game::FirstRunProgress));
        into = game::FirstRunProgress;
        return;
    }
    readProgress(*source, into);
}

void saveProgressTo(ProgressFileAccess& file, const game::Progress& progress,
                    std::chrono::milliseconds lockWait) {
    // Must outlive the replace below, since the lock lasts only as long as this stream.
    const std::unique_ptr<ByteStream> stored = file.openLocked(lockWait);
    const game::Progress raised = stored ? raisedBy(*stored, progress) : progress;
    file.replace(progressText(raised));
}

}  // namespace pellora::progress
