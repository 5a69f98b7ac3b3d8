#include "progress/ProgressText.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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

}  // namespace

Progress raisedBy(ByteStream& stored, Progress progress) {
    TextLineReader lines(stored);
    if (const std::optional<std::int32_t> level = parseInteger(lines.readLine()))
        progress.unlockedLevels = std::max(progress.unlockedLevels, levelWithinCaps(*level));
    if (const std::optional<std::int32_t> score = parseInteger(lines.readLine()))
        progress.highestScore = std::max(progress.highestScore, scoreWithinCaps(*score));
    return progress;
}

void readProgress(ByteStream& source, Progress& into) {
    TextLineReader lines(source);
    into.unlockedLevels = levelWithinCaps(strToInt(lines.readLine()));
    into.highestScore = scoreWithinCaps(strToInt(lines.readLine()));
}

std::string progressText(const Progress& progress) {
    return std::to_string(progress.unlockedLevels) + "\r\n" +
           std::to_string(progress.highestScore) + "\r\n";
}

}  // namespace pellora::progress
