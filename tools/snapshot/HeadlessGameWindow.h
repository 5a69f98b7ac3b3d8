#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/RunGame.h"
#include "app/StartPins.h"
#include "hosts/desktop/SystemFonts.h"
#include "hosts/desktop/SystemGamePlatform.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/posix/PosixFileAccess.h"
#include "model/SeededRandom.h"
#include "ui/form/Pellora1.h"
#include "ui/toolkit/Application.h"
#include "ui/widgets/TVrClock.h"

namespace pellora::tools {

// What a headless window may pin so that it shows the same picture at every run; its density is
// 96 unless given.
using HeadlessPins = app::StartPins;
using app::readPin;

// The game's main window built as the program builds it, with everything it needs but a display
// and a sound card: the system's fonts and files, silent cues, the program's progress file, a fresh
// random deal and the local clock. Its start-up runs only when it is given the focus.
class HeadlessGameWindow {
  public:
    explicit HeadlessGameWindow(std::function<void(const std::string&)> showNotice,
                                HeadlessPins pins = {});

    ui::TForm1& form() { return form_; }
    ui::FontFaceProvider& fonts() { return fonts_; }

  private:
    class Silence final : public ui::SoundPlayer {
      public:
        void play(const std::string&) noexcept override {}
    };

    // The system's platform, its clock seed replaced when one is pinned.
    class Platform final : public game::GamePlatform {
      public:
        explicit Platform(std::optional<std::uint64_t> seed) : seed_(seed) {}
        std::filesystem::path programFilePath() const override { return system_.programFilePath(); }
        std::uint64_t clockSeed() const override { return seed_ ? *seed_ : system_.clockSeed(); }

      private:
        ui::SystemGamePlatform system_;
        std::optional<std::uint64_t> seed_;
    };

    ui::Application application_;
    ui::FontFaceProvider fonts_ = ui::systemFontProvider();
    Silence sound_;
    Platform platform_;
    progressfile::FileProgressStore progress_;
    model::SeededRandom random_;
    hosts::PosixFileAccess files_;
    const ui::DecodeBreaks noBreaks_;
    app::HeadlessHost host_;
    ui::TForm1 form_;
};

}  // namespace pellora::tools
