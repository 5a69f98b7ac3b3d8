#pragma once

#include <optional>

#include "game/GamePlatform.h"

namespace pellora::ui {

// The platform of a run on Windows; the clock's seed pinned where the command line pins one.
class WindowsGamePlatform final : public game::GamePlatform {
  public:
    explicit WindowsGamePlatform(std::optional<std::uint64_t> seed) : seed_(seed) {}
    // The program's file as Windows names it, in any language; raises game::EInOutError when
    // Windows cannot tell it.
    std::filesystem::path programFilePath() const override;
    // Nanoseconds of the system clock.
    std::uint64_t clockSeed() const override;

  private:
    std::optional<std::uint64_t> seed_;
};

}  // namespace pellora::ui
