#pragma once

#include <string>

#include "ui/form/Pellora1.h"

namespace pellora::ui::test_support {

// Empty when what the main window shows agrees with the game, otherwise the first
// disagreement: the board sound, every tape 1 … N shown at its place on the board and the
// rest hidden, the three LEDs and the two progress labels showing the game's values, the
// values within their ranges and the four horizontal arrows enabled (they are disabled only
// inside a move).
std::string formFault(const TForm1& form);

// Watches the progress file between events: it must always hold two well-formed lines (digits
// only, no leading zero, each ended by a carriage return and a line feed) with the values the
// game holds, and those values never go down.
class ProgressWatch {
  public:
    explicit ProgressWatch(std::string path) : path_(std::move(path)) {}
    std::string fault(const TForm1& form);
    int unlockedLevels() const { return unlocked_; }
    int highestScore() const { return best_; }

  private:
    std::string path_;
    int unlocked_ = 0;
    int best_ = 0;
};

}  // namespace pellora::ui::test_support
