#include "app/RunGame.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "app/ApplicationTitle.h"
#include "game/ErrorText.h"
#include "game/Errors.h"
#include "hosts/sdl/SdlCuePlayer.h"
#include "model/SeededRandom.h"
#include "ui/form/Pellora1.h"
#include "ui/host/EventLoop.h"
#include "ui/host/MessageBoxes.h"
#include "ui/host/Window.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/DensityScaling.h"

namespace pellora::app {

namespace {

void runGame(hosts::Host& host, const HostAdditions& additions) {
    game::GamePlatform& platform = host.platform();
    ui::Application application(applicationTitle(platform.programFilePath()));
    ui::FontProvider& fonts = host.fonts();
    // Where the display opens on a thread of its own, it does so while the window's contents are
    // built, which need nothing of it.
    ui::EventLoop loop(host, application, ui::DisplayOpening::Meanwhile);
    ui::SdlCuePlayer sound(loop, host.files(), [&host] { host.quietAudioDriver(); });
    model::SeededRandom random;

    application.setErrorReporter([&](const std::exception& error) {
        ui::showErrorBox(loop, fonts, game::errorBoxText(game::errorMessage(error)));
    });
    const ui::FormServices services = formServicesOn(
        host, application, sound.player(), random,
        [&](const std::string& text) { ui::showNotice(loop, fonts, text); }, loop.decodeBreaks());
    ui::TForm1 form(services);
    // Nor does decoding the pictures of its first frame.
    loop.whileDisplayOpens([&form] { form.preparePictures(); });
    loop.awaitDisplay();
    // However the session ends, a win whose save is pending is saved first.
    const auto lastWords = host.watchSessionEnd([&form] {
        try {
            form.saveUnsavedProgress();
        } catch (...) {
            // The process ends now whatever happens; there is nowhere left to tell it.
        }
    });

    ui::Window window(loop, form, ui::TForm1::Caption, form.clientSize());
    ui::scaleForDensity(form, fonts, window.host().screenDensity());
    constexpr ui::Size Frame{ui::TForm1::OuterSize.width - ui::TForm1::LaidOutClientSize.width,
                             ui::TForm1::OuterSize.height - ui::TForm1::LaidOutClientSize.height};
    if (const auto room = window.workArea())
        window.setClientSize(
            ui::openingClientSize(form.clientSize(), ui::TForm1::LaidOutClientSize,
                                  {room->width - Frame.width, room->height - Frame.height}));
    if (additions)
        additions(loop, form);
    loop.runWhenIdle([&host, &window, &loop, &fonts] {
        host.afterFirstFrame(window.host());
        ui::prepareBoxes(loop, fonts);
    });
    const ui::Size client = form.clientSize();
    window.setFirstPosition(ui::desktopCentredPosition(
        host.desktopBounds(), {client.width + Frame.width, client.height + Frame.height}));
    loop.run(window);
    // A win whose save found the file locked is saved now. The window is gone and the loop
    // shows no more boxes, so a failure can only be told on standard error.
    try {
        form.saveUnsavedProgress();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", application.title().c_str(),
                     game::errorBoxText(game::errorMessage(error)).c_str());
    }
}

}  // namespace

ui::FormServices formServicesOn(hosts::GameHost& host, ui::Application& application,
                                ui::SoundPlayer& sound, model::RandomSource& random,
                                std::function<void(const std::string&)> showNotice,
                                const ui::DecodeBreaks& decodeBreaks) {
    return {application,
            host.fonts(),
            sound,
            host.platform(),
            host.progress(),
            random,
            std::move(showNotice),
            [&host] { return host.timeOfDay(); },
            host.files(),
            decodeBreaks};
}

int playGame(hosts::Host& host, const HostAdditions& additions) {
    try {
        runGame(host, additions);
    } catch (const std::exception& error) {
        host.showStartupError(error);
        return 1;
    }
    return 0;
}

}  // namespace pellora::app
