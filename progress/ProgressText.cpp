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

// A stored line as a save weighs it: the integer it stands for, if any.
struct StoredLine {
    std::optional<std::int32_t> value;
    // No number, and longer than its error would quote: no game writes such a line, so nothing
    // after it was saved by one, and the rest of it is not read.
    bool endsTheGamesText = false;
};

StoredLine storedLine(TextLineReader& lines) {
    IntegerReader integer;
    StoredLine line;
    std::size_t length = 0;
    lines.readLine([&](std::string_view piece) {
        length += piece.size();
        line.endsTheGamesText = !integer.take(piece) && length > MaxQuotedLineBytes;
        return !line.endsTheGamesText;
    });
    line.value = integer.value();
    return line;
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
    const StoredLine level = storedLine(lines);
    if (level.value)
        progress.unlockedLevels = std::max(progress.unlockedLevels, levelWithinCaps(*level.value));
    if (level.endsTheGamesText)
        return progress;
    if (const std::optional<std::int32_t> score = storedLine(lines).value)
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
