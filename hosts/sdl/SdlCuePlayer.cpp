#include "hosts/sdl/SdlCuePlayer.h"

#include <utility>

#include "ui/host/EventLoop.h"

namespace pellora::ui {

SdlCuePlayer::SdlCuePlayer(EventLoop& loop, base::FileAccess& files,
                           std::function<void()> quietDriver)
    : events_(registerAudioEvents(std::move(quietDriver))),
      player_(
          {},
          [events = events_](const AudioRequest& request) {
              return SdlAudioOutput::open(request, events);
          },
          files) {
    loop.onEvent(events_.moreWanted, [this] { player_.refill(); });
    loop.onEvent(events_.playedOut, [this] { player_.releaseIdleDevice(); });
    loop.onEvent(events_.cardRemoved, [this] { player_.releaseIdleDevice(); });
}

}  // namespace pellora::ui
