#pragma once

#include <string>
#include <utility>

#include "base/Exception.h"

namespace pellora::game {

// The root of the game's errors: the program's one error base.
using base::Exception;

// A failed file operation, with its code.
class EInOutError : public Exception {
  public:
    // The message comes from the code: 2 "File not found", 3 "Invalid filename", …
    explicit EInOutError(int code);
    // For the operating system's error number of a failed call.
    static EInOutError fromErrno(int errorNumber);

    int code() const { return code_; }
    std::string className() const override { return "EInOutError"; }

  private:
    EInOutError(int code, std::string message) : Exception(std::move(message)), code_(code) {}

    int code_;
};

// The file is held by another program for longer than the game will wait for it: code 32, the
// code of a file that another program keeps to itself.
class EFileInUse : public EInOutError {
  public:
    static constexpr int Code = 32;
    EFileInUse() : EInOutError(Code) {}
};

// The message an EInOutError of this code carries.
std::string inOutErrorMessage(int code);

// A text that is not an integer.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
    std::string className() const override { return "EConvertError"; }
};

}  // namespace pellora::game
