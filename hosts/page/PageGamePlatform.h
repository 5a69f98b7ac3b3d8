#pragma once

#include <filesystem>

#include "game/GamePlatform.h"

namespace pellora::ui {

// The folder of the page's data: the program's folder as the game sees it, holding the cues,
// the sample backgrounds (the current folder) and the fonts (under fonts/).
inline constexpr const char* PageFolder = "/pellora";

// The system as the game sees it inside a page.
class PageGamePlatform final : public game::GamePlatform {
  public:
    std::filesystem::path programFilePath() const override;
    std::uint64_t clockSeed() const override;
};

}  // namespace pellora::ui
