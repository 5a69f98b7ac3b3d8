/*
 * Boils the state of the font setup down to 16 hex digits. The current environment decides which
 * folders and settings count; they are written out as one text, with a line for each setting,
 * place and direct entry of a place, and that text is hashed. Only what stat tells goes in, not
 * the files' contents, and folders are listed one level deep. The order of places and settings is
 * part of the result.
 */
#include "ui/platform/FontSetupStamp.h"

#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace pellora::ui {

namespace {

std::string describe(const std::string& path) {
    struct stat info {};
    // A missing path still gets a line, so a file that appears or vanishes later changes the text.
    if (::stat(path.c_str(), &info) != 0)
        return path + " -\n";
    return path + ' ' + std::to_string(info.st_dev) + ' ' + std::to_string(info.st_ino) + ' ' +
           std::to_string(info.st_size) + ' ' + std::to_string(info.st_mtim.tv_sec) + '.' +
           std::to_string(info.st_mtim.tv_nsec) + '\n';
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    // A place that is missing or is a plain file cannot be listed and simply has no entries; its
    // own line is written all the same.
    if (!listing)
        return entries;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back(folder + '/' + name);
    }
    // readdir promises no order, and without sorting an unchanged folder could give another stamp.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Bytes are taken as unsigned: a signed 0xC3 would be widened with its upper bits set and give
    // another hash. The multiplication wraps at 64 bits, which is well defined for unsigned
    // numbers.
    for (const unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An XDG folder: the variable when it is absolute, else its default under the home.
std::string xdgFolder(const char* variable, const std::string& home, const char* fallback) {
    const std::string value = environment(variable);
    return value.starts_with('/') ? value : home + fallback;
}

}  // namespace

std::string fontSetupStamp(const std::vector<std::string>& places,
                           const std::vector<std::string>& settings) {
    std::string text;
    for (const std::string& setting : settings)
        text += setting + '\n';
    for (const std::string& place : places) {
        text += describe(place);
        for (const std::string& entry : entriesOf(place))
            text += describe(entry);
    }
    // Sixteen digits and the terminating zero. The padding keeps the length fixed, so a hash of
    // 0xab becomes 00000000000000ab.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(text)));
    return hex;
}

std::string systemFontSetupStamp() {
    const std::string home = environment("HOME");
    const std::string config = xdgFolder("XDG_CONFIG_HOME", home, "/.config");
    const std::string cache = xdgFolder("XDG_CACHE_HOME", home, "/.cache");
    const std::string data = xdgFolder("XDG_DATA_HOME", home, "/.local/share");
    // A folder's own entry changes when files come or go; its entries, followed through their
    // links, when a file is edited in place.
    const std::vector<std::string> places = {"/etc/fonts",
                                             "/etc/fonts/conf.d",
                                             config + "/fontconfig",
                                             config + "/fontconfig/conf.d",
                                             home + "/.fonts.conf",
                                             home + "/.fonts.conf.d",
                                             "/var/cache/fontconfig",
                                             cache + "/fontconfig",
                                             home + "/.fontconfig",
                                             data + "/fonts",
                                             home + "/.fonts",
                                             "/usr/share/fonts",
                                             "/usr/local/share/fonts"};
    // Each value carries its variable's name, so moving the same locale from LANG to LC_ALL
    // changes the text.
    const std::vector<std::string> settings = {
        "fontconfig " + std::to_string(FC_VERSION), "LANG=" + environment("LANG"),
        "LC_ALL=" + environment("LC_ALL"), "LC_CTYPE=" + environment("LC_CTYPE"),
        "FC_LANG=" + environment("FC_LANG")};
    return fontSetupStamp(places, settings);
}

}  // namespace pellora::ui
