#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Errors.h"
#include "game/GameScreen.h"
#include "model/Board.h"

namespace pellora::game::test_support {

// Rod places carry their position and slots do not, so tape 3 at the second place of the top rod
// is recorded as "placeTape 3 TopRod 2".
inline std::string placeText(model::Place place) {
    switch (place.kind) {
        case model::PlaceKind::TopRod:
            return "TopRod " + std::to_string(place.position);
        case model::PlaceKind::BottomRod:
            return "BottomRod " + std::to_string(place.position);
        case model::PlaceKind::SideRod:
            return "SideRod " + std::to_string(place.position);
        case model::PlaceKind::UpperSlot:
            return "UpperSlot";
        case model::PlaceKind::LowerSlot:
            return "LowerSlot";
    }
    return "?";
}

inline std::string ledText(LedValue which) {
    switch (which) {
        case LedValue::ClicksLeft:
            return "ClicksLeft";
        case LedValue::Level:
            return "Level";
        case LedValue::Score:
            return "Score";
    }
    return "?";
}

// Any value other than UnlockedLevels reads as "HighestScore", so a further label would need its
// own branch here.
inline std::string statusText(StatusLabel which) {
    return which == StatusLabel::UnlockedLevels ? "UnlockedLevels" : "HighestScore";
}

// Where each tape 1 … 14 stands on a board; nothing for a tape that is not on it.
using TapePlaces = std::array<std::optional<model::Place>, model::MaxTapes + 1>;

// The array is indexed by the tape's own number, hence its size of MaxTapes + 1. Tapes found on no
// rod and in no slot keep the empty optional they start with.
inline TapePlaces tapePlaces(const model::Board& board) {
    TapePlaces places;
    const auto onRod = [&places](const auto& rod, model::PlaceKind kind) {
        // Rod positions count from 1 up to and including count, and the same number goes into the
        // Place.
        for (int p = 1; p <= rod.count; ++p) {
            places[static_cast<std::size_t>(rod.at(p))] = model::Place{kind, p};
        }
    };
    onRod(board.TopRod, model::PlaceKind::TopRod);
    onRod(board.BottomRod, model::PlaceKind::BottomRod);
    onRod(board.SideRod, model::PlaceKind::SideRod);
    // An empty slot holds NoTape, which must not be used as an index.
    if (board.UpperSlot != model::NoTape) {
        places[static_cast<std::size_t>(board.UpperSlot)] =
            model::Place{model::PlaceKind::UpperSlot};
    }
    if (board.LowerSlot != model::NoTape) {
        places[static_cast<std::size_t>(board.LowerSlot)] =
            model::Place{model::PlaceKind::LowerSlot};
    }
    return places;
}

// A GameScreen that writes every call down as one line of text, in order, and keeps a mirror of
// what a window would show, so tests can check both the steps and their result.
class RecordingScreen : public GameScreen {
  public:
    // Every call, e.g. "showLedValue ClicksLeft 49", "playSound /games/1.wav".
    std::vector<std::string> calls;

    // Settings a test may change at any time.
    bool soundOn = true;
    std::set<std::string> missingBackgrounds;               // loadBackground throws for these names
    std::function<void(const std::string& text)> onNotice;  // runs while the notice is open

    // The mirror.
    TapePlaces shownPlaces{};  // where each tape's button stands; nothing while hidden
    int targetStripTapes = 0;
    std::string background;
    bool boardFilled = false;
    bool arrowsEnabled = true;
    // These values stand until the first showLedValue for the same display, so finding them here
    // does not prove that a call was made.
    std::map<LedValue, int> leds{
        {LedValue::ClicksLeft, 50}, {LedValue::Level, 1}, {LedValue::Score, 2342}};
    std::map<StatusLabel, std::string> status{{StatusLabel::UnlockedLevels, "1"},
                                              {StatusLabel::HighestScore, "1000"}};

    // Calls made after `mark` (a size of `calls` taken earlier).
    std::vector<std::string> callsSince(std::size_t mark) const {
        // Returns a copy, so later calls do not alter it. With five calls and a mark of 3 it holds
        // the last two; mark must not exceed the size of calls.
        return {calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end()};
    }

    void showDeal(const model::Board& board) override {
        calls.push_back("showDeal " + std::to_string(board.N));
        const TapePlaces places = tapePlaces(board);
        // Goes through all the tapes, not just those dealt, so a smaller deal hides what a larger
        // one showed: with N = 6, tapes 7 and up become empty.
        for (int tape = 1; tape <= model::MaxTapes; ++tape) {
            shownPlaces[static_cast<std::size_t>(tape)] =
                tape <= board.N ? places[static_cast<std::size_t>(tape)] : std::nullopt;
        }
    }
    void placeTape(model::TapeId tape, model::Place place) override {
        calls.push_back("placeTape " + std::to_string(tape) + " " + placeText(place));
        // A hidden tape becomes visible by being placed. The number must lie within 0 to MaxTapes,
        // the bounds of the array.
        shownPlaces[static_cast<std::size_t>(tape)] = place;
    }
    void setTargetStripTapes(int n) override {
        calls.push_back("setTargetStripTapes " + std::to_string(n));
        targetStripTapes = n;
    }
    void fillBoardWithBackground() override {
        calls.push_back("fillBoardWithBackground");
        // Nothing in this class sets it back to false, so a test that expects a second fill has to
        // reset it or look at calls.
        boardFilled = true;
    }
    bool prepareBackground(const std::string& fileName) override {
        calls.push_back("prepareBackground " + fileName);
        // Reports a missing file by its result, without throwing, and leaves background as it was.
        return !missingBackgrounds.contains(fileName);
    }
    void loadBackground(const std::string& fileName) override {
        // Recorded before the check, so a failed attempt also appears in calls while background
        // keeps its former name.
        calls.push_back("loadBackground " + fileName);
        if (missingBackgrounds.contains(fileName)) {
            throw Exception("Cannot open file " + fileName);
        }
        background = fileName;
    }
    void showLedValue(LedValue which, int value) override {
        calls.push_back("showLedValue " + ledText(which) + " " + std::to_string(value));
        leds[which] = value;
    }
    void showStatus(StatusLabel which, const std::string& text) override {
        calls.push_back("showStatus " + statusText(which) + " " + text);
        status[which] = text;
    }
    void setHorizontalArrowsEnabled(bool enabled) override {
        calls.push_back(std::string("setHorizontalArrowsEnabled ") + (enabled ? "1" : "0"));
        arrowsEnabled = enabled;
    }
    // A question rather than a step, so it adds no line to calls.
    bool soundEffectsOn() const override { return soundOn; }
    void playSound(const std::filesystem::path& fullPath) override {
        // Recorded even while soundOn is false, which lets a test catch a sound that should have
        // been held back.
        calls.push_back("playSound " + fullPath.string());
    }
    void showNotice(const std::string& text) override {
        calls.push_back("showNotice " + text);
        // The handler runs inside this call, after the notice was recorded, so whatever it
        // triggers on the screen follows the notice in calls. An unset handler is skipped, as
        // calling an empty std::function would throw.
        if (onNotice) {
            onNotice(text);
        }
    }
};

}  // namespace pellora::game::test_support
