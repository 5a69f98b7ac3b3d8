/*
 * Tells the game about its own program file and the clock. Both path methods read the same link
 * and differ in what a failure does: programFilePath() throws, while programFileName() falls back
 * to another name.
 */
#include "hosts/desktop/SystemGamePlatform.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include "game/Errors.h"

namespace pellora::ui {

namespace {

std::filesystem::path readProgramPath(std::error_code& error) {
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace

std::filesystem::path SystemGamePlatform::programFilePath() const {
    std::error_code error;
    std::filesystem::path path = readProgramPath(error);
    // The error code overload of read_symlink reports failure without throwing, so the system's
    // error number can be passed on in the game's own exception type.
    if (error)
        throw game::EInOutError::fromErrno(error.value());
    return path;
}

std::string SystemGamePlatform::programFileName() const {
    std::error_code error;
    const std::filesystem::path path = readProgramPath(error);
    // glibc keeps the last part of the name the program was started by.
    return error ? std::string(program_invocation_short_name) : path.filename().native();
}

std::uint64_t SystemGamePlatform::clockSeed() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::ui
