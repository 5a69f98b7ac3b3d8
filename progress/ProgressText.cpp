#include "progress/ProgressText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "progress/IntegerText.h"
#include "progress/TextLineReader.h"

namespace pellora::progress {

namespace {

// A zero or negative level would deal a game no level has.
int levelWithinCaps(std::int32_t level) {
    return std::clamp(level, 1, game::MaxUnlockedLevels);
}

int scoreWithinCaps(std::int32_t score) {
    return std::min(score, game::MaxHighestScore);
}

// The integer the next line stands for, or nothing; reading stops where the line cannot be one.
std::optional<std::int32_t> integerIn(TextLineReader& lines) {
    IntegerReader integer;
    lines.readLine([&](std::string_view piece) { return integer.take(piece); });
    return integer.value();
}

// The integer the next line stands for, else its error. Of a line that is not one, only the
// start the error quotes is read, and one byte more to tell whether the line goes on.
std::int32_t integerOrError(TextLineReader& lines) {
    IntegerReader integer;
    std::string start;
    lines.readLine([&](std::string_view piece) {
        const bool stillAnInteger = integer.take(piece);
        start.append(piece.substr(0, MaxQuotedLineBytes + 1 - start.size()));
        return stillAnInteger || start.size() <= MaxQuotedLineBytes;
    });
    if (const std::optional<std::int32_t> value = integer.value())
        return *value;
    const bool lineGoesOn = start.size() > MaxQuotedLineBytes;
    start.resize(std::min(start.size(), MaxQuotedLineBytes));
    throw notAnInteger(start, lineGoesOn);
}

}  // namespace

Progress raisedBy(ByteStream& stored, Progress progress) {
    TextLineReader lines(stored);
    if (const std::optional<std::int32_t> level = integerIn(lines))
        progress.unlockedLevels = std::max(progress.unlockedLevels, levelWithinCaps(*level));
    if (const std::optional<std::int32_t> score = integerIn(lines))
        progress.highestScore = std::max(progress.highestScore, scoreWithinCaps(*score));
    return progress;
}

void readProgress(ByteStream& source, Progress& into) {
    TextLineReader lines(source);
    into.unlockedLevels = levelWithinCaps(integerOrError(lines));
    into.highestScore = scoreWithinCaps(integerOrError(lines));
}

std::string progressText(const Progress& progress) {
    return std::to_string(progress.unlockedLevels) + "\r\n" +
           std::to_string(progress.highestScore) + "\r\n";
}

}  // namespace pellora::progress
