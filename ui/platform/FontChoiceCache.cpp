/*
 * Keeps font choices in a map backed by a tab-separated text file. The constructor loads that file
 * whole or not at all: a wrong header, another stamp or one bad line leaves the map empty. A
 * lookup answers only while the font file still has the size and time noted when the choice was
 * remembered, and each addition writes the whole file anew. File errors end in a quiet return, so
 * a caller sees at worst a miss.
 */
#include "ui/platform/FontChoiceCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/platform/FontSetupStamp.h"

namespace pellora::ui {

namespace {

// Compared whole with the file's first line, so changing this text makes existing files be
// ignored. That is needed when the order or meaning of the fields changes, since an old line with
// seven fields could otherwise be misread.
constexpr std::string_view Header = "pellora font choices 1";
// The file holds a handful of short lines; anything much larger is not one we wrote.
constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

struct FileAge {
    long long size = 0;
    long long modified = 0;
};

std::optional<FileAge> regularFileAge(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds become one integer, so 2 s and 5 ns give 2000000005, which goes
    // through the text file without rounding.
    return FileAge{static_cast<long long>(info.st_size),
                   info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

// Empty fields are kept, so the count is always one more than the separators: "a\t\tb" gives "a",
// "" and "b", and an empty text gives one empty field. The check for seven fields in load relies
// on this.
std::vector<std::string> fieldsOf(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        fields.push_back(text.substr(start, end - start));
    fields.push_back(text.substr(start));
    return fields;
}

// The whole text has to be one number: "12x", " 12", an empty text and a value too big for long
// long all give nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<long long> numberOf(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<bool> flagOf(const std::string& text) {
    if (text == "0" || text == "1")
        return text == "1";
    return std::nullopt;
}

// Nothing is escaped in the file, so a tab or line break inside a name would split its line into
// wrong fields and make load reject everything.
bool fitsOnALine(const std::string& text) {
    return text.find_first_of("\t\n\r") == std::string::npos;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode), std::fclose);
}

// The whole file when it is a regular file of at most MaxFileBytes. Anything else is not opened
// at all: opening a pipe would wait for a writer.
std::optional<std::string> smallFileText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > MaxFileBytes)
        return std::nullopt;
    // The "e" opens the file close-on-exec, so a program started meanwhile does not inherit the
    // descriptor.
    const File file = openFile(path, "rbe");
    if (!file)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    // The file may have shrunk since its size was taken; the text is cut to the bytes really read.
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    return text;
}

// Each missing folder of `folder`'s path, made private to the player as caches are.
void makeFolders(const std::string& folder) {
    // The search starts at 1 to skip the leading slash. For "/a/b" the rounds make "/a" and then,
    // with no slash left, the whole "/a/b". A folder that exists already is no failure.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return;
        if (slash == std::string::npos)
            return;
    }
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

}  // namespace

FontChoiceCache::FontChoiceCache(std::string file, std::function<std::string()> stamp)
    : file_(std::move(file)), stamp_(std::move(stamp)) {
    load();
}

void FontChoiceCache::load() {
    const std::optional<std::string> text = smallFileText(file_);
    // Every line is saved with its newline, so a text that does not end in one is incomplete.
    if (!text || !text->ends_with('\n'))
        return;
    const std::vector<std::string> lines = fieldsOf(text->substr(0, text->size() - 1), '\n');
    // The stamp comes last because taking it looks at many files; a file with a wrong header is
    // turned down without that work.
    if (lines.size() < 2 || lines[0] != Header || lines[1] != stamp_())
        return;
    // Lines are gathered aside and moved into the member only after the last one parsed, so an
    // early return leaves no partial set behind.
    std::map<Key, Entry> entries;
    for (std::size_t n = 2; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // family, bold, face index, synthesized bold, file size, file age, file path
        const std::vector<std::string> fields = fieldsOf(line, '\t');
        if (fields.size() != 7)
            return;
        const auto bold = flagOf(fields[1]);
        const auto index = numberOf(fields[2]);
        const auto synthesizeBold = flagOf(fields[3]);
        const auto size = numberOf(fields[4]);
        const auto modified = numberOf(fields[5]);
        const std::string& path = fields[6];
        // The index is checked against INT_MAX before it is narrowed to int below. Size and time
        // need only be numbers, as a wrong one just fails the comparison in find.
        if (!bold || !index || *index < 0 || *index > INT_MAX || !synthesizeBold || !size ||
            !modified || !path.starts_with('/'))
            return;
        entries[{fields[0], *bold}] = {
            {path, static_cast<int>(*index), *synthesizeBold}, *size, *modified};
    }
    entries_ = std::move(entries);
}

std::optional<FontChoice> FontChoiceCache::find(const std::string& family, bool bold) const {
    const auto found = entries_.find({family, bold});
    if (found == entries_.end())
        return std::nullopt;
    const Entry& entry = found->second;
    // Looked at anew on each call, so a font file replaced or removed while the program runs is a
    // miss too.
    const auto age = regularFileAge(entry.choice.path);
    if (!age || age->size != entry.size || age->modified != entry.modified)
        return std::nullopt;
    return entry.choice;
}

void FontChoiceCache::remember(const std::string& family, bool bold, const FontChoice& choice) {
    const auto age = regularFileAge(choice.path);
    // A choice that could not be read back, or whose file is gone, is dropped without a word and
    // the file stays as it was.
    if (!age || !fitsOnALine(family) || !fitsOnALine(choice.path) || !choice.path.starts_with('/'))
        return;
    entries_[{family, bold}] = {choice, age->size, age->modified};
    save();
}

void FontChoiceCache::save() const {
    std::string text = std::string(Header) + '\n' + stamp_() + '\n';
    for (const auto& [key, entry] : entries_) {
        text += key.first + '\t' + (key.second ? '1' : '0') + '\t' +
                std::to_string(entry.choice.index) + '\t' +
                (entry.choice.synthesizeBold ? '1' : '0') + '\t' + std::to_string(entry.size) +
                '\t' + std::to_string(entry.modified) + '\t' + entry.choice.path + '\n';
    }
    makeFolders(folderOf(file_));
    // Written beside the cache and renamed over it, so that a reader never sees half a file.
    const std::string temporary = file_ + '.' + std::to_string(::getpid()) + ".tmp";
    File out = openFile(temporary, "wbe");
    if (!out)
        return;
    const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    // Closing comes first in the condition so that it happens even after a short write, and it can
    // itself fail, as buffered bytes go out only then. The release keeps the deleter from closing
    // the file a second time. Only a complete file is renamed; otherwise the temporary one is
    // removed.
    if (std::fclose(out.release()) != 0 || !written ||
        std::rename(temporary.c_str(), file_.c_str()) != 0)
        std::remove(temporary.c_str());
}

std::optional<FontChoiceCache> playerFontChoiceCache() {
    for (const char* own : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        // A variable that is set but empty counts as unset.
        if (const char* value = std::getenv(own); value != nullptr && *value != '\0')
            return std::nullopt;
    }
    const std::string cache = [] {
        const char* xdg = std::getenv("XDG_CACHE_HOME");
        // A relative XDG_CACHE_HOME is passed over in favour of HOME, since the path must not
        // depend on the working folder.
        if (xdg != nullptr && xdg[0] == '/')
            return std::string(xdg);
        const char* home = std::getenv("HOME");
        return home != nullptr && home[0] == '/' ? std::string(home) + "/.cache" : std::string();
    }();
    if (cache.empty())
        return std::nullopt;
    // The function itself is handed over, not its result, so that load and save can each take a
    // fresh stamp.
    return FontChoiceCache(cache + "/pellora/font-choices", systemFontSetupStamp);
}

}  // namespace pellora::ui
