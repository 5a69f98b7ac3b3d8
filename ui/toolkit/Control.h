#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "ui/gfx/DensityScale.h"
#include "ui/gfx/Geometry.h"
#include "ui/text/Font.h"

namespace pellora::ui {

class Painter;

enum class Align { None, Top, Client };

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    Point position;  // in the receiving control's own coordinates
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;  // the second press of a double click
};

enum class Key { Tab, Space, Enter, Escape, Left, Right, Up, Down, Character, Other };

// Where a key lies on the keyboard, whatever the layout prints on it, numbered as the USB HID
// usage tables number the keys, which name each by what a US layout prints there: `Q` is the key
// right of Tab on every layout. Only the places something answers are named.
enum class KeyPlace : std::uint16_t {
    None = 0,
    A = 0x04,
    D = 0x07,
    E = 0x08,
    Q = 0x14,
    S = 0x16,
    W = 0x1a,
    KeypadMinus = 0x56,
    KeypadPlus = 0x57,
    Keypad1 = 0x59,
    Keypad2 = 0x5a,
    Keypad3 = 0x5b,
    Keypad7 = 0x5f,
    Keypad8 = 0x60,
    Keypad9 = 0x61,
    Keypad0 = 0x62,
};

struct KeyEvent {
    Key key = Key::Other;
    bool shift = false;
    // For Key::Character: what the key types without Shift: a letter in lower case, a digit,
    // "-", "=" or "+".
    char32_t character = 0;
    KeyPlace place = KeyPlace::None;
};

// Whether two events are of the same key, as a press and its release are: the same place where
// it is known. (The page's keypad may name its press and its release differently: an arrow key
// for one, a keypad key for the other.)
constexpr bool sameKey(const KeyEvent& a, const KeyEvent& b) {
    if (a.place != KeyPlace::None || b.place != KeyPlace::None)
        return a.place == b.place;
    return a.key == b.key && a.character == b.character;
}

// Where repaint requests go: the window that shows the control tree.
class RepaintTarget {
  public:
    virtual ~RepaintTarget() = default;
    // Paint this window rectangle at the next idle moment.
    virtual void invalidate(const Rect& windowRect) = 0;
    // Paint and present this window rectangle now, before returning.
    virtual void repaintNow(const Rect& windowRect) = 0;
};

// A control of the window's tree. Controls do not own each other: the window class holds every
// control as a member, and a parent keeps its children in creation order, which is also the
// painting order. A control's place is relative to its parent's outer top-left corner.
class Control {
  public:
    explicit Control(std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }

    // Appends this control to the parent's children; called once, in creation order.
    void setParent(Control& parent);
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    // Whether this control is `ancestor` or lies below it.
    bool isWithin(const Control& ancestor) const;
    // Children from the bottom of the stack to the top: those drawn on this control's surface
    // in creation order, then those with a window of their own in creation order.
    std::vector<Control*> childrenInStackingOrder() const;

    Rect bounds() const { return bounds_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    Size size() const { return {bounds_.width, bounds_.height}; }
    void setBounds(const Rect& bounds);
    void setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
    void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
    void setWidth(int width) { setBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
    void setHeight(int height) { setBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

    Align align() const { return align_; }
    void setAlign(Align align);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Buttons, panels and check boxes lie above their plain siblings (labels, images, shapes)
    // whatever the order they were added in, and only such controls can take the keyboard focus.
    virtual bool stacksAbovePlainControls() const { return false; }
    virtual bool isTabStop() const { return false; }
    // Whether a left press on the control moves the keyboard focus to it.
    virtual bool takesFocusOnClick() const { return false; }
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }
    // A tab stop that stacks above plain controls and is showing and enabled, with all its parents.
    bool canFocus() const;

    // Controls that show text in a font of their own expose it, so that density scaling can
    // scale its height.
    virtual std::optional<FontSpec> ownFont() const { return std::nullopt; }
    virtual void setOwnFont(const FontSpec&) {}

    // How much larger than at 96 dpi the control draws what it draws itself (its lines, bevels
    // and pictures); its place and size are scaled by whoever fits the layout to the density.
    DensityScale densityScale() const { return densityScale_; }
    void setDensityScale(DensityScale scale);

    // The area that aligned children share, in this control's own coordinates.
    virtual Rect alignArea() const { return {0, 0, bounds_.width, bounds_.height}; }
    // Places the aligned children: those aligned to the top in the order of their top edges
    // (creation order among equals), each at full width, then the client-aligned ones in what
    // remains. Runs by itself whenever this control's size or an aligned child changes.
    void alignChildren();
    // While held, the alignment of this control's children waits; releasing runs it once.
    void holdAlignment(bool held);

    // Paints the control itself (not its children) in its own coordinates.
    virtual void paint(Painter& painter);
    // Whether paint() sets every pixel of the control's rectangle without reading what is
    // there, so that what lies under it need not be painted first.
    virtual bool opaque() const { return false; }
    // Paints this control, then each visible child over it in stacking order through a painter
    // moved to the child's place and clipped to it, and so on down the tree. `painter` is in
    // this control's own coordinates. Where opaque children cover this control it is not
    // painted at all: they paint every pixel there anyway; likewise a child is not painted
    // where opaque siblings stacked above it cover it. A paint that throws loses only its
    // own control: the first error is kept in `firstError` and the walk goes on.
    void paintTree(Painter& painter, std::exception_ptr& firstError);
    // The topmost visible, enabled descendant at `point`, given in the coordinates this
    // control's children are placed in (a scrolled root's scroll offset is not applied):
    // nullptr where only this control's own surface is.
    Control* descendantAt(Point point) const;

    virtual void mouseDown(const MouseEvent&) {}
    virtual void mouseUp(const MouseEvent&) {}
    virtual void mouseMove(const MouseEvent&) {}
    virtual void mouseEnter() {}
    virtual void mouseLeave() {}
    // The left-button capture ended without a release reaching this control.
    virtual void mouseCaptureLost() {}
    virtual void keyDown(const KeyEvent&) {}
    virtual void keyUp(const KeyEvent&) {}
    virtual void focusChanged(bool /*focused*/) {}

    // This control's rectangle in window coordinates (scrolling of the root included).
    Rect windowRect() const;
    bool showing() const;  // visible, and every parent visible
    bool enabledWithParents() const;

    // Repaint this control's area at the next idle moment, or at once.
    void invalidate();
    void repaintNow();

    // Set on the root control by the window that shows the tree.
    void setRepaintTarget(RepaintTarget* target) { repaintTarget_ = target; }
    // The root's offset in the window, for scrolling: controls stay where they are and the
    // whole tree is drawn moved by this much.
    void setScrollOffset(Point offset) { scrollOffset_ = offset; }
    Point scrollOffset() const { return scrollOffset_; }

  protected:
    // Called after the size changed or an aligned child changed, to re-run the alignment.
    virtual void boundsChanged(const Rect& /*old*/) {}
    virtual void enabledChanged() { invalidate(); }
    // Called after the density scale changed, for a control that keeps scaled pictures.
    virtual void densityScaleChanged() {}
    // Called on the root when a control below it is hidden, disabled or destroyed, so that the
    // window can drop its pointer capture, hover or focus on it.
    virtual void descendantLost(Control& /*control*/) {}

  private:
    // Paints this control where its opaque children leave it showing.
    void paintUncovered(Painter& painter, std::exception_ptr& firstError);
    Control& root();
    const Control& root() const;
    RepaintTarget* repaintTargetOfRoot() const;
    void invalidateRect(const Rect& windowRect) const;
    void alignParent();
    void tellRootLost();

    std::string name_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_;
    Align align_ = Align::None;
    bool visible_ = true;
    bool enabled_ = true;
    bool aligning_ = false;
    int tabOrder_ = 0;
    DensityScale densityScale_;
    RepaintTarget* repaintTarget_ = nullptr;
    Point scrollOffset_;
};

}  // namespace pellora::ui
