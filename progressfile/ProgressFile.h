#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/Progress.h"
#include "progressfile/ByteStream.h"

namespace pellora::progressfile {

using game::Progress;

// The file's fixed name (ProgressPlace says in which folder): two decimal lines, CR LF each.
inline constexpr std::string_view ProgressFileName = "pellora.hs";

// How long a save waits for another game, or any program, that holds the file locked.
inline constexpr std::chrono::milliseconds LockWaitLimit{1000};

// Reads the two lines from `source` into `into`. Each value takes effect as soon as its line is
// read, so when the second line fails the first value is already in `into`. The level is kept
// within 1 … 10 (a zero or negative level would deal a game no level has), the score at most
// 99999. A line that is not an integer raises EConvertError, a failed read EInOutError.
void readProgress(ByteStream& source, Progress& into);

// `progress` with each value raised to what `stored` holds for it: another game saving to the
// same place may have saved more, and the values only ever grow. A line that holds no number
// raises nothing, and neither does an empty source. A failing source throws.
Progress raisedBy(ByteStream& stored, Progress progress);

// Reads the file at `path` into `into` as readProgress does. When there is no such file, it is
// created holding FirstRunProgress, and then `into` takes those values. Failures raise
// EInOutError (or EConvertError, above); the file is closed on every path.
void loadProgress(const std::filesystem::path& path, Progress& into);

// Replaces the file's contents with the two values (see replaceFile: never half-written), each
// raised to what the file holds at that moment, so that two games on one file never lower what
// the other saved. A line of the file that is not a number raises nothing; a file that cannot be
// read raises EInOutError and is left as it is. A file that stays locked for `lockWait` raises
// EFileInUse and is left as it is.
void saveProgress(const std::filesystem::path& path, const Progress& progress,
                  std::chrono::milliseconds lockWait = LockWaitLimit);

// The file's exact bytes for these values.
std::string progressFileText(const Progress& progress);

}  // namespace pellora::progressfile
