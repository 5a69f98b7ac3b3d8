#pragma once

#include <string>

namespace pellora::ui {

// The font file chosen for a family and weight.
struct FontChoice {
    std::string path;
    int index = 0;
    bool synthesizeBold = false;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

}  // namespace pellora::ui
