#pragma once

#include <exception>
#include <string>
#include <utility>

namespace pellora::game {

// The root of every error the game raises. The error box shows message(); the box for an error
// that escapes before the event loop runs also names className().
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual std::string className() const { return "Exception"; }

  private:
    std::string message_;
};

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
