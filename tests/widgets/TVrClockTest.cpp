/*
 * Compares a painted clock, pixel by pixel, with a picture built from digit cells and separators
 * placed at coordinates worked out by hand. A clock is first given its look, then receives its
 * time either from a source passed to settingsLoaded or directly through setTime, and is then
 * painted into a bitmap. The remaining tests check the held time itself: when the source is
 * consulted, and how the hour is converted for a 12-hour display.
 */
#include <gtest/gtest.h>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/TVrClock.h"

namespace pellora::ui {
namespace {

using test_support::paintOf;

const TVrPalette ClockPalette{colors::Blue, colors::Aqua};

// VrClock1 of the clicks panel, started at `startTime`.
void configureWindowClock(TVrClock& clock, TimeOfDay startTime) {
    clock.setBounds({6, 7, 77, 26});
    clock.setStyle(TVrNumStyle::ns11x20);
    clock.setPalette(ClockPalette);
    clock.setColor(colors::Black);
    // A fixed source keeps the result independent of the wall clock.
    clock.settingsLoaded([startTime] { return startTime; });
}

// Cells are 11 wide, the separator 6, with gaps of 2: 4 × 11 + 6 + 4 × 2 = 58. Centred in 77 that
// gives (77 − 58) div 2 = 9, then 22, 35, 43 and 56; vertically (26 − 20) div 2 = 3.
Bitmap expectedClock(int h1, int h2, int m1, int m2) {
    Bitmap expected(77, 26, colors::Black);
    Painter painter(expected);
    const TVrNumStyle style = TVrNumStyle::ns11x20;
    drawDigitCell(painter, style, h1, {9, 3}, ClockPalette);
    drawDigitCell(painter, style, h2, {22, 3}, ClockPalette);
    const LedImage& separator = clockSeparator(style);
    drawLedImage(painter, separator, {0, 0, separator.width(), separator.height()}, {35, 3},
                 ClockPalette);
    drawDigitCell(painter, style, m1, {43, 3}, ClockPalette);
    drawDigitCell(painter, style, m2, {56, 3}, ClockPalette);
    return expected;
}

TEST(TVrClock, WindowClockAtNineOhFive) {
    TVrClock clock("VrClock1");
    configureWindowClock(clock, {9, 5, 41});
    const Bitmap shown = paintOf(clock);
    EXPECT_EQ(shown, expectedClock(0, 9, 0, 5));
    // The separator's dots at x 37–38, y 8–9 and 16–17.
    for (const Point dot : {Point{37, 8}, Point{38, 9}, Point{37, 16}, Point{38, 17}}) {
        EXPECT_EQ(shown.at(dot.x, dot.y), colors::Aqua);
    }
    // One pixel left of the upper dot and one below it: the rest of the separator keeps the
    // background colour.
    EXPECT_EQ(shown.at(36, 8), colors::Black);
    EXPECT_EQ(shown.at(37, 10), colors::Black);
    EXPECT_EQ(vrClockText(clock.time(), false), "09:05");
}

TEST(TVrClock, WindowClockAtMidnight) {
    TVrClock clock("VrClock1");
    configureWindowClock(clock, {0, 0, 0});
    EXPECT_EQ(paintOf(clock), expectedClock(0, 0, 0, 0));
}

TEST(TVrClock, ReadsTheTimeOnceAndKeepsIt) {
    TVrClock clock("VrClock1");
    EXPECT_EQ(clock.time(), (TimeOfDay{0, 0, 0}));
    int reads = 0;
    TimeOfDay now{9, 5, 0};
    // Captures by reference, so a second read would deliver the changed `now` and also raise the
    // count.
    const TimeOfDaySource source = [&] {
        ++reads;
        return now;
    };
    clock.settingsLoaded(source);
    now = {0, 30, 0};  // past midnight
    clock.settingsLoaded(source);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(clock.time(), (TimeOfDay{9, 5, 0}));
}

TEST(TVrClock, OnlyARealTimeClockReadsTheTime) {
    TVrClock clock("custom");
    clock.setClockType(TVrClockType::ctCustom);
    clock.setTime({7, 30, 15});
    // The source would return midnight, so a wrongly made read shows both in the flag and in the
    // lost 7:30:15.
    bool read = false;
    clock.settingsLoaded([&] {
        read = true;
        return TimeOfDay{};
    });
    EXPECT_FALSE(read);
    EXPECT_EQ(clock.time(), (TimeOfDay{7, 30, 15}));
}

TEST(TVrClock, TwelveHourClockShowsTwelveForZero) {
    struct Case {
        int hourOfDay;
        bool hours24;
        int shown;
    };
    const Case cases[] = {{0, true, 0},    {23, true, 23}, {0, false, 12},
                          {12, false, 12}, {13, false, 1}, {9, false, 9}};
    for (const Case& c : cases) {
        TVrClock clock("clock");
        clock.setHours24(c.hours24);
        clock.settingsLoaded([&] { return TimeOfDay{c.hourOfDay, 0, 0}; });
        // time() already holds the converted hour, not the hour of the day: with hours24 off, 13
        // becomes 1, while 0 and 12 both become 12.
        EXPECT_EQ(clock.time().hours, c.shown) << c.hourOfDay;
    }
}

TEST(TVrClock, SecondsWidenTheCentredBlock) {
    TVrClock clock("seconds");
    clock.setBounds({0, 0, 100, 24});
    clock.setShowSeconds(true);
    clock.setTime({12, 34, 56});
    EXPECT_EQ(vrClockText(clock.time(), true), "12:34:56");
    // Six cells of 13, two separators of 6 and seven gaps of 2: 104 wide, so x0 = −2.
    Bitmap expected(100, 24, colors::Black);
    Painter painter(expected);
    const TVrPalette palette;
    const LedImage& separator = clockSeparator(TVrNumStyle::ns13x24);
    // The block is wider than the widget, so it loses two columns on both sides: the first cell
    // starts at −2 and the last, at 89, would end at 102. A digit advances x by 13 + 2, a
    // separator by 6 + 2.
    int x = -2;
    for (const char c : std::string("12:34:56")) {
        if (c == ':') {
            drawLedImage(painter, separator, {0, 0, 6, 24}, {x, 0}, palette);
            x += 8;
        } else {
            drawDigitCell(painter, TVrNumStyle::ns13x24, c - '0', {x, 0}, palette);
            x += 15;
        }
    }
    EXPECT_EQ(paintOf(clock), expected);
}

}  // namespace
}  // namespace pellora::ui
