#include "app/ApplicationTitle.h"

#include <cctype>

namespace pellora::app {

std::string applicationTitle(const std::filesystem::path& programFile) {
    // UTF-8 on every system: Windows names files in UTF-16.
    const std::u8string utf8 = programFile.filename().u8string();
    const std::string name(utf8.begin(), utf8.end());
    std::string title = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

}  // namespace pellora::app
