#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "hosts/desktop/progressfile/ProgressPlace.h"
#include "tests/game/AsPlayer.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;
using test_support::errorOf;
using test_support::runInChild;
using test_support::writeBytes;

// "700" for a folder only its owner may use; "no folder" when there is none.
std::string folderMode(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        return "no folder";
    }
    char octal[8];
    std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(status.st_mode & 0777));
    return octal;
}

// A program folder and a player's home under one temporary folder; everything a player may
// write there is open to anyone, so a test child that gave up root gets a player's rights.
class ProgressPlaceTest : public ::testing::Test {
  protected:
    ProgressPlaceTest() {
        ::chmod(dir.path().c_str(), 0777);
        ::mkdir(programDir().c_str(), 0700);
    }
    std::string programDir() const { return dir.file("program/"); }
    std::string home() const { return dir.file("home/"); }
    // A path under the temporary folder, as the table names it.
    std::string shortened(const std::string& path) const {
        return path.substr(dir.path().size() + 1);
    }

    test_support::TempDir dir;
};

TEST_F(ProgressPlaceTest, BesideTheProgramInThePlayersOwnFolderElseInTheirDataFolder) {
    enum Owner { Player, Other };
    struct Case {
        const char* what;
        Owner programOwner;
        mode_t programMode;
        bool fileBesideProgram;
        std::string playerFolder;  // relative to the temporary folder; "-" for none
        mode_t homeMode;
        std::string expected;  // file path / error of making its folder / folder made (mode)
    };
    const Case cases[] = {
        {"the player's own folder", Player, 0755, false, "home/.local/share/pellora/", 0777,
         "program/pellora.hs /  / no folder"},
        {"the player's own read-only folder", Player, 0555, false, "home/.local/share/pellora/",
         0777, "home/.local/share/pellora/pellora.hs /  / 700"},
        {"a file in the player's own read-only folder", Player, 0555, true,
         "home/.local/share/pellora/", 0777, "program/pellora.hs /  / no folder"},
        {"someone else's folder open to all", Other, 0777, false, "home/.local/share/pellora/",
         0777, "home/.local/share/pellora/pellora.hs /  / 700"},
        {"someone else's file in their folder (a run as root)", Other, 0755, true,
         "home/.local/share/pellora/", 0777, "home/.local/share/pellora/pellora.hs /  / 700"},
        {"a player without a home", Other, 0555, false, "-", 0777,
         "program/pellora.hs /  / no folder"},
        {"a folder that cannot be made", Other, 0555, false, "home/.local/share/pellora/", 0555,
         "home/.local/share/pellora/pellora.hs / EInOutError 5: File access denied / no folder"},
        {"a file where the folder goes", Other, 0555, false, "home/plain/pellora/", 0777,
         "home/plain/pellora/pellora.hs / EInOutError 3: Invalid filename / no folder"},
    };
    // Only root can hand a folder to someone else; an ordinary user tests the player's cases.
    const bool asRoot = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.programOwner == Other && !asRoot) {
            continue;
        }
        std::filesystem::remove_all(home());
        ::mkdir(home().c_str(), 0700);
        writeBytes(home() + "plain", "");
        ::chmod(home().c_str(), c.homeMode);
        ::chmod(programDir().c_str(), 0777);
        ::unlink((programDir() + "pellora.hs").c_str());
        if (c.fileBesideProgram) {
            writeBytes(programDir() + "pellora.hs", "1\r\n100\r\n");
        }
        if (asRoot) {
            const uid_t owner = c.programOwner == Player ? test_support::NobodyId : 0;
            ASSERT_EQ(::chown(programDir().c_str(), owner, owner), 0);
        }
        ::chmod(programDir().c_str(), c.programMode);
        const std::string playerFolder = c.playerFolder == "-" ? "" : dir.file(c.playerFolder);

        const std::string outcome = runInChild([&] {
            const ProgressPlace place(programDir(), playerFolder);
            const std::string error = errorOf([&] { place.prepareFolder(); });
            return shortened(place.filePath()) + " / " + error + " / " + folderMode(playerFolder);
        });
        EXPECT_EQ(outcome, c.expected);
        ::chmod(home().c_str(), 0777);
    }
}

}  // namespace
}  // namespace pellora::progressfile
