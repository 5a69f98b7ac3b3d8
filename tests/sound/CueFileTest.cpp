#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/sound/SoundTestSupport.h"
#include "ui/sound/CueFile.h"

namespace pellora::ui {
namespace {

using testing::TempFolder;
using testing::writeFile;

TEST(CueFile, ReadsTheWholeFileWithItsStamp) {
    const TempFolder folder;
    const std::string path = folder.file("cue.wav");
    const std::vector<std::uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 1, 2, 3};
    writeFile(path, bytes);

    const std::optional<CueFile> cue = readCueFile(path);
    ASSERT_TRUE(cue.has_value());
    EXPECT_EQ(cue->bytes, bytes);
    EXPECT_EQ(cue->stamp.size, bytes.size());
    EXPECT_EQ(stampFile(path), cue->stamp);
}

TEST(CueFile, GivesNothingForWhatIsNotARegularFileOfSaneSize) {
    const TempFolder folder;
    writeFile(folder.file("big.wav"), std::vector<std::uint8_t>(101));
    ::mkfifo(folder.file("pipe.wav").c_str(), 0600);  // nobody writes: a blocking read would hang
    std::filesystem::create_directory(folder.file("folder.wav"));

    const std::pair<std::string, std::string> cases[] = {
        {"missing", folder.file("missing.wav")},
        {"over the size limit", folder.file("big.wav")},
        {"named pipe", folder.file("pipe.wav")},
        {"folder", folder.file("folder.wav")},
        {"device", "/dev/zero"},
        {"empty path", ""},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readCueFile(path, 100).has_value());
    }
    EXPECT_FALSE(stampFile(folder.file("pipe.wav")).has_value());
    EXPECT_FALSE(stampFile(folder.file("folder.wav")).has_value());
}

TEST(CueFile, StampChangesWhenTheFileIsRewritten) {
    const TempFolder folder;
    const std::string path = folder.file("cue.wav");
    writeFile(path, std::vector<std::uint8_t>(10, 1));
    const std::optional<FileStamp> before = stampFile(path);

    // Same size, so only the modification time can tell the versions apart.
    writeFile(path, std::vector<std::uint8_t>(10, 2));
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));

    ASSERT_TRUE(before.has_value());
    EXPECT_NE(stampFile(path), before);
}

}  // namespace
}  // namespace pellora::ui
