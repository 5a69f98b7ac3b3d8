/*
 * Opens fontconfig at run time, fetches its entry points into typed pointers and starts it, all in
 * the constructor, so an object that exists is ready for lookups. A lookup builds a request
 * pattern, lets fontconfig fill it in, and copies the answer out. Failing to load or start throws;
 * finding no match gives an empty optional.
 */
#include "ui/platform/FontconfigLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace pellora::ui {

namespace {

// The library by its binary interface's name, which has been the same since 2003.
constexpr const char* LibraryName = "libfontconfig.so.1";

std::runtime_error startFailure() {
    // Reading dlerror() also clears it, so this must run before another dl call; it is null when
    // no dl call failed.
    const char* why = dlerror();
    return std::runtime_error(std::string("Cannot start fontconfig") +
                              (why != nullptr ? std::string(": ") + why : std::string()));
}

// The pointer's type comes from the header's declaration through the member passed in, but dlsym
// checks only the name. A missing symbol throws here, not at a later call.
template <typename Function>
void resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr)
        throw startFailure();
}

}  // namespace

void FontconfigLibrary::Unloader::operator()(void* handle) const {
    dlclose(handle);
}

// Kept loaded once loaded: fontconfig holds its configuration and caches for the life of the
// process, and memory of a library gone could no longer be told apart from a leak of ours.
FontconfigLibrary::FontconfigLibrary()
    : handle_(dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle_)
        throw startFailure();
    void* const library = handle_.get();
    resolve(library, "FcPatternCreate", createPattern_);
    resolve(library, "FcPatternDestroy", destroyPattern_);
    resolve(library, "FcPatternAddString", addString_);
    resolve(library, "FcPatternAddInteger", addInteger_);
    resolve(library, "FcPatternAddBool", addBool_);
    resolve(library, "FcPatternGetString", getString_);
    resolve(library, "FcPatternGetInteger", getInteger_);
    resolve(library, "FcConfigSubstitute", substitute_);
    resolve(library, "FcDefaultSubstitute", defaultSubstitute_);
    resolve(library, "FcFontMatch", match_);
    decltype(&::FcInit) init = nullptr;
    resolve(library, "FcInit", init);
    if (init() == FcFalse)
        throw std::runtime_error("Cannot start fontconfig");
}

std::optional<FontconfigMatch> FontconfigLibrary::bestMatch(const std::string& family,
                                                            int weight) const {
    const auto destroy = [this](FcPattern* pattern) { destroyPattern_(pattern); };
    const std::unique_ptr<FcPattern, decltype(destroy)> request(createPattern_(), destroy);
    if (!request)
        throw std::runtime_error("Out of memory looking up a font");
    addString_(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    addInteger_(request.get(), FC_WEIGHT, weight);
    addInteger_(request.get(), FC_SLANT, FC_SLANT_ROMAN);
    addBool_(request.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match, the configured one first: the defaults fill
    // only what is still unset. Null means the current configuration.
    substitute_(nullptr, request.get(), FcMatchPattern);
    defaultSubstitute_(request.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(destroy)> found(
        match_(nullptr, request.get(), &result), destroy);
    if (!found)
        return std::nullopt;
    // The string belongs to the found pattern, so it is copied before that pattern is destroyed; a
    // missing property reads as empty.
    const auto text = [&](const char* object) {
        FcChar8* value = nullptr;
        if (getString_(found.get(), object, 0, &value) != FcResultMatch || value == nullptr)
            return std::string();
        return std::string(reinterpret_cast<const char*>(value));
    };
    FontconfigMatch match{text(FC_FAMILY), text(FC_FILE), 0, FC_WEIGHT_REGULAR};
    // A property the match lacks leaves its preset value: index 0, regular weight.
    getInteger_(found.get(), FC_INDEX, 0, &match.index);
    getInteger_(found.get(), FC_WEIGHT, 0, &match.weight);
    return match;
}

}  // namespace pellora::ui
