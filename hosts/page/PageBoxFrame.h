#pragma once

#include <string_view>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

class Font;

// The frame the page draws around a message box, as a desktop's window manager would: a raised
// border and a caption strip with the box's caption.
struct PageBoxFrame {
    Bitmap pixels;   // the whole frame, the client area's part left blank
    Point clientAt;  // where the client area stands in it
};

PageBoxFrame pageBoxFrame(Size client, const Font& captionFont, std::string_view caption);

}  // namespace pellora::ui
