#include "app/ApplicationTitle.h"

#include <cctype>

namespace pellora::app {

std::string applicationTitle(std::string_view programFilePath) {
    std::string_view name = programFilePath.substr(programFilePath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

}  // namespace pellora::app
