#include "ui/pictures/DecodeBreaks.h"

#include <utility>

namespace pellora::ui {

namespace {

// One per program: the pictures decode on the thread of its one event loop.
DecodeBreaks& current() {
    static DecodeBreaks breaks;
    return breaks;
}

}  // namespace

void setDecodeBreaks(DecodeBreaks breaks) {
    current() = std::move(breaks);
}

const DecodeBreaks& decodeBreaks() {
    return current();
}

}  // namespace pellora::ui
