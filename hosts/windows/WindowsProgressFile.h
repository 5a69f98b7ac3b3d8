#pragma once

#include <filesystem>

#include "game/ProgressStore.h"

namespace pellora::ui {

// The progress file "pellora.hs" on Windows, in `folder`.
class WindowsProgressFile final : public game::ProgressStore {
  public:
    explicit WindowsProgressFile(std::filesystem::path folder)
        : path_(std::move(folder) / "pellora.hs") {}

    void read(game::Progress& into) override;
    // The new text is written beside the file and takes its name in one step, so that a crash
    // leaves the old file or the new one, never half of one.
    void save(const game::Progress& progress) override;

  private:
    std::filesystem::path path_;
};

}  // namespace pellora::ui
