/*
 * Answers platform queries with fixed paths under PageFolder and a seed read from the wall clock.
 */
#include "ui/platform/web/PageGamePlatform.h"

#include <chrono>

namespace pellora::ui {

std::string PageGamePlatform::programFilePath() const {
    return std::string(PageFolder) + "/pellora";
}

std::string PageGamePlatform::playerDataFolder() const {
    // Ends in a slash, so a file name can follow directly.
    return std::string(PageFolder) + "/";
}

std::uint64_t PageGamePlatform::clockSeed() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::ui
