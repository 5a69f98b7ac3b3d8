#pragma once

#include <functional>
#include <string>

#include "base/TimeOfDay.h"
#include "ui/gfx/Color.h"
#include "ui/gfx/Painter.h"
#include "ui/toolkit/Control.h"
#include "ui/widgets/LedStrips.h"
#include "ui/widgets/OffscreenFrame.h"

namespace pellora::ui {

using base::TimeOfDay;
using base::TimeOfDaySource;

enum class TVrClockType { ctRealTime, ctElapsed, ctCustom };

// Everything but the time that decides how an LED clock looks.
struct VrClockLook {
    TVrNumStyle style = TVrNumStyle::ns13x24;
    int spacing = 2;
    TVrPalette palette;
    Color color = colors::Black;
    bool showSeconds = false;
    DensityScale scale;  // of the cells, the separators and the spacing
};

// The clock's text: "hh:mm", or "hh:mm:ss" with seconds, two digits each with a leading zero.
std::string vrClockText(const TimeOfDay& shown, bool showSeconds);

// The hour a clock shows for an hour of the day: 0 … 23, or 1 … 12 without `hours24`.
int vrClockHour(int hourOfDay, bool hours24);

// Paints the whole clock, `size` large, clipped to it; the text is always centred.
void paintVrClock(Painter& painter, Size size, const VrClockLook& look, const TimeOfDay& shown);

// An LED clock. It shows the time it was given; a real-time clock reads the time of day once,
// when the window's settings are in place, and never again: it owns no timer and no thread, so
// it shows the program's start time for the whole run.
class TVrClock : public Control {
  public:
    explicit TVrClock(std::string name);

    // Called once after every setting is in place; a ctRealTime clock reads the time here.
    // Later calls read nothing.
    void settingsLoaded(const TimeOfDaySource& now);

    TVrClockType clockType() const { return clockType_; }
    void setClockType(TVrClockType type) { clockType_ = type; }
    bool hours24() const { return hours24_; }
    void setHours24(bool hours24) { hours24_ = hours24; }

    const TimeOfDay& time() const { return shown_; }
    void setTime(const TimeOfDay& time);  // each field kept within its range

    TVrNumStyle style() const { return look_.style; }
    void setStyle(TVrNumStyle style);
    int spacing() const { return look_.spacing; }
    void setSpacing(int spacing);
    const TVrPalette& palette() const { return look_.palette; }
    void setPalette(const TVrPalette& palette);
    Color color() const { return look_.color; }
    void setColor(Color color);
    bool showSeconds() const { return look_.showSeconds; }
    void setShowSeconds(bool showSeconds);

    const VrClockLook& look() const { return look_; }

    void paint(Painter& painter) override;

  protected:
    void densityScaleChanged() override { look_.scale = densityScale(); }

  private:
    TVrClockType clockType_ = TVrClockType::ctRealTime;
    bool hours24_ = true;
    bool timeRead_ = false;
    TimeOfDay shown_;
    VrClockLook look_;
    OffscreenFrame frame_;
};

}  // namespace pellora::ui
