#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "progress/ByteStream.h"

namespace pellora::progress {

// Reads text lines the way the progress file was always read: a line runs up to a carriage
// return, the end of the data, or a byte 26, which ends the data for good; one line feed right
// after the carriage return is skipped, while a line feed anywhere else is part of the line.
// Past the end every line is empty. A line is handed over in pieces, so that a reader keeps of
// it only what it needs, and stops reading where the rest cannot matter: work is linear in the
// bytes read, and memory is the buffer.
class TextLineReader {
  public:
    // Takes a piece of a line; false when the rest of the line does not matter.
    using PieceTaker = std::function<bool(std::string_view piece)>;

    explicit TextLineReader(ByteStream& source);

    // Hands the next line to `take`, piece by piece in order, until the line ends or `take`
    // returns false. What is left of a line given up is read (and passed over) only when the
    // next line is asked for.
    void readLine(const PieceTaker& take);

  private:
    // Refills the buffer when it is used up; false at the end of the data.
    bool available();
    // Hands over the line from the current position; false when `take` gave it up.
    bool passLine(const PieceTaker& take);

    ByteStream& source_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool lineGivenUp_ = false;
};

}  // namespace pellora::progress
