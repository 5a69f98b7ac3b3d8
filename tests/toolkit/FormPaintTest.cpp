/*
 * Checks which controls a form's canvas paints, in what order and how often. A change marks window
 * rectangles as pending, paintPending draws what lies in them and clears them, and the tests then
 * compare pixels or the swatches' paint counters. repaintNow does this at once for one control and
 * passes its rectangle to the presenter, but leaves it pending while none is set. Controls wholly
 * covered by opaque ones are skipped, so a control may call itself opaque only if it fills its
 * area. An exception thrown while drawing is held back until the painting is done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/toolkit/TestControls.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/Panel.h"

namespace pellora::ui {
namespace {

using fixtures::place;
using fixtures::Swatch;

// Controls that overlap in known places. In window coordinates the panel covers columns 10 to 69
// and rows 10 to 49, `first` 15 to 34 both ways, `second` columns 25 to 54 and rows 25 to 34, and
// `inner` columns 40 to 59 and rows 15 to 34.
struct Stack {
    Application app{"t"};
    Form form{"f", app};
    Panel panel{"panel"};
    Swatch first{"first", colors::Red};
    Panel inner{"inner"};  // own window, created before `second` yet stacked above it
    Swatch second{"second", colors::Blue};
    Swatch overhanging{"overhanging", colors::Yellow};

    Stack() {
        place(panel, form, {10, 10, 60, 40});
        place(first, panel, {5, 5, 20, 20});
        place(inner, panel, {30, 5, 20, 20});
        place(second, panel, {15, 15, 30, 10});
        place(overhanging, panel, {50, 30, 40, 40});  // reaches past the panel
        form.resize({100, 80});
        // Painting here leaves the tests with no pending area, so what they find pending or
        // counted afterwards comes from their own changes.
        form.canvas().paintPending();
    }
    // Reads what was last painted, so after a change paintPending has to run first.
    Color at(int x, int y) const { return form.canvas().pixels().at(x, y); }
};

TEST(FormPaintTest, LaterControlsCoverEarlierOnesAndOwnWindowsCoverBoth) {
    Stack s;
    EXPECT_EQ(s.at(15 + 2, 15 + 2), colors::Red);            // first alone
    EXPECT_EQ(s.at(10 + 20, 10 + 20), colors::Blue);         // second over first
    // Column 45, row 30 lies in both `inner` and `second`. Creation order alone would show blue
    // here; the panel's own window puts it on top.
    EXPECT_EQ(s.at(10 + 35, 10 + 20), colors::BtnFace);      // inner panel over second
    EXPECT_EQ(s.at(10 + 30, 10 + 5), colors::BtnHighlight);  // inner panel's bevel
    EXPECT_EQ(s.at(10 + 55, 10 + 35), colors::Yellow);
}

TEST(FormPaintTest, ControlsAreClippedToTheirParent) {
    Stack s;
    // The panel's last pixel is column 69, row 49. One step to the right or down is outside it,
    // although the yellow control's rectangle goes on to column 99 and row 79.
    EXPECT_EQ(s.at(10 + 59, 10 + 39), colors::Yellow);   // last panel pixel
    EXPECT_EQ(s.at(10 + 60, 10 + 39), colors::BtnFace);  // the form beyond the panel
    EXPECT_EQ(s.at(10 + 55, 10 + 40), colors::BtnFace);
}

TEST(FormPaintTest, OnlyTheInvalidatedAreaIsRepainted) {
    Stack s;
    const int firstPaints = s.first.paints;
    const int innerOverhang = s.overhanging.paints;
    s.second.invalidate();
    // The pending area is in window coordinates: the panel's 10 plus 15 gives 25 both ways.
    EXPECT_EQ(s.form.canvas().pendingPaint().rects(), (std::vector<Rect>{{25, 25, 30, 10}}));
    s.form.canvas().paintPending();
    EXPECT_EQ(s.first.paints, firstPaints + 1);  // overlaps second
    // This control starts at column 60, row 40, clear of the invalidated rectangle, so its counter
    // must not move.
    EXPECT_EQ(s.overhanging.paints, innerOverhang);
    EXPECT_FALSE(s.form.canvas().hasPendingPaint());
}

TEST(FormPaintTest, MovingAControlRepaintsWhereItWasAndWhereItGoes) {
    Stack s;
    s.second.setBounds({0, 26, 30, 10});
    s.form.canvas().paintPending();
    EXPECT_EQ(s.at(10 + 2, 10 + 30), colors::Blue);
    EXPECT_EQ(s.at(10 + 20, 10 + 20), colors::Red);      // uncovered: first again
    // Panel column 27 lies between `first`, which ends at 24, and `inner`, which starts at 30, so
    // only the panel itself can show here.
    EXPECT_EQ(s.at(10 + 27, 10 + 20), colors::BtnFace);  // uncovered: the panel again
    s.second.setVisible(false);
    s.form.canvas().paintPending();
    EXPECT_EQ(s.at(10 + 2, 10 + 30), colors::BtnFace);
}

class Presented : public Presenter {
  public:
    // Rectangles are added to those of earlier calls, so one presented twice, or too many, would
    // show up in the comparison.
    void present(const std::vector<Rect>& rects) override {
        presented.insert(presented.end(), rects.begin(), rects.end());
    }
    std::vector<Rect> presented;
};

TEST(FormPaintTest, RepaintNowPaintsAndPresentsJustThatControl) {
    Stack s;
    Presented screen;
    s.form.canvas().setPresenter(&screen);
    s.second.repaintNow();
    EXPECT_EQ(screen.presented, (std::vector<Rect>{{25, 25, 30, 10}}));
    EXPECT_FALSE(s.form.canvas().hasPendingPaint());
}

// A picture whose first decoding fails, as a damaged file does.
class FailingOnce : public Graphic {
  public:
    void draw(Painter&, Point) const override { decode(); }
    // The flag is set before the throw, so only the first call fails and later ones succeed. It is
    // mutable because decoding is a const operation.
    void decode() const override {
        if (!failed_) {
            failed_ = true;
            throw std::runtime_error("JPEG error #42");
        }
    }
    // No size is known at this point, which is how an image learns that it cannot count on the
    // picture to cover it.
    std::optional<Size> sizeAtHand() const override { return std::nullopt; }

  private:
    mutable bool failed_ = false;
};

TEST(FormPaintTest, APaintErrorIsKeptUntilAfterThePaintAndRethrownOnce) {
    Stack s;
    Image broken{"broken"};
    place(broken, s.panel, {0, 0, 10, 10});
    broken.setPicture(std::make_shared<FailingOnce>());
    s.form.canvas().invalidateAll();
    const int before = s.overhanging.paints;
    s.form.canvas().paintPending();  // does not throw: the rest of the window is painted
    // The counter shows that the failing image did not stop the other controls from being painted.
    EXPECT_EQ(s.overhanging.paints, before + 1);
    // The first call throws the kept error and forgets it, so the second has none to throw. The
    // repaint below draws the picture without failing and therefore leaves no new error.
    EXPECT_THROW(s.form.canvas().rethrowPaintError(), std::runtime_error);
    EXPECT_NO_THROW(s.form.canvas().rethrowPaintError());
    s.form.canvas().invalidateAll();
    s.form.canvas().paintPending();
    EXPECT_NO_THROW(s.form.canvas().rethrowPaintError());
}

TEST(FormPaintTest, RepaintNowBeforeAnyScreenWaitsForTheFirstPainting) {
    Stack s;
    const int before = s.second.paints;
    s.second.repaintNow();
    EXPECT_EQ(s.second.paints, before);
    // Without a presenter the request is not lost: the area stays pending for the next
    // paintPending.
    EXPECT_TRUE(s.form.canvas().hasPendingPaint());
}

TEST(FormPaintTest, RepaintNowRaisesItsPaintErrorInTheCaller) {
    Stack s;
    Presented screen;
    s.form.canvas().setPresenter(&screen);
    Image broken{"broken"};
    place(broken, s.panel, {0, 0, 10, 10});
    broken.setPicture(std::make_shared<FailingOnce>());
    // Unlike paintPending, repaintNow needs no separate rethrowPaintError call: the error reaches
    // whoever asked for the repaint.
    EXPECT_THROW(broken.repaintNow(), std::runtime_error);
}

TEST(FormPaintTest, WhatAnOpaqueChildCoversIsNotPaintedUnderIt) {
    Application app{"t"};
    Form form{"f", app};
    Swatch back{"back", colors::Red};
    Panel cover{"cover"};
    place(back, form, {10, 10, 40, 40});
    place(cover, back, {0, 0, 40, 40});
    form.resize({60, 60});
    form.canvas().paintPending();
    const int paints = back.paints;
    form.canvas().invalidateAll();
    form.canvas().paintPending();
    // The whole window was invalidated, so an unchanged counter means that `back` was skipped for
    // being covered, not for lying outside the pending area.
    EXPECT_EQ(back.paints, paints) << "painted though wholly covered";

    cover.setBounds({0, 0, 40, 20});  // the lower half of `back` shows again
    form.canvas().paintPending();
    EXPECT_EQ(form.canvas().pixels().at(10 + 5, 10 + 10), colors::BtnFace);
    EXPECT_EQ(form.canvas().pixels().at(10 + 5, 10 + 30), colors::Red);
    EXPECT_EQ(form.canvas().pixels().at(5, 5), colors::BtnFace);  // the form around `back`
    cover.setVisible(false);
    form.canvas().paintPending();
    EXPECT_EQ(form.canvas().pixels().at(10 + 5, 10 + 10), colors::Red);
}

TEST(FormPaintTest, WhatAnOpaqueSiblingAboveCoversIsNotPaintedUnderIt) {
    Application app{"t"};
    Form form{"f", app};
    Swatch back{"back", colors::Red};
    // `front` overlaps only a corner of the other two. It makes sure that skipping `back` does not
    // disturb what lies above the cover.
    Swatch front{"front", colors::Blue, true};  // has a window, so stacked above `cover`
    Panel cover{"cover"};
    place(back, form, {10, 10, 40, 40});
    place(cover, form, {10, 10, 40, 40});
    place(front, form, {0, 0, 20, 20});
    form.resize({60, 60});
    form.canvas().paintPending();
    const int paints = back.paints;
    form.canvas().invalidateAll();
    form.canvas().paintPending();
    EXPECT_EQ(back.paints, paints) << "painted though wholly covered";
    EXPECT_EQ(form.canvas().pixels().at(15, 15), colors::Blue);

    cover.setBounds({10, 10, 20, 40});  // the right half of `back` shows again
    form.canvas().paintPending();
    EXPECT_EQ(form.canvas().pixels().at(10 + 5, 10 + 30), colors::BtnFace);
    // The cover now ends at column 29, so column 35 and the last pixel, 49, must come from `back`,
    // which has to be painted again.
    EXPECT_EQ(form.canvas().pixels().at(10 + 25, 10 + 30), colors::Red);
    EXPECT_EQ(form.canvas().pixels().at(10 + 39, 10 + 39), colors::Red);
    EXPECT_EQ(form.canvas().pixels().at(15, 15), colors::Blue);
}

TEST(FormPaintTest, AnImageCoversWhatIsUnderItOnceItsPictureIsAtHandAndLargeEnough) {
    struct Case {
        const char* name;
        std::shared_ptr<Graphic> picture;
        bool opaque;
    };
    // The image is 20 x 10 and its picture is drawn unscaled from the corner, so it covers the
    // image only if it is at least as large both ways. One column or row less leaves a strip where
    // the controls below show through.
    const Case cases[] = {
        {"larger picture", std::make_shared<BitmapGraphic>(Bitmap(30, 25)), true},
        {"same size", std::make_shared<BitmapGraphic>(Bitmap(20, 10)), true},
        {"too narrow", std::make_shared<BitmapGraphic>(Bitmap(19, 10)), false},
        {"too short", std::make_shared<BitmapGraphic>(Bitmap(20, 9)), false},
        {"not decoded yet", std::make_shared<FailingOnce>(), false},
        {"no picture", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image{"image"};
        image.setBounds({0, 0, 20, 10});
        image.setPicture(c.picture);
        // Asking must not decode the picture: the undecoded one would throw on its first decoding,
        // and the expected answer is a plain false.
        EXPECT_EQ(image.opaque(), c.opaque);
    }
}

}  // namespace
}  // namespace pellora::ui
