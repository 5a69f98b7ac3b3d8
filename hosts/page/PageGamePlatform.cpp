#include "hosts/page/PageGamePlatform.h"

#include <chrono>
#include <cstdlib>

#include "hosts/page/PageQuery.h"

namespace pellora::ui {

std::filesystem::path PageGamePlatform::programFilePath() const {
    return std::filesystem::path(PageFolder) / "pellora";
}

std::uint64_t PageGamePlatform::clockSeed() const {
    // A test pins the deal with the address's "seed", as the snapshot tool's --seed does.
    if (const auto pinned = pageQueryValue("seed"))
        return std::strtoull(pinned->c_str(), nullptr, 10);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::ui
