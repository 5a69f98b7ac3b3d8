/*
 * Compares the window's controls with the game behind them and returns the first mismatch as text,
 * an empty string meaning agreement. formFault goes from the board to the tape buttons, then to
 * the displayed values and the arrows. ProgressWatch does the same for the progress file, but
 * keeps the last values it read, so one watch must serve a whole run to notice a decrease.
 */
#include "tests/soak/FormInvariants.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "model/Deal.h"
#include "tests/game/RecordingScreen.h"
#include "tests/model/BoardInvariants.h"
#include "ui/board/BoardPositions.h"

namespace pellora::ui::test_support {

namespace {

// Walks the buttons of all MaxTapes tapes, not just those in play, so that a button left visible
// from a larger deal is found too.
std::string tapeFault(const TForm1& form) {
    const model::Board& board = form.game().board();
    const auto places = game::test_support::tapePlaces(board);
    for (model::TapeId tape = 1; tape <= model::MaxTapes; ++tape) {
        const SpeedButton& button = form.tapeButton(tape);
        const std::string name = "tape " + std::to_string(tape);
        if (button.visible() != (tape <= board.N)) {
            return name + (button.visible() ? " shown" : " hidden") +
                   " with N = " + std::to_string(board.N);
        }
        // Only tapes 1 … N go on to the position check, which dereferences their place. Each of
        // them must therefore have one, and formFault runs boardFault before this function.
        if (tape > board.N)
            continue;
        const Point at = tapeButtonTopLeft(*places[static_cast<std::size_t>(tape)]);
        if (button.bounds() != Rect{at.x, at.y, TapeButtonWidth, TapeButtonHeight}) {
            return name + " shown at " + std::to_string(button.left()) + ", " +
                   std::to_string(button.top()) + " instead of " + std::to_string(at.x) + ", " +
                   std::to_string(at.y);
        }
    }
    return {};
}

std::string valueFault(const TForm1& form) {
    const game::GameFlow& game = form.game();
    const struct {
        const char* name;
        int shown;
        int held;
    } leds[] = {{"clicks left", form.vcLeft.value(), game.clicksLeft()},
                {"level", form.vLevel.value(), game.level()},
                {"score", form.vScore.value(), game.score()}};
    for (const auto& led : leds) {
        if (led.shown != led.held) {
            return std::string(led.name) + " LED shows " + std::to_string(led.shown) +
                   ", the game holds " + std::to_string(led.held);
        }
    }
    // The captions are compared as text, so extra spaces or leading zeros count as a mismatch.
    if (form.Label5.caption() != std::to_string(game.unlockedLevels()) ||
        form.Label7.caption() != std::to_string(game.highestScore())) {
        return "progress labels show " + form.Label5.caption() + " and " + form.Label7.caption();
    }
    // Zero is already a fault here: an event that uses up the last click must leave a new count
    // behind before it returns.
    if (game.clicksLeft() < 1 || game.clicksLeft() > model::clickAllowance(game.board().N)) {
        return "clicks left " + std::to_string(game.clicksLeft()) +
               " with N = " + std::to_string(game.board().N);
    }
    if (game.level() < 1 || game.level() > game.unlockedLevels() || game.unlockedLevels() > 10) {
        return "level " + std::to_string(game.level()) + " of " +
               std::to_string(game.unlockedLevels()) + " unlocked";
    }
    if (game.score() < 0 || game.score() > model::ScoreMax) {
        return "score " + std::to_string(game.score());
    }
    return {};
}

}  // namespace

std::string formFault(const TForm1& form) {
    // The board comes first because the later checks take it as the reference for what the window
    // should show.
    if (std::string fault = model::test_support::boardFault(form.game().board()); !fault.empty()) {
        return fault;
    }
    if (std::string fault = tapeFault(form); !fault.empty())
        return fault;
    if (std::string fault = valueFault(form); !fault.empty())
        return fault;
    for (const SpeedButton* arrow :
         {&form.B1_left, &form.B1_right, &form.B2_left, &form.B2_right}) {
        if (!arrow->enabled())
            return arrow->name() + " left disabled";
    }
    return {};
}

// Reads the file afresh on each call, in binary mode so that the carriage returns reach the
// pattern. A missing file reads as empty text and is reported as a fault.
std::string ProgressWatch::fault(const TForm1& form) {
    std::ifstream in(path_, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    static const std::regex TwoLines("([1-9][0-9]*)\r\n([1-9][0-9]*)\r\n");
    std::smatch lines;
    // The whole text has to match, so a third line or a missing final line end is a fault, and so
    // is a value of 0.
    if (!std::regex_match(text, lines, TwoLines))
        return "progress file holds \"" + text + "\"";
    const int unlocked = std::stoi(lines[1]);
    const int best = std::stoi(lines[2]);
    // Equal values pass. After 10 and 100, a file with 10 and 90 is a fault, and the remembered
    // values stay at 10 and 100. The first call compares with 0 and 0.
    if (unlocked < unlocked_ || best < best_)
        return "progress went down to " + text;
    unlocked_ = unlocked;
    best_ = best;
    if (unlocked != form.game().unlockedLevels() || best != form.game().highestScore()) {
        return "progress file differs from the game: " + text;
    }
    return {};
}

}  // namespace pellora::ui::test_support
