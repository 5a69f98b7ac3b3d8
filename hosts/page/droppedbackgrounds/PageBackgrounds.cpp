#include "hosts/page/droppedbackgrounds/PageBackgrounds.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>

#include "game/Errors.h"
#include "hosts/page/progressstore/BrowserStorage.h"
#include "ui/pictures/PictureFile.h"

// Both sleep (Asyncify) until the browser's storage has answered.

// Keeps the file `name` of the current folder under its name.
EM_JS(int, keepBackgroundFile, (const char* name), {
    const key = UTF8ToString(name);
    return Asyncify.handleSleep(function(wakeUp) {
        let bytes;
        try {
            bytes = FS.readFile(key);
        } catch (error) {
            wakeUp(Module.progressStorage.Outcome.Unavailable);
            return;
        }
        Module.backgroundStorage.keep(key, bytes).then(wakeUp);
    });
});

// Writes every kept background into the current folder; one that cannot be written leaves its
// level the sample picture.
EM_JS(void, restoreBackgroundFiles, (double limit), {
    Asyncify.handleSleep(function(wakeUp) {
        Module.backgroundStorage.all(limit).then(function(kept) {
            kept.forEach(function(background) {
                try {
                    FS.writeFile(background.name, background.bytes);
                } catch (error) {
                }
            });
        }, function() {}).then(function() { wakeUp(); });
    });
});

namespace pellora::droppedbackgrounds {

void keepLevelBackground(const std::string& picture, const std::string& levelFile) {
    if (std::rename(picture.c_str(), levelFile.c_str()) != 0)
        throw game::EInOutError::fromErrno(errno);
    progressstore::throwIfFailed(
        static_cast<progressstore::StorageOutcome>(keepBackgroundFile(levelFile.c_str())));
}

void restoreLevelBackgrounds() {
    // One byte beyond the largest picture file: a larger stored value is still refused as such.
    restoreBackgroundFiles(static_cast<double>(ui::MaxPictureFileBytes) + 1);
}

}  // namespace pellora::droppedbackgrounds
