#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "progress/ByteStream.h"

namespace pellora::progress {

// Reads text lines the way the progress file was always read: a line runs up to a carriage
// return, the end of the data, or a byte 26, which ends the data for good; one line feed right
// after the carriage return is skipped, while a line feed anywhere else is part of the line.
// Past the end every line is empty. Work is linear in the bytes read, and memory is the buffer
// plus the line itself.
class TextLineReader {
  public:
    explicit TextLineReader(ByteStream& source);

    std::string readLine();

  private:
    // Refills the buffer when it is used up; false at the end of the data.
    bool available();

    ByteStream& source_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

}  // namespace pellora::progress
