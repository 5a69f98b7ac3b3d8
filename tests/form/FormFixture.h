#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RunGame.h"
#include "assets/EmbeddedJpegs.h"
#include "hosts/desktop/SystemFonts.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/posix/PosixFileAccess.h"
#include "model/SeededRandom.h"
#include "tests/game/FakePlatform.h"
#include "ui/form/Pellora1.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::ui::test_support {

class RecordingSound final : public SoundPlayer {
  public:
    void play(const std::string& fullPath) noexcept override { played.push_back(fullPath); }
    std::vector<std::string> played;
};

// A random source that always draws 0: every deal comes out in the same known order.
class ZeroRandom final : public model::RandomSource {
  public:
    // Ignores the bound, as 0 lies in the range of any positive one.
    int random(int) override { return 0; }
};

// The main window built with fake platform pieces, in a folder of its own: the program's folder
// holds the progress file, the current directory the level backgrounds.
class FormFixture : public ::testing::Test {
  protected:
    // Runs after all members are built, so the current directory is already the test's own and the
    // relative names land there. The form itself is constructed before any background exists.
    FormFixture() {
        for (int level = 1; level <= 10; ++level)
            writeBackground(level);
    }
    // Leaves the folder before deleting it, so that the next test in this process starts from a
    // directory that still exists.
    ~FormFixture() override {
        std::filesystem::current_path(previousDir_);
        std::filesystem::remove_all(root_);
    }

    static void writeBackground(int level) {
        const auto bytes = assets::defaultBackgroundJpeg();
        std::ofstream("bg" + std::to_string(level) + ".jpg", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path progressFile() const { return root_ / "program" / "pellora.hs"; }
    void writeProgress(const std::string& bytes) const {
        std::ofstream(progressFile(), std::ios::binary) << bytes;
    }
    // Gives an empty string when there is no progress file.
    std::string readProgress() const {
        std::ifstream in(progressFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void activate() { form.dispatch(events::FocusIn{}); }
    void click(Point at) {
        form.dispatch(events::MouseDown{at});
        form.dispatch(events::MouseUp{at});
    }
    void doubleClick(Point at) {
        click(at);
        // Only the second press carries the double-click flag; the first arrives as a plain click.
        form.dispatch(events::MouseDown{at, MouseButton::Left, true});
        form.dispatch(events::MouseUp{at});
    }
    void key(Key k, bool shift = false) {
        form.dispatch(events::KeyDown{{k, shift}});
        form.dispatch(events::KeyUp{{k, shift}});
    }
    // The centre of a control, in window coordinates.
    static Point centreOf(const Control& control) {
        const Rect r = control.windowRect();
        return {r.left + r.width / 2, r.top + r.height / 2};
    }

    static std::filesystem::path makeFolders() {
        const auto root = std::filesystem::temp_directory_path() /
                          ("pellora-form-" + std::to_string(::getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "program");
        std::filesystem::create_directories(root / "cwd");
        return root;
    }
    // Returns the old directory, so that one member initialiser both enters the folder and
    // remembers the way back.
    static std::filesystem::path enter(const std::filesystem::path& dir) {
        auto previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        return previous;
    }

    std::filesystem::path root_ = makeFolders();
    std::filesystem::path previousDir_ = enter(root_ / "cwd");
    Application application{"pellora"};
    FontFaceProvider fonts = systemFontProvider();
    RecordingSound sound;
    game::test_support::FakePlatform platform{root_ / "program" / "pellora"};
    progressfile::FileProgressStore progress{root_ / "program", {}};
    ZeroRandom random;
    std::vector<std::string> notices;
    hosts::PosixFileAccess files;
    const DecodeBreaks noBreaks;
    app::HeadlessHost host{platform, progress, fonts, files, [] { return TimeOfDay{9, 5, 0}; }};
    // Notices are collected here instead of being shown, so a win does not wait for anyone to
    // close a box.
    FormServices services = app::formServicesOn(
        host, application, sound, random,
        [this](const std::string& text) { notices.push_back(text); }, noBreaks);
    // Declared last because it is built on the services above; it is also destroyed before them.
    TForm1 form{services};
};

}  // namespace pellora::ui::test_support
