#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "game/Progress.h"
#include "progress/ByteStream.h"

namespace pellora::progress {

// The progress file as a system's file store reaches it. Each system opens, locks and replaces
// files its own way; what a store does with them is the same everywhere (loadProgressFrom,
// saveProgressTo).
class ProgressFileAccess {
  public:
    virtual ~ProgressFileAccess() = default;

    // The file open for reading, from its start; null when there is none. Anything else in its
    // place, and every other failure, raises EInOutError.
    virtual std::unique_ptr<ByteStream> openExisting() = 0;
    // The same, and locked against other saves for as long as the stream lives; raises
    // EFileInUse when another program holds the lock for `lockWait`.
    virtual std::unique_ptr<ByteStream> openLocked(std::chrono::milliseconds lockWait) = 0;
    // Replaces the file by one holding exactly `text`: a crash at any moment leaves the old file
    // or the new one, never a mix. Failures raise EInOutError and leave the old file.
    virtual void replace(std::string_view text) = 0;
};

// Reads the file into `into` as readProgress reads the text. When there is no such file, it is
// created holding FirstRunProgress, and then `into` takes those values.
void loadProgressFrom(ProgressFileAccess& file, game::Progress& into);

// Replaces the file's contents with the two values, each raised to what the file holds at that
// moment (raisedBy), the file locked from reading it until it is replaced: two games on one file
// never lower what the other saved. A file that cannot be read raises and is left as it is:
// writing blind could lower it.
void saveProgressTo(ProgressFileAccess& file, const game::Progress& progress,
                    std::chrono::milliseconds lockWait);

}  // namespace pellora::progress
