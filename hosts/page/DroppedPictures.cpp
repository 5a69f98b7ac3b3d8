#include "hosts/page/DroppedPictures.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "ui/pictures/PictureFile.h"
#include "ui/host/EventLoop.h"

// The program sleeps (Asyncify) while the browser reads the dropped file.
EM_JS(void, stageDroppedPicture, (const char* path, double limit), {
    const name = UTF8ToString(path);
    Asyncify.handleSleep(function(wakeUp) {
        Module.droppedPictures.stage(name, limit).then(function() { wakeUp(); });
    });
});

EM_JS(void, listenForDroppedPictures, (), {
    Module.droppedPictures.listen(function() { _pellora_picture_dropped(); });
});

namespace {

std::uint32_t droppedEventType = static_cast<std::uint32_t>(-1);

// Removes the staged file however the taking ended.
struct StagedFile {
    ~StagedFile() { std::remove(pellora::ui::DroppedPictureFile); }
};

}  // namespace

// Called by the page for each dropped file, also while the program sleeps: the event wakes it.
extern "C" EMSCRIPTEN_KEEPALIVE void pellora_picture_dropped() {
    SDL_Event event{};
    event.type = droppedEventType;
    SDL_PushEvent(&event);
}

namespace pellora::ui {

void takeDroppedPictures(EventLoop& loop, std::function<void(const std::string&)> take) {
    droppedEventType = SDL_RegisterEvents(1);
    loop.onEvent(droppedEventType, [take = std::move(take)] {
        const StagedFile staged;
        stageDroppedPicture(DroppedPictureFile, static_cast<double>(MaxPictureFileBytes) + 1);
        take(DroppedPictureFile);
    });
    listenForDroppedPictures();
}

}  // namespace pellora::ui
