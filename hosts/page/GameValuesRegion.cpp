/*
 * Announces the game's three shown values to the page whenever idle work finds them changed. A
 * shared watch keeps the last announced triple, and each idle run looks once and then queues the
 * next.
 */
#include "hosts/page/GameValuesRegion.h"

#include <array>
#include <functional>
#include <memory>

#include "hosts/page/PageSignals.h"

namespace pellora::ui {

namespace {

struct ValuesWatch {
    EventLoop& loop;
    const game::GameFlow& game;
    // Unless the game's values are all -1 too, the first look announces them.
    std::array<int, 3> announced{-1, -1, -1};

    void look() {
        const std::array shown{game.clicksLeft(), game.level(), game.score()};
        if (shown != announced) {
            announced = shown;
            announceGameValues(shown[0], shown[1], shown[2]);
        }
    }
};

// Idle work runs once: each run asks for the next.
void lookWhenIdle(const std::shared_ptr<ValuesWatch>& watch) {
    watch->loop.runWhenIdle([watch] {
        watch->look();
        lookWhenIdle(watch);
    });
}

}  // namespace

void keepGameValuesAnnounced(EventLoop& loop, const game::GameFlow& game) {
    lookWhenIdle(std::make_shared<ValuesWatch>(ValuesWatch{loop, game}));
}

}  // namespace pellora::ui
