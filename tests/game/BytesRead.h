#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pellora::game::test_support {

// Bytes this process has read so far, from files and everything else (the kernel's count).
inline std::uint64_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value) {
        if (field == "rchar:")
            return value;
    }
    throw std::runtime_error("no rchar in /proc/self/io");
}

}  // namespace pellora::game::test_support
