#pragma once

#include <optional>
#include <string>

#include "ui/text/FontFaces.h"

namespace pellora::ui {

// What fontconfig matched to a request.
struct FontconfigMatch {
    std::string family;
    std::string file;
    int index = 0;
    bool bold = false;  // the face is drawn at a bold weight or heavier
};

// fontconfig, started with the first instance: its configuration is read only when a face is
// wanted that the game's table of faces cannot give.
class Fontconfig {
  public:
    // Throws std::runtime_error when fontconfig cannot start.
    Fontconfig();

    // The best match for an upright scalable face of `family` at `weight`, after fontconfig's
    // configured and default substitutions; nothing when nothing matches.
    std::optional<FontconfigMatch> bestMatch(const std::string& family, FontWeight weight) const;
};

}  // namespace pellora::ui
