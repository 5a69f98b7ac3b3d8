#include "tests/soak/RandomPlayer.h"

#include <cstdlib>
#include <utility>

namespace pellora::ui::test_support {

namespace {

// Sizes that matter to the layout: the laid-out one, wider, narrower, lower than the board
// (a scroll bar appears) and far too small.
constexpr Size InterestingSizes[] = {{802, 535}, {902, 600}, {700, 535}, {802, 462},
                                     {802, 400}, {640, 300}, {1, 1},     {802, 535}};

}  // namespace

RandomPlayer::RandomPlayer(const TForm1& form, std::uint64_t seed)
    : form_(&form),
      controls_(allControlsBelow(form)),
      arrows_{&form.B1_left,  &form.B1_right, &form.B2_left,
              &form.B2_right, &form.B3_up,    &form.B3_down},
      random_(seed) {}

Point RandomPlayer::pointIn(const Control& control) {
    const Rect r = control.windowRect();
    return {r.left + below(std::max(r.width, 1)), r.top + below(std::max(r.height, 1))};
}

// Mostly inside the window, now and then a little outside it (a captured pointer is still
// reported there).
Point RandomPlayer::anywhere() {
    const Rect r = form_->windowRect();
    return {below(r.width + 40) - 20, below(r.height + 40) - 20};
}

const Control& RandomPlayer::anyControl() {
    return *controls_[static_cast<std::size_t>(below(static_cast<int>(controls_.size())))];
}

std::vector<WindowEvent> RandomPlayer::keyStroke() {
    static constexpr Key Keys[] = {Key::Tab,   Key::Tab,    Key::Space, Key::Space, Key::Enter,
                                   Key::Enter, Key::Escape, Key::Left,  Key::Down,  Key::Character};
    const KeyEvent key{Keys[below(std::size(Keys))], below(3) == 0, U'a'};
    switch (below(6)) {
        case 0:  // the key goes down and the focus moves on before it comes up
            return {events::KeyDown{key}, events::KeyDown{{Key::Tab}}, events::KeyUp{{Key::Tab}},
                    events::KeyUp{key}};
        case 1:  // held down: the keyboard repeats it
            return {events::KeyDown{key}, events::KeyDown{key}, events::KeyUp{key}};
        default:
            return {events::KeyDown{key}, events::KeyUp{key}};
    }
}

WindowEvent RandomPlayer::resize() {
    if (below(3) == 0)
        return events::Resize{{1 + below(1200), 1 + below(900)}};
    return events::Resize{InterestingSizes[below(std::size(InterestingSizes))]};
}

std::vector<WindowEvent> RandomPlayer::click(const Control& control) {
    const Point at = pointIn(control);
    return {events::MouseDown{at}, events::MouseUp{at}};
}

// The player reads the level display, steps to a level of their choice (now and then a few
// steps past the end of the range) and starts a game there.
std::vector<WindowEvent> RandomPlayer::pickALevel() {
    const int steps = 1 + below(10) - form_->vLevel.value();
    const Control& step = steps < 0 ? form_->SpeedButton1 : form_->SpeedButton2;
    std::vector<WindowEvent> run;
    for (int k = std::abs(steps) + (below(4) == 0 ? below(4) : 0); k > 0; --k) {
        for (const WindowEvent& event : click(step))
            run.push_back(event);
    }
    for (const WindowEvent& event : click(form_->B_start))
        run.push_back(event);
    return run;
}

std::vector<WindowEvent> RandomPlayer::nextAction() {
    using namespace events;
    const int roll = below(100);
    if (roll < 32) {  // a run of arrow clicks, long enough now and then to lose a game
        std::vector<WindowEvent> run;
        for (int k = below(4) == 0 ? 1 + below(70) : 1 + below(3); k > 0; --k) {
            const auto arrow = static_cast<std::size_t>(below(static_cast<int>(arrows_.size())));
            for (const WindowEvent& event : click(*arrows_[arrow]))
                run.push_back(event);
        }
        return run;
    }
    if (roll < 35)
        return pickALevel();
    if (roll < 55) {  // any control, or anywhere
        const Point at = below(4) == 0 ? anywhere() : pointIn(anyControl());
        return {MouseMove{at}, MouseDown{at}, MouseUp{at}};
    }
    if (roll < 61) {  // a double click
        const Point at = pointIn(anyControl());
        return {MouseDown{at}, MouseUp{at}, MouseDown{at, MouseButton::Left, true}, MouseUp{at}};
    }
    if (roll < 67) {  // pressed on one place, released on another
        const Point from = pointIn(anyControl());
        const Point to = below(2) == 0 ? anywhere() : pointIn(anyControl());
        return {MouseDown{from}, MouseMove{to}, PointerLeft{}, MouseMove{to}, MouseUp{to}};
    }
    if (roll < 71) {  // the right or middle button
        const Point at = pointIn(anyControl());
        const MouseButton button = below(3) == 0 ? MouseButton::Middle : MouseButton::Right;
        return {MouseDown{at, button}, MouseUp{at, button}};
    }
    if (roll < 77)
        return {MouseMove{anywhere()}};
    if (roll < 79)
        return {MouseWheel{anywhere(), below(7) - 3}};
    if (roll < 80)
        return {PointerLeft{}};
    if (roll < 93)
        return keyStroke();
    if (roll < 96)
        return {resize()};
    if (roll < 98)
        return {FocusOut{}, FocusIn{}};
    // A press that the window never sees released: the focus goes away in between.
    const Point at = pointIn(anyControl());
    return {MouseDown{at}, FocusOut{}, FocusIn{}, MouseUp{anywhere()}};
}

std::string describe(const WindowEvent& event) {
    static constexpr const char* Names[] = {"MouseDown",   "MouseUp", "MouseMove", "MouseWheel",
                                            "PointerLeft", "KeyDown", "KeyUp",     "FocusIn",
                                            "FocusOut",    "Resize"};
    std::string text = Names[event.index()];
    const auto point = [&text](Point p) {
        text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    };
    if (const auto* e = std::get_if<events::MouseDown>(&event))
        point(e->position);
    if (const auto* e = std::get_if<events::MouseUp>(&event))
        point(e->position);
    if (const auto* e = std::get_if<events::MouseMove>(&event))
        point(e->position);
    if (const auto* e = std::get_if<events::KeyDown>(&event))
        text += " key " + std::to_string(static_cast<int>(e->key.key));
    if (const auto* e = std::get_if<events::Resize>(&event)) {
        text +=
            " " + std::to_string(e->clientSize.width) + "x" + std::to_string(e->clientSize.height);
    }
    return text;
}

std::vector<const Control*> allControlsBelow(const Control& root) {
    std::vector<const Control*> found;
    for (const Control* child : root.children()) {
        found.push_back(child);
        for (const Control* below : allControlsBelow(*child))
            found.push_back(below);
    }
    return found;
}

}  // namespace pellora::ui::test_support
