/*
 * Finds the running program's path through Windows and yields the number that seeds the deal,
 * either the pinned one or the clock's.
 */
#include "hosts/windows/WindowsGamePlatform.h"

#include <windows.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "game/Errors.h"

namespace pellora::ui {

std::filesystem::path WindowsGamePlatform::programFilePath() const {
    // A path may be far longer than MAX_PATH; the buffer grows until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            throw game::EInOutError::fromErrno(EIO);
        // A name that was cut short returns the buffer's full size, so equality means too small:
        // 260 characters become 520, then 1040, until the length falls below the size.
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

std::uint64_t WindowsGamePlatform::clockSeed() const {
    if (seed_)
        return *seed_;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::ui
