/*
 * Reduces a program path to a display title, so /opt/PELLORA.bin gives Pellora.
 */
#include "app/ApplicationTitle.h"

#include <cctype>

namespace pellora::app {

std::string applicationTitle(const std::filesystem::path& programFile) {
    const std::string name = programFile.filename().native();
    // Without a full stop, find returns npos and the whole name stays.
    std::string title = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

}  // namespace pellora::app
