#pragma once

#include <chrono>
#include <functional>

namespace pellora::ui {

// A large progressive picture can take seconds to decode, and it decodes while the window paints:
// meanwhile nothing else would repaint and a request to close would wait. So a decoding that has
// run for a while stops now and then to let the window system be answered, which also tells
// whether the picture is still wanted (it is not once the program is closing).
struct DecodeBreaks {
    // Answers what the window system asks for that needs no painting; false when the decoding
    // should stop. It must not throw: it runs inside the decoder.
    std::function<bool()> answerWindowSystem;
    // The first break comes after this much decoding, the next ones this far apart.
    std::chrono::milliseconds firstAfter{100};
    std::chrono::milliseconds apart{50};
};

// The breaks every decoding takes from now on; none by default.
void setDecodeBreaks(DecodeBreaks breaks);
const DecodeBreaks& decodeBreaks();

}  // namespace pellora::ui
