#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace pellora::ui {

// The font file chosen for a family and weight.
struct FontChoice {
    std::string path;
    int index = 0;
    bool synthesizeBold = false;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// Remembers, in a small file of the player's, which font file fontconfig chose for each family
// and weight. Loading fontconfig's configuration is a fifth of the work before the first frame
// and over half a megabyte of memory for the whole run, for answers that change only when the
// fonts or their configuration do. The choices hold only under the font setup's stamp they were
// made under (see FontSetupStamp.h), and each only while its file keeps its size and age. The
// file is a cache: one that cannot be read or does not parse is ignored and rewritten, and a
// failure to write it costs only the next start's time.
class FontChoiceCache {
  public:
    // `stamp` tells the font setup's stamp now: it is taken when the file is read, and again
    // when it is written, since starting fontconfig may itself change the setup (its own cache).
    FontChoiceCache(std::string file, std::function<std::string()> stamp);

    std::optional<FontChoice> find(const std::string& family, bool bold) const;
    // Adds the choice and saves the file at once.
    void remember(const std::string& family, bool bold, const FontChoice& choice);

  private:
    struct Entry {
        FontChoice choice;
        long long size = 0;
        long long modified = 0;  // nanoseconds since the epoch
    };
    using Key = std::pair<std::string, bool>;

    void load();
    void save() const;

    std::string file_;
    std::function<std::string()> stamp_;
    std::map<Key, Entry> entries_;
};

// The player's cache, $XDG_CACHE_HOME/pellora/font-choices (by default under ~/.cache), under
// this system's font setup. Nothing when there is no absolute home, or when the environment
// points fontconfig at a configuration of its own (FONTCONFIG_FILE and the like): fontconfig is
// then asked every time.
std::optional<FontChoiceCache> playerFontChoiceCache();

}  // namespace pellora::ui
