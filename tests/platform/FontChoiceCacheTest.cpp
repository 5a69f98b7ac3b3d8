/*
 * Tests the file that remembers which font file was chosen for a family name, the stamp that tells
 * whether the font setup has changed, and the provider that asks this cache before fontconfig. A
 * new program start is imitated by building another FontChoiceCache on the same file, so its
 * answers can come only from disk. The tests supply the stamp function themselves and so decide
 * when old choices lapse. Each test works in a folder of its own, and the two fonts named below
 * must be installed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ui/platform/FontChoiceCache.h"
#include "ui/platform/FontSetupStamp.h"
#include "ui/platform/SystemFontProvider.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {
namespace {

namespace fs = std::filesystem;

// The provider test tells the two files apart by family name, "Liberation Sans" against "Lato", to
// see who answered.
const std::string Regular = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const std::string Black = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";

// Makes a stamp function with a fixed answer. The text is captured by value, so the function may
// outlive the argument.
std::function<std::string()> stamped(const std::string& stamp) {
    return [stamp] { return stamp; };
}

class FontChoiceCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        folder_ = fs::path(testing::TempDir()) /
                  ("font-choices-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(folder_);
        // Only the path is set here; the "cache" folder is not made, so the first remember() has
        // to create it.
        file_ = (folder_ / "cache" / "font-choices").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string text() const {
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Puts arbitrary bytes in the cache file's place. The temporary stream closes at the end of
    // its statement, so the content is on disk when this returns.
    void write(const std::string& text) const {
        fs::create_directories(fs::path(file_).parent_path());
        std::ofstream(file_, std::ios::binary) << text;
    }

    fs::path folder_;
    std::string file_;
};

TEST_F(FontChoiceCacheTest, ChoicesHoldUnderTheirStampAcrossStarts) {
    const FontChoice regular{Regular, 0, false};
    const FontChoice black{Black, 0, true};
    {
        FontChoiceCache cache(file_, stamped("stamp-a"));
        EXPECT_FALSE(cache.find("Arial", false));
        cache.remember("Arial", false, regular);
        cache.remember("Arial Black", true, black);
    }
    const FontChoiceCache again(file_, stamped("stamp-a"));
    EXPECT_EQ(again.find("Arial", false), regular);
    EXPECT_EQ(again.find("Arial Black", true), black);
    // Bold is part of the key: Arial was remembered as regular only.
    EXPECT_FALSE(again.find("Arial", true));
    EXPECT_FALSE(FontChoiceCache(file_, stamped("stamp-b")).find("Arial", false));
    // The folder that the cache made is open to its owner alone (0700).
    EXPECT_EQ(fs::status(fs::path(file_).parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
}

TEST_F(FontChoiceCacheTest, TheFileCarriesTheStampOfWhenItWasWritten) {
    // As when starting fontconfig makes its own cache folder.
    std::string setup = "before";
    // The lambda refers to setup itself, so the stamp changes between the construction of the
    // cache and the write.
    FontChoiceCache cache(file_, [&] { return setup; });
    setup = "after";
    cache.remember("Arial", false, {Regular, 0, false});
    // Found under "after" and not under "before": remember() asks for the stamp anew instead of
    // writing the one seen at construction.
    EXPECT_TRUE(FontChoiceCache(file_, stamped("after")).find("Arial", false));
    EXPECT_FALSE(FontChoiceCache(file_, stamped("before")).find("Arial", false));
}

TEST_F(FontChoiceCacheTest, AChoiceLapsesWhenItsFileChanges) {
    const std::string font = (folder_ / "copy.ttf").string();
    fs::create_directories(folder_);
    fs::copy_file(Regular, font);
    FontChoiceCache(file_, stamped("stamp")).remember("Arial", false, {font, 0, false});
    ASSERT_TRUE(FontChoiceCache(file_, stamped("stamp")).find("Arial", false));

    // Four more bytes change the size as well, so the change does not depend on how finely the
    // file system records times.
    std::ofstream(font, std::ios::app) << "more";
    EXPECT_FALSE(FontChoiceCache(file_, stamped("stamp")).find("Arial", false));
    fs::remove(font);
    EXPECT_FALSE(FontChoiceCache(file_, stamped("stamp")).find("Arial", false));
}

TEST_F(FontChoiceCacheTest, AFileItCannotTrustIsIgnoredAndRewritten) {
    const std::string header = "pellora font choices 1\nstamp\n";
    // One entry is a line of seven tab-separated fields: family, bold flag and face index come
    // first, the path comes last.
    const std::string line = "Arial\t0\t0\t0\t1\t2\t" + Regular + "\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text breaks a rule of the format: 99999999999 does not fit in 32 bits, for instance,
    // and the line with too few fields has six. The binary text states its length of 4 because it
    // begins with a zero byte, which would otherwise end it.
    for (const Case& c : {
             Case{"empty", ""},
             Case{"other header", "pellora font choices 2\nstamp\n" + line},
             Case{"no final line feed", header + line.substr(0, line.size() - 1)},
             Case{"too few fields", header + "Arial\t0\t0\t0\t1\t" + Regular + "\n"},
             Case{"bold not a flag", header + "Arial\tyes\t0\t0\t1\t2\t" + Regular + "\n"},
             Case{"negative index", header + "Arial\t0\t-1\t0\t1\t2\t" + Regular + "\n"},
             Case{"index too big", header + "Arial\t0\t99999999999\t0\t1\t2\t" + Regular + "\n"},
             Case{"relative path", header + "Arial\t0\t0\t0\t1\t2\tfonts/a.ttf\n"},
             Case{"binary", header + std::string("\0\xff\t\n", 4)},
             Case{"huge", header + std::string(100000, 'x') + "\n"},
         }) {
        write(c.text);
        FontChoiceCache cache(file_, stamped("stamp"));
        EXPECT_FALSE(cache.find("Arial", false)) << c.name;
        // Remembering a choice replaces the refused content, so the next cache can read the file
        // again.
        cache.remember("Arial", false, {Regular, 0, false});
        EXPECT_TRUE(FontChoiceCache(file_, stamped("stamp")).find("Arial", false)) << c.name;
    }
    // A folder in the file's place: nothing is remembered, and nothing fails.
    fs::remove(file_);
    fs::create_directories(file_);
    FontChoiceCache cache(file_, stamped("stamp"));
    // The write cannot succeed here, and remember() must not throw because of it.
    cache.remember("Arial", false, {Regular, 0, false});
    EXPECT_FALSE(FontChoiceCache(file_, stamped("stamp")).find("Arial", false));

    // A pipe is not waited on; the cache is written over it.
    fs::remove(file_);
    // No process writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    FontChoiceCache overPipe(file_, stamped("stamp"));
    EXPECT_FALSE(overPipe.find("Arial", false));
    overPipe.remember("Arial", false, {Regular, 0, false});
    EXPECT_TRUE(FontChoiceCache(file_, stamped("stamp")).find("Arial", false));
}

TEST_F(FontChoiceCacheTest, TheStampFollowsEveryChangeOfTheFontSetup) {
    const fs::path conf = folder_ / "conf.d";
    const fs::path setting = conf / "10-setting.conf";
    fs::create_directories(conf);
    std::ofstream(setting) << "<fontconfig/>";
    // The second place does not exist yet; making it later must change the stamp too.
    const std::vector<std::string> places = {conf.string(), (folder_ / "missing").string()};
    std::string last = fontSetupStamp(places, {"LANG=C"});
    // An unchanged setup must give the same stamp, or no remembered choice would outlast a
    // restart.
    EXPECT_EQ(fontSetupStamp(places, {"LANG=C"}), last);

    struct Change {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> settings = {"LANG=C"};
    };
    // The changes build on each other and each is compared with the stamp just before it, so their
    // order matters: the setting removed fourth is the one edited first. The vector's type is
    // spelled out so that entries without settings get the default LANG=C.
    for (const Change& change : std::vector<Change>{
             {"setting edited in place", [&] { std::ofstream(setting, std::ios::app) << " "; }},
             {"setting added", [&] { std::ofstream(conf / "20-more.conf") << "<fontconfig/>"; }},
             {"missing place made", [&] { fs::create_directories(folder_ / "missing"); }},
             {"setting removed", [&] { fs::remove(setting); }},
             {"locale", [] {}, {"LANG=de_DE.UTF-8"}},
         }) {
        change.make();
        const std::string now = fontSetupStamp(places, change.settings);
        EXPECT_NE(now, last) << change.name;
        last = now;
    }
}

TEST_F(FontChoiceCacheTest, TheProviderAsksFontconfigOnlyWhatTheCacheCannotAnswer) {
    {
        // A choice remembered for Arial is taken as it stands.
        FontChoiceCache cache(file_, stamped("stamp"));
        // Lato is deliberately not what fontconfig would answer for Arial, so seeing "Lato" below
        // proves that the cache was used.
        cache.remember("Arial", false, {Black, 0, false});
        // The provider gets a cache of its own, read from the file, so the choice has to be
        // remembered before this line.
        SystemFontProvider fonts(FontChoiceCache(file_, stamped("stamp")));
        EXPECT_EQ(fonts.freeTypeFont({"Arial", 12})->familyName(), "Lato");
        // Bold was not remembered: fontconfig answers, and the answer is kept.
        EXPECT_EQ(fonts.freeTypeFont({"Arial", 12, true})->familyName(), "Liberation Sans");
    }
    EXPECT_TRUE(FontChoiceCache(file_, stamped("stamp")).find("Arial", true));

    // A remembered file that is no font (any more) gives way to fontconfig's answer.
    const std::string notAFont = (folder_ / "not-a-font.ttf").string();
    std::ofstream(notAFont) << "plain text";
    // The cache accepts this entry, as the file exists and has not changed; that it holds no font
    // shows only when it is opened as one.
    FontChoiceCache(file_, stamped("stamp")).remember("Arial Black", false, {notAFont, 0, false});
    SystemFontProvider fonts(FontChoiceCache(file_, stamped("stamp")));
    EXPECT_EQ(fonts.freeTypeFont({"Arial Black", 20})->familyName(), "Lato");
    // The useless entry was replaced on disk by fontconfig's answer, so the detour is taken once.
    EXPECT_EQ(FontChoiceCache(file_, stamped("stamp")).find("Arial Black", false)->path, Black);
}

}  // namespace
}  // namespace pellora::ui
