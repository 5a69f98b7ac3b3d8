#include "game/GameFlow.h"

#include <exception>
#include <string>

#include "game/Cues.h"
#include "game/Errors.h"
#include "model/Deal.h"
#include "model/Outcome.h"

namespace pellora::game {

namespace {

constexpr int LastLevelTapes = model::MaxTapes;
constexpr int TapesAboveLevel = 4;

// Runs `step` and hands back what it raised, for the caller to raise later, once the steps that
// must not be lost are done.
template <typename Error, typename Step>
std::exception_ptr raisedBy(Step&& step) {
    try {
        step();
    } catch (const Error&) {
        return std::current_exception();
    }
    return nullptr;
}

void raiseIfAny(std::exception_ptr error) {
    if (error)
        std::rethrow_exception(error);
}

constexpr int tapesOfLevel(int level) {
    return level + TapesAboveLevel;
}

std::string backgroundFileOfLevel(int level) {
    return "bg" + std::to_string(level) + ".jpg";
}

}  // namespace

GameFlow::GameFlow(GameScreen& screen, GamePlatform& platform, ProgressStore& progressStore,
                   model::RandomSource& random)
    : screen_(screen), platform_(platform), progressStore_(progressStore), random_(random) {}

void GameFlow::startUp() {
    programFolder_ = platform_.programFilePath().parent_path();
    screen_.fillBoardWithBackground();
    random_.seed(platform_.clockSeed());
    // The level still holds 1 here: every run starts with a level-1 game, whatever was unlocked.
    startGame();
    readStoredProgress();
    // The next START deals at the unlocked level; the level-1 game stays in play.
    setLed(LedValue::Level, level_, progress_.unlockedLevels);
    showProgress();
}

void GameFlow::prepareStartUp() {
    // The first game's strip is set now, so that the pictures prepared are the ones it shows.
    screen_.setTargetStripTapes(tapesOfLevel(level_.value()));
    const std::string background = backgroundFileOfLevel(level_.value());
    if (!screen_.prepareBackground(background))
        return;
    ProgressReadAhead ahead{progress_, nullptr};
    ahead.error = raisedBy<std::exception>([&] { progressStore_.read(ahead.progress); });
    progressReadAhead_ = std::move(ahead);
}

void GameFlow::readStoredProgress() {
    if (!progressReadAhead_) {
        progressStore_.read(progress_);
        return;
    }
    // Each value read is kept, even when the reading then failed, as a reading now would.
    progress_ = progressReadAhead_->progress;
    const std::exception_ptr error = progressReadAhead_->error;
    progressReadAhead_.reset();
    raiseIfAny(error);
}

void GameFlow::startGame() {
    board_.N = tapesOfLevel(level_.value());
    screen_.setTargetStripTapes(board_.N);
    const std::string background = backgroundFileName();
    screen_.loadBackground(background);
    dealTapes();
}

std::string GameFlow::backgroundFileName() const {
    return backgroundFileOfLevel(board_.N - TapesAboveLevel);
}

void GameFlow::levelDown() {
    if (level_.value() > 1)
        setLed(LedValue::Level, level_, level_.value() - 1);
}

void GameFlow::levelUp() {
    if (level_.value() < progress_.unlockedLevels)
        setLed(LedValue::Level, level_, level_.value() + 1);
}

void GameFlow::dealTapes() {
    setLed(LedValue::ClicksLeft, clicksLeft_, model::clickAllowance(board_.N));
    model::putRandomTapes(board_, random_);
    screen_.showDeal(board_);
}

void GameFlow::press(model::Command command) {
    const model::CommandEffect effect = model::planCommand(board_, command);
    if (!effect.chargesClick)
        return;  // a lift arrow with nothing to move: no click, no cue, no check
    // The side arrows are off from here until countClick has counted the click. One operation
    // runs at a time, so no second click can come in between; what the pair decides is what an
    // error leaves behind: a click that ends before it is counted leaves the side arrows off.
    screen_.setHorizontalArrowsEnabled(false);
    if (effect.move) {
        model::applyMove(board_, *effect.move);
        screen_.placeTape(effect.move->tape, effect.move->to);
    }
    playCue(moveCue(command));
    countClick();
}

void GameFlow::countClick() {
    setLed(LedValue::ClicksLeft, clicksLeft_, clicksLeft_.value() - 1);
    screen_.setHorizontalArrowsEnabled(true);
    // Won before lost: sorting the rod with the last allowed click wins with 0 clicks left.
    if (model::isWon(board_))
        winGame();
    else if (clicksLeft_.value() < 1)
        loseGame();
}

void GameFlow::winGame() {
    const int n = board_.N;
    setLed(LedValue::Score, score_, model::winScore(n, clicksLeft_.value()));
    if (n < LastLevelTapes)
        setLed(LedValue::Level, level_, n - TapesAboveLevel + 1);
    playCue(WinCue);
    // Raised before the notice and saved after it: the store stays as it was while the notice
    // is open, yet a program that ends meanwhile has the values to save on its way out.
    raiseProgress();
    const std::exception_ptr noticeError =
        raisedBy<std::exception>([&] { screen_.showNotice("CONGRATULATIONS!!!"); });
    showProgress();
    // The values stay unsaved and go with the next save, or at the program's end.
    const std::exception_ptr lockError = raisedBy<EFileInUse>([&] { saveProgress(); });
    startGame();
    raiseIfAny(lockError);
    raiseIfAny(noticeError);
}

void GameFlow::loseGame() {
    playCue(LossCue);
    const std::exception_ptr noticeError =
        raisedBy<std::exception>([&] { screen_.showNotice("SORRY, YOU LOST"); });
    startGame();
    raiseIfAny(noticeError);
}

void GameFlow::raiseProgress() {
    const int level = level_.value();
    if (level <= MaxUnlockedLevels && level > progress_.unlockedLevels)
        progress_.unlockedLevels = level;
    if (score_.value() > progress_.highestScore)
        progress_.highestScore = score_.value();
    progressUnsaved_ = true;
}

void GameFlow::saveProgress() {
    progressStore_.save(progress_);
    progressUnsaved_ = false;
}

void GameFlow::saveUnsavedProgress() {
    if (progressUnsaved_)
        saveProgress();
}

void GameFlow::setLed(LedValue which, model::LedNumber& number, std::int64_t value) {
    if (number.assign(value))
        screen_.showLedValue(which, number.value());
}

void GameFlow::playCue(std::string_view fileName) {
    if (!screen_.soundEffectsOn())
        return;
    screen_.playSound(programFolder_ / fileName);
}

void GameFlow::showProgress() {
    screen_.showStatus(StatusLabel::UnlockedLevels, std::to_string(progress_.unlockedLevels));
    screen_.showStatus(StatusLabel::HighestScore, std::to_string(progress_.highestScore));
}

}  // namespace pellora::game
