/*
 * Runs resource texts of many shapes through densityFromResources and compares the dpi it returns,
 * 96 wherever the text is missing, silent on dpi, or holds a value out of bounds.
 */
#include <gtest/gtest.h>

#include "hosts/desktop/ScreenDensity.h"

namespace {

using pellora::ui::densityFromResources;

TEST(ScreenDensity, IsTheDesktopsXftDpiSettingAnd96WhereItIsUnsetOrNonsense) {
    const struct {
        const char* resources;
        // A whole number: 157.4 in the resources is expected as 157.
        int dpi;
    } cases[] = {
        {nullptr, 96},
        {"", 96},
        {"Xcursor.size:\t24\n", 96},
        {"Xft.dpi:\t120\n", 120},
        {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
        {"Xft.dpi: 96", 96},
        {"Xft.dpi:\t157.4\n", 157},
        // Other toolkits read it as Xft's "dpi" resource, so a wildcard setting counts too.
        {"*dpi:\t192\n", 192},
        {"Xft.dpi:\tlarge\n", 96},
        {"Xft.dpi:\t0\n", 96},
        {"Xft.dpi:\t-120\n", 96},
        {"Xft.dpi:\t100000\n", 96},
    };
    for (const auto& each : cases) {
        // The null row is named, so its trace differs from the empty text's.
        SCOPED_TRACE(each.resources != nullptr ? each.resources : "(none)");
        EXPECT_EQ(densityFromResources(each.resources), each.dpi);
    }
}

}  // namespace
