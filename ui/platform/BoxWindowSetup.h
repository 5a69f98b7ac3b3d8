#pragma once

#include <string_view>

namespace pellora::ui {

class FontProvider;
class Window;

// The platform's part in a message box's window, for as long as the box is there: on the
// desktop the box is made modal for the window it blocks; on the page it is framed with its
// caption, as no window manager does it there, and its text is told to the page.
class BoxWindowSetup {
  public:
    BoxWindowSetup(Window& box, Window* owner, FontProvider& fonts, std::string_view caption,
                   std::string_view text);
    ~BoxWindowSetup();
    BoxWindowSetup(const BoxWindowSetup&) = delete;
    BoxWindowSetup& operator=(const BoxWindowSetup&) = delete;
};

}  // namespace pellora::ui
