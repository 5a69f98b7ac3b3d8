#include "hosts/page/progressstore/BrowserStorage.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/Errors.h"
#include "progress/ByteStream.h"
#include "progress/ProgressText.h"

// The program sleeps (Asyncify) while the browser's storage works, as its event loop does
// between the page's events: the caller goes on only once the storage has answered.
EM_JS(int, readStoredProgress, (char** text, int* length), {
    return Asyncify.handleSleep(function(wakeUp) {
        Module.progressStorage.read().then(function(found) {
            if (found.text !== undefined) {
                const size = lengthBytesUTF8(found.text) + 1;
                const copy = _malloc(size);
                if (copy === 0) {
                    wakeUp(Module.progressStorage.Outcome.Unavailable);
                    return;
                }
                stringToUTF8(found.text, copy, size);
                HEAP32[text >> 2] = copy;
                HEAP32[length >> 2] = size - 1;
            }
            wakeUp(found.outcome);
        });
    });
});

EM_JS(int, storeRaisedProgress, (int level, int score), {
    return Asyncify.handleSleep(function(wakeUp) {
        Module.progressStorage.save(function(stored) {
            const size = lengthBytesUTF8(stored) + 1;
            const storedCopy = _malloc(size);
            if (storedCopy === 0)
                return null;
            stringToUTF8(stored, storedCopy, size);
            const raisedCopy = _pellora_raised_progress_text(storedCopy, size - 1, level, score);
            _free(storedCopy);
            if (raisedCopy === 0)
                return null;
            const raised = UTF8ToString(raisedCopy);
            _free(raisedCopy);
            return raised;
        }).then(wakeUp);
    });
});

// These answer at once: a closing page saves into storage written without waiting
// (progress-storage.js), and the next visit raises the stored values by what it kept.
EM_JS(int, pageIsClosing, (), { return Module.pageClosing ? 1 : 0; });

EM_JS(void, keepProgressUntilNextVisit, (int level, int score), {
    Module.progressStorage.keepUntilNextVisit(level, score);
});

EM_JS(int, progressKeptByAClosedPage, (int* level, int* score), {
    const kept = Module.progressStorage.kept();
    if (kept === null)
        return 0;
    HEAP32[level >> 2] = kept.level;
    HEAP32[score >> 2] = kept.score;
    return 1;
});

EM_JS(void, forgetProgressKept, (), { Module.progressStorage.forgetKept(); });

// Called by the storage in the middle of a save's transaction, while the saving program sleeps:
// the text to store for `level` and `score`, each raised to the stored text's value. The caller
// frees it; null when there was no memory for it.
extern "C" EMSCRIPTEN_KEEPALIVE char* pellora_raised_progress_text(const char* stored, int length,
                                                                   int level, int score) {
    using namespace pellora;
    progress::MemoryByteStream source({stored, static_cast<std::size_t>(length)});
    const std::string text = progress::progressText(progress::raisedBy(source, {level, score}));
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

namespace pellora::progressstore {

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

StorageOutcome readStoredProgressText(std::string& text) {
    int keptLevel = 0;
    int keptScore = 0;
    if (progressKeptByAClosedPage(&keptLevel, &keptScore) != 0 &&
        static_cast<StorageOutcome>(storeRaisedProgress(keptLevel, keptScore)) ==
            StorageOutcome::Done)
        forgetProgressKept();
    char* copy = nullptr;
    int length = 0;
    const int outcome = readStoredProgress(&copy, &length);
    const std::unique_ptr<char, decltype(&std::free)> owned(copy, &std::free);
    if (owned)
        text.assign(owned.get(), static_cast<std::size_t>(length));
    return static_cast<StorageOutcome>(outcome);
}

StorageOutcome storeRaisedProgressText(const game::Progress& progress) {
    if (pageIsClosing() != 0) {
        keepProgressUntilNextVisit(progress.unlockedLevels, progress.highestScore);
        return StorageOutcome::Done;
    }
    return static_cast<StorageOutcome>(
        storeRaisedProgress(progress.unlockedLevels, progress.highestScore));
}

}  // namespace pellora::progressstore
