#pragma once

#include "game/GameFlow.h"
#include "ui/host/EventLoop.h"

namespace pellora::ui {

// Keeps the page's polite live region telling the clicks left, the level and the score, for
// screen readers: each time `loop` has handled what came, the values of `game` are looked at,
// and the region is changed only when one of them has changed. Both must outlive the loop's run.
void keepGameValuesAnnounced(EventLoop& loop, const game::GameFlow& game);

}  // namespace pellora::ui
