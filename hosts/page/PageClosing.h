#pragma once

#include <functional>

#include "hosts/Host.h"

namespace pellora::ui {

// A page closed or reloaded ends the program between two of the page's events, without a word
// to it: while this object exists, `lastWords` run when the page is hidden for good (the
// browser's "pagehide"), while the program sleeps. They must neither throw nor sleep; what they
// store goes to storage that is written at once (see pageClosing).
class WhenThePageCloses final : public hosts::SessionEndWatch {
  public:
    explicit WhenThePageCloses(std::function<void()> lastWords);
    ~WhenThePageCloses() override;
    WhenThePageCloses(const WhenThePageCloses&) = delete;
    WhenThePageCloses& operator=(const WhenThePageCloses&) = delete;
};

}  // namespace pellora::ui
