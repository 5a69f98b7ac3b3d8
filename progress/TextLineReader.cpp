/*
 * Splits a byte stream into lines over one fixed buffer, handing each line to a callback in pieces
 * that are valid only during the call. The read position carries over from one line to the next,
 * and so does the note that a line was given up.
 */
#include "progress/TextLineReader.h"

#include <algorithm>

namespace pellora::progress {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char EndOfFileMark = 26;

}  // namespace

TextLineReader::TextLineReader(ByteStream& source) : source_(source), buffer_(BufferSize) {}

bool TextLineReader::available() {
    if (ended_)
        return false;
    if (position_ == end_) {
        position_ = 0;
        end_ = source_.read(buffer_);
        ended_ = end_ == 0;
    }
    return !ended_;
}

bool TextLineReader::passLine(const PieceTaker& take) {
    while (available()) {
        const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(position_);
        const auto stop = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
        const auto found = std::find_if(
            begin, stop, [](char c) { return c == CarriageReturn || c == EndOfFileMark; });
        // Moved before the piece is handed over, so a line given up resumes after it.
        position_ = static_cast<std::size_t>(found - buffer_.begin());
        if (found != begin && !take({&*begin, static_cast<std::size_t>(found - begin)}))
            return false;
        if (found == stop)
            continue;
        if (*found == EndOfFileMark) {
            ended_ = true;
            break;
        }
        ++position_;  // the carriage return
        // The line feed may open the next buffer, so this refills first.
        if (available() && buffer_[position_] == LineFeed)
            ++position_;
        break;
    }
    return true;
}

void TextLineReader::readLine(const PieceTaker& take) {
    // Needed even when the refused piece was the line's last: its carriage return is still unread
    // and would make the next line empty.
    if (lineGivenUp_)
        passLine([](std::string_view) { return true; });
    lineGivenUp_ = !passLine(take);
}

}  // namespace pellora::progress
