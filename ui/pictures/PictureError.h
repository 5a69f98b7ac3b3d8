#pragma once

#include <stdexcept>
#include <string>

namespace pellora::ui {

// A picture that cannot be loaded or decoded; the message is shown to the player as it is.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "JPEG error #<code>", with the decoder's own message number.
PictureError jpegError(int code);

}  // namespace pellora::ui
