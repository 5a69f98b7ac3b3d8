/*
 * Connects a CuePlayer to SDL audio: opening a device first holds the subsystem up, and the events
 * posted from other threads come back through the loop as refills, device releases and the lull's
 * end.
 */
#include "hosts/sdl/SdlCuePlayer.h"

#include <utility>

#include "ui/host/EventLoop.h"

namespace pellora::ui {

SdlCuePlayer::SdlCuePlayer(EventLoop& loop, base::FileAccess& files,
                           std::function<void()> quietDriver)
    : events_(registerAudioEvents(std::move(quietDriver))),
      lingering_(events_.lullEnded),
      player_(
          {},
          [this](const AudioRequest& request) {
              lingering_.keepUp();
              std::unique_ptr<AudioOutput> output = SdlAudioOutput::open(request, events_);
              if (!output)
                  lingering_.quiet();
              return output;
          },
          files) {
    loop.onEvent(events_.moreWanted, [this] { player_.refill(); });
    loop.onEvent(events_.playedOut, [this] {
        // The device goes first, since quiet() may let the subsystem go at once when no timer
        // starts.
        player_.releaseIdleDevice();
        lingering_.quiet();
    });
    loop.onEvent(events_.lullEnded, [this] { lingering_.lullEnded(); });
    loop.onEvent(events_.cardRemoved, [this] { player_.releaseIdleDevice(); });
}

}  // namespace pellora::ui
