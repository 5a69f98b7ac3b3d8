#pragma once

#include <cstddef>
#include <string>

#include "game/Progress.h"
#include "progress/ByteStream.h"

namespace pellora::progress {

using game::Progress;

// The text the progress is kept as, wherever it is kept: two decimal lines, CR LF each, the
// unlocked level and the best score. Every store reads it and raises it by these rules.

// How much of a line that is not an integer its error quotes. An error box has room for far
// less, so it shows what it would show for the whole line, however long the line is; reading
// stops there, and the box comes at once from a file of any size.
inline constexpr std::size_t MaxQuotedLineBytes = 256 * 1024;

// Reads the two lines from `source` into `into`. Each value takes effect as soon as its line is
// read, so when the second line fails the first value is already in `into`. The level is kept
// within 1 … 10 (a zero or negative level would deal a game no level has), the score at most
// 99999. A line that is not an integer raises EConvertError (notAnInteger), quoting at most
// MaxQuotedLineBytes of it; a failing source throws.
void readProgress(ByteStream& source, Progress& into);

// `progress` with each value raised to what `stored` holds for it: another game saving to the
// same place may have saved more, and the values only ever grow. A line that holds no number
// raises nothing, and neither does an empty source; a first line that holds no number and runs
// past MaxQuotedLineBytes was written by no game, and ends what is read. A failing source throws.
Progress raisedBy(ByteStream& stored, Progress progress);

// The exact text for these values.
std::string progressText(const Progress& progress);

}  // namespace pellora::progress
