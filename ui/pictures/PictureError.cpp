/*
 * Turns a decoder's message number into an exception for callers to throw.
 */
#include "ui/pictures/PictureError.h"

namespace pellora::ui {

PictureError jpegError(int code) {
    return PictureError("JPEG error #" + std::to_string(code));
}

}  // namespace pellora::ui
