#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "game/Progress.h"

namespace pellora::progressfile {

using game::Progress;

// The file's fixed name (ProgressPlace says in which folder): two decimal lines, CR LF each.
inline constexpr std::string_view ProgressFileName = "pellora.hs";

// How long a save waits for another game, or any program, that holds the file locked.
inline constexpr std::chrono::milliseconds LockWaitLimit{1000};

// Reads the file at `path` into `into` as progress::readProgress reads the text. When there is
// no such file, it is created holding FirstRunProgress, and then `into` takes those values.
// Failures raise EInOutError (or EConvertError, for a line that is not an integer); the file is
// closed on every path.
void loadProgress(const std::filesystem::path& path, Progress& into);

// Replaces the file's contents with the two values (see replaceFile: never half-written), each
// raised to what the file holds at that moment, so that two games on one file never lower what
// the other saved. A line of the file that is not a number raises nothing; a file that cannot be
// read raises EInOutError and is left as it is. A file that stays locked for `lockWait` raises
// EFileInUse and is left as it is.
void saveProgress(const std::filesystem::path& path, const Progress& progress,
                  std::chrono::milliseconds lockWait = LockWaitLimit);

}  // namespace pellora::progressfile
