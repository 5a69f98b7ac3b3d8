/*
 * Opens SDL audio outputs for a cue player and turns their events into its refills and device
 * releases, run by the event loop.
 */
#include "ui/platform/SdlCuePlayer.h"

#include "ui/platform/EventLoop.h"

namespace pellora::ui {

SdlCuePlayer::SdlCuePlayer(EventLoop& loop, base::FileAccess& files)
    : events_(registerAudioEvents()),
      player_(
          {},
          [events = events_](const AudioRequest& request) {
              // Uses a copy of events_, which must therefore be initialised before player_.
              return SdlAudioOutput::open(request, events);
          },
          files) {
    // The loop keeps these handlers, so this object must outlive its event handling.
    loop.onEvent(events_.moreWanted, [this] { player_.refill(); });
    loop.onEvent(events_.playedOut, [this] { player_.releaseIdleDevice(); });
    loop.onEvent(events_.cardRemoved, [this] { player_.releaseIdleDevice(); });
}

}  // namespace pellora::ui
