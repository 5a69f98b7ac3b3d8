#pragma once

#include <chrono>
#include <functional>

namespace pellora::ui {

// A large progressive picture can take seconds to decode, and it decodes while the window paints:
// meanwhile nothing else would repaint and a request to close would wait. So a decoding that has
// run for a while stops now and then to let the window system be answered, which also tells
// whether the picture is still wanted (it is not once the program is closing). The host's event
// loop keeps the breaks that suit what it is doing, and the pictures it shows take them from it.
struct DecodeBreaks {
    // Answers what the window system asks for that needs no painting; false when the decoding
    // should stop. It must not throw: it runs inside the decoding. None: no breaks.
    std::function<bool()> answerWindowSystem;
    // The first break comes after this much decoding, the next ones this far apart.
    std::chrono::milliseconds firstAfter{100};
    std::chrono::milliseconds apart{50};
};

}  // namespace pellora::ui
