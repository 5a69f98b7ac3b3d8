#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <string>

namespace pellora::ui {

// What fontconfig matched to a request.
struct FontconfigMatch {
    std::string family;
    std::string file;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
};

// fontconfig, loaded the first time a font must be looked up rather than with the program:
// most starts answer every font from the cache of earlier choices, and merely loading the
// library and the XML parser it brings would keep a quarter of a megabyte resident.
class FontconfigLibrary {
  public:
    // Loads and starts the library; throws std::runtime_error when it cannot.
    FontconfigLibrary();

    // The best match for an upright scalable face of `family` at `weight` (an FC_WEIGHT_*),
    // after fontconfig's configured and default substitutions; nothing when nothing matches.
    std::optional<FontconfigMatch> bestMatch(const std::string& family, int weight) const;

  private:
    struct Unloader {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Unloader> handle_;
    decltype(&::FcPatternCreate) createPattern_ = nullptr;
    decltype(&::FcPatternDestroy) destroyPattern_ = nullptr;
    decltype(&::FcPatternAddString) addString_ = nullptr;
    decltype(&::FcPatternAddInteger) addInteger_ = nullptr;
    decltype(&::FcPatternAddBool) addBool_ = nullptr;
    decltype(&::FcPatternGetString) getString_ = nullptr;
    decltype(&::FcPatternGetInteger) getInteger_ = nullptr;
    decltype(&::FcConfigSubstitute) substitute_ = nullptr;
    decltype(&::FcDefaultSubstitute) defaultSubstitute_ = nullptr;
    decltype(&::FcFontMatch) match_ = nullptr;
};

}  // namespace pellora::ui
