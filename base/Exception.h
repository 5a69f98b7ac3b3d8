#pragma once

#include <exception>
#include <string>
#include <utility>

namespace pellora::base {

// The root of every error the program raises itself, whichever layer raises it. The error box
// shows message(); the box for an error that escapes before the event loop runs also names
// className().
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual std::string className() const { return "Exception"; }

  private:
    std::string message_;
};

}  // namespace pellora::base
