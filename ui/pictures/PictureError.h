#pragma once

#include <string>

#include "base/Exception.h"

namespace pellora::ui {

// A picture file that cannot be loaded or a picture that cannot be decoded; the message is
// shown to the player as it is.
class PictureError : public base::Exception {
  public:
    using base::Exception::Exception;
    std::string className() const override { return "PictureError"; }
};

// "JPEG error #<code>", with the decoder's own message number.
PictureError jpegError(int code);

}  // namespace pellora::ui
