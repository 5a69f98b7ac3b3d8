#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace pellora::game::test_support {

inline constexpr uid_t NobodyId = 65534;

// Runs `body` in a child process and returns the text it produced. Run as root, the child first
// becomes an ordinary user, so that file permissions hold as they do for a player; `prepare`
// runs before that, e.g. to set resource limits.
inline std::string runInChild(const std::function<std::string()>& body,
                              const std::function<void()>& prepare = {}) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        if (prepare) {
            prepare();
        }
        if (::geteuid() == 0 && (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
            result = "cannot leave root";
        } else {
            try {
                result = body();
            } catch (const std::exception& error) {
                result = std::string("unexpected: ") + error.what();
            }
        }
        const char* data = result.data();
        std::size_t left = result.size();
        while (left > 0) {
            const ssize_t written = ::write(channel[1], data, left);
            if (written <= 0) {
                break;
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

}  // namespace pellora::game::test_support
