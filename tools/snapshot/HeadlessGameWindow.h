#pragma once

#include <functional>
#include <string>

#include "model/SeededRandom.h"
#include "progressfile/FileProgressStore.h"
#include "ui/form/Pellora1.h"
#include "ui/platform/SystemFontProvider.h"
#include "ui/platform/SystemGamePlatform.h"
#include "ui/toolkit/Application.h"

namespace pellora::tools {

// The game's main window built as the program builds it, with everything it needs but a display
// and a sound card: the system's fonts, silent cues, the program's progress file, a fresh
// random deal and the local clock. Its start-up runs only when it is given the focus.
class HeadlessGameWindow {
  public:
    explicit HeadlessGameWindow(std::function<void(const std::string&)> showNotice);

    ui::TForm1& form() { return form_; }
    ui::SystemFontProvider& fonts() { return fonts_; }

  private:
    class Silence final : public ui::SoundPlayer {
      public:
        void play(const std::string&) noexcept override {}
    };

    ui::Application application_;
    ui::SystemFontProvider fonts_;
    Silence sound_;
    ui::SystemGamePlatform platform_;
    progressfile::FileProgressStore progress_;
    model::SeededRandom random_;
    ui::TForm1 form_;
};

}  // namespace pellora::tools
