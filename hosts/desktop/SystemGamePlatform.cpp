#include "hosts/desktop/SystemGamePlatform.h"

#include <cerrno>
#include <chrono>

#include "game/Errors.h"

namespace pellora::ui {

std::filesystem::path SystemGamePlatform::programFilePath() const {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw game::EInOutError::fromErrno(error.value());
    return path;
}

std::uint64_t SystemGamePlatform::clockSeed() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::ui
