/*
 * Checks that a save writes through whatever the player has put under the progress file's name:
 * symbolic links, hard links or another user's file. Each case lays out a fresh folder tree, takes
 * a snapshot, saves, and takes a second snapshot. The real file must hold the new values while the
 * two snapshots match, so a replaced link, a changed owner or a leftover file fails the test. A
 * loop of links must be reported as an error instead.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/desktop/progressfile/ProgressFile.h"
#include "tests/game/AsPlayer.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;

using test_support::errorOf;
using test_support::readBytes;
using test_support::writeBytes;

// chown takes plain numbers, so no account with these ids has to exist.
constexpr uid_t OtherUser = 1234;
constexpr gid_t OtherGroup = 5678;

// Everything about each entry under `root` that a save must leave as it was: its kind, a link's
// target, owner, group, permission bits and number of names (a split hard link shows there).
std::map<std::string, std::string> snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::string facts = S_ISDIR(status.st_mode) ? "folder" : "file";
        if (S_ISLNK(status.st_mode)) {
            facts = "link to " + std::filesystem::read_symlink(entry.path()).string();
        }
        // The mode is printed in decimal, so 0640 reads as "mode 416" in a failure message.
        facts += " owner " + std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid) +
                 " mode " + std::to_string(status.st_mode & 07777) + " names " +
                 std::to_string(status.st_nlink);
        entries[entry.path().lexically_relative(root).string()] = facts;
    }
    return entries;
}

struct LinkCase {
    std::string name;
    // Lays out the files under the root; the game's progress file is game/pellora.hs.
    std::function<void(const std::string& root)> arrange;
    std::string realFile;  // under the root: the file that must hold the saved values
    bool asPlayer = false;
    // Set when the save itself makes the real file, which is then missing from the first snapshot.
    bool createsRealFile = false;
};

// The chmod sets the mode exactly, whatever the umask left when the file was created.
void progressAt(const std::string& file, uid_t owner = 0, gid_t group = 0, mode_t mode = 0644) {
    writeBytes(file, "1\r\n100\r\n");
    ::chown(file.c_str(), owner, group);
    ::chmod(file.c_str(), mode);
}

// The target is stored as given and need not exist, which the dangling and looping links rely on.
void linkAt(const std::string& link, const std::string& target) {
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
}

TEST(ProgressLink, ASaveKeepsLinksOwnerAndPermissionsAsThePlayerSetThemUp) {
    const std::vector<LinkCase> cases{
        {"plain file", [](const std::string& r) { progressAt(r + "/game/pellora.hs"); },
         "game/pellora.hs"},
        {"absolute symbolic link",
         [](const std::string& r) {
             progressAt(r + "/real/progress.hs");
             linkAt(r + "/game/pellora.hs", r + "/real/progress.hs");
         },
         "real/progress.hs"},
        {"relative link, taken from the link's folder",
         [](const std::string& r) {
             progressAt(r + "/real/progress.hs");
             linkAt(r + "/game/pellora.hs", "../real/progress.hs");
         },
         "real/progress.hs"},
        {"chain of links, each relative to its own folder",
         [](const std::string& r) {
             // The path leads from game/pellora.hs to game/hop, then real/hop, then
             // real/progress.hs. Resolving the last step against game/ would miss the file.
             progressAt(r + "/real/progress.hs");
             linkAt(r + "/game/pellora.hs", "hop");
             linkAt(r + "/game/hop", "../real/hop");
             linkAt(r + "/real/hop", "progress.hs");
         },
         "real/progress.hs"},
        {"dangling link",
         [](const std::string& r) { linkAt(r + "/game/pellora.hs", "../real/new.hs"); },
         "real/new.hs", false, true},
        {"hard link",
         [](const std::string& r) {
             // Both names share one file, so each shows "names 2". Renaming a new file over one
             // name would drop both to 1 and leave the old values under the other.
             progressAt(r + "/real/progress.hs");
             ::link((r + "/real/progress.hs").c_str(), (r + "/game/pellora.hs").c_str());
         },
         "real/progress.hs"},
        {"another user's file",
         [](const std::string& r) {
             progressAt(r + "/game/pellora.hs", OtherUser, OtherGroup, 0640);
         },
         "game/pellora.hs"},
        {"a link to another user's file",
         [](const std::string& r) {
             progressAt(r + "/real/progress.hs", OtherUser, OtherGroup, 0604);
             linkAt(r + "/game/pellora.hs", "../real/progress.hs");
         },
         "real/progress.hs"},
        {"another user's shared file, saved by a player who may not give files away",
         [](const std::string& r) {
             // Mode 0666 lets the player write here without owning the file. A new file put in its
             // place would belong to the player, and the snapshots would differ in the owner.
             progressAt(r + "/game/pellora.hs", OtherUser, OtherGroup, 0666);
         },
         "game/pellora.hs", true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const std::string& root = dir.path();
        // The chmod undoes what the umask takes from mkdir's mode, so that the player in the child
        // process can create files in these folders.
        for (const std::string& folder : {root, root + "/game", root + "/real"}) {
            ::mkdir(folder.c_str(), 0777);
            ::chmod(folder.c_str(), 0777);
        }
        c.arrange(root);
        const auto before = snapshot(root);

        const auto save = [&] { saveProgress(root + "/game/pellora.hs", {5, 6000}); };
        const std::string error =
            c.asPlayer ? test_support::runInChild([&] { return errorOf(save); }) : errorOf(save);
        EXPECT_EQ(error, "");
        EXPECT_EQ(readBytes(root + "/" + c.realFile), "5\r\n6000\r\n");
        auto after = snapshot(root);
        // If the save made no such file, operator[] adds an empty text and the check fails. The
        // entry is then erased so that the rest can be compared with the first snapshot.
        if (c.createsRealFile) {
            EXPECT_TRUE(after[c.realFile].starts_with("file ")) << after[c.realFile];
            after.erase(c.realFile);
        }
        EXPECT_EQ(after, before);
    }
}

TEST(ProgressLink, ALinkThatLeadsBackToItselfIsReported) {
    test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    // pellora.hs leads to loop and loop back to pellora.hs, so following them reaches no file. On
    // Linux, 40 is ELOOP.
    linkAt(path, "loop");
    linkAt(dir.file("loop"), std::string(ProgressFileName));
    EXPECT_EQ(errorOf([&] { saveProgress(path, {5, 6000}); }), "EInOutError 40: I/O error 40");
    // Both links are still there, and the failed save has left nothing beside them.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"loop", "pellora.hs"}));
}

}  // namespace
}  // namespace pellora::progressfile
