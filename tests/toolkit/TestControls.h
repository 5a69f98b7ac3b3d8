/*
 * Gives form tests a control that records what happens to it, and short ways to place controls and
 * send them input. A test puts a Swatch into a tree with place, drives the form with click or
 * press, then reads paints and log to see what reached the control and in which order.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/Form.h"

namespace pellora::ui::fixtures {

// A control that fills itself with one colour, counts its paints and logs what reaches it.
class Swatch : public Control {
  public:
    Swatch(std::string name, Color color, bool stacked = false, bool tabStop = false)
        : Control(std::move(name)), color_(color), stacked_(stacked), tabStop_(tabStop) {}

    bool stacksAbovePlainControls() const override { return stacked_; }
    bool isTabStop() const override { return tabStop_; }
    void paint(Painter& painter) override {
        ++paints;
        painter.fillRect({0, 0, width(), height()}, color_);
    }
    void mouseDown(const MouseEvent& e) override { log.push_back("down " + where(e)); }
    void mouseUp(const MouseEvent& e) override { log.push_back("up " + where(e)); }
    void mouseEnter() override { log.push_back("enter"); }
    void mouseLeave() override { log.push_back("leave"); }
    void keyDown(const KeyEvent&) override { log.push_back("key"); }
    void focusChanged(bool focused) override { log.push_back(focused ? "focus" : "blur"); }

    int paints = 0;
    std::vector<std::string> log;

  private:
    static std::string where(const MouseEvent& e) {
        return std::to_string(e.position.x) + "," + std::to_string(e.position.y);
    }
    Color color_;
    bool stacked_;
    bool tabStop_;
};

// Sets the bounds before the parent, so the control enters the tree already at its place.
inline Control& place(Control& c, Control& parent, Rect bounds) {
    c.setBounds(bounds);
    c.setParent(parent);
    return c;
}

inline void click(Form& form, Point at) {
    form.dispatch(events::MouseDown{at});
    form.dispatch(events::MouseUp{at});
}

// A Swatch that receives both events gains a single "key" entry, because it overrides keyDown but
// not keyUp.
inline void press(Form& form, Key key, bool shift = false) {
    form.dispatch(events::KeyDown{{key, shift}});
    form.dispatch(events::KeyUp{{key, shift}});
}

}  // namespace pellora::ui::fixtures
