/*
 * Checks, table by table, the texts shown when something fails. A failure can pass through three
 * steps: a number becomes an EInOutError with a code and a message, errorMessage picks the text
 * for an exception, and errorBoxText or applicationErrorText finishes it for display. Those last
 * two differ in when they add a full stop.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ErrorText.h"
#include "game/Errors.h"

namespace pellora::game {
namespace {

TEST(EInOutError, MessagesFollowTheCode) {
    // The last two codes, 32 and 0, have no text of their own and fall back to the number itself.
    const std::vector<std::pair<int, std::string>> cases{
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {0, "I/O error 0"},
    };
    for (const auto& [code, message] : cases) {
        const EInOutError error(code);
        EXPECT_EQ(error.code(), code);
        EXPECT_EQ(error.message(), message);
    }
}

TEST(EInOutError, SystemErrorNumbersMapToThePlayersCauses) {
    struct Case {
        int errorNumber;
        int code;
        std::string message;
    };
    // Several causes share one code, such as EMFILE and ENFILE under 4; an errno without a cause
    // of its own keeps its number as the code.
    const std::vector<Case> cases{
        {ENOENT, 2, "File not found"},
        {ENOTDIR, 3, "Invalid filename"},
        {ENAMETOOLONG, 3, "Invalid filename"},
        {EMFILE, 4, "Too many open files"},
        {ENFILE, 4, "Too many open files"},
        {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},
        {EROFS, 5, "File access denied"},
        {ENOSPC, 101, "Disk full"},
#ifdef EDQUOT
        {EDQUOT, 101, "Disk full"},
#endif
        {EISDIR, EISDIR, "I/O error " + std::to_string(EISDIR)},
        // Numbers that happen to be codes of the table keep a plain message: a disk fault (EIO,
        // which is 5) must not read as "File access denied".
        {EIO, EIO, "I/O error " + std::to_string(EIO)},
        {ENETUNREACH, ENETUNREACH, "I/O error " + std::to_string(ENETUNREACH)},
    };
    for (const Case& c : cases) {
        const EInOutError error = EInOutError::fromErrno(c.errorNumber);
        EXPECT_EQ(error.code(), c.code) << "errno " << c.errorNumber;
        // EIO is the case that needs both checks: its code() is 5, like that of a denied access,
        // so the message cannot be worked out from the code afterwards.
        EXPECT_EQ(error.message(), c.message) << "errno " << c.errorNumber;
    }
}

TEST(Exception, EachKindNamesItsOwnClass) {
    const EInOutError io(2);
    const EConvertError convert("'x' is not a valid integer value");
    const Exception plain("Cannot open file bg3.jpg");
    // Pointers to the base class keep the objects whole; copying them into a list of Exception
    // values would slice off the derived part.
    const std::vector<std::pair<const Exception*, std::string>> cases{
        {&io, "EInOutError"}, {&convert, "EConvertError"}, {&plain, "Exception"}};
    for (const auto& [error, name] : cases) {
        EXPECT_EQ(error->className(), name);
        EXPECT_STREQ(error->what(), error->message().c_str());
    }
}

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersAboveIt) {
    // The last byte is compared with '.', which is 0x2E: '/' (0x2F) and letters get a stop, while
    // ')' (0x29) and '-' (0x2D) do not. The comparison has to be unsigned, since 0xE9 as a signed
    // char is -23 and would fall below.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Disk full", "Disk full."},
        {"JPEG error #42", "JPEG error #42."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Cannot open file bg3.jpg", "Cannot open file bg3.jpg."},
        {"path/", "path/."},      // "/" comes right after "."
        {"caf\xE9", "caf\xE9."},  // a byte of the upper half counts as above
        {"ends.", "ends."},
        {"Unknown picture file extension (.xyz)", "Unknown picture file extension (.xyz)"},
        {"CONGRATULATIONS!!!", "CONGRATULATIONS!!!"},
        {"quoted '", "quoted '"},
        {"list,", "list,"},
        {"dash-", "dash-"},
        {"blank ", "blank "},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(errorBoxText(message), shown) << message;
    }
}

TEST(ErrorMessage, IsTheErrorsOwnTextSaveForRunningOutOfMemory) {
    // std::bad_array_new_length derives from std::bad_alloc, so both get the fixed text instead of
    // their what().
    EXPECT_EQ(errorBoxText(errorMessage(std::bad_alloc())), "Out of memory.");
    EXPECT_EQ(errorBoxText(errorMessage(std::bad_array_new_length())), "Out of memory.");
    EXPECT_EQ(errorMessage(EInOutError(5)), "File access denied");
    EXPECT_EQ(errorMessage(std::runtime_error("No display")), "No display");
}

TEST(ApplicationErrorText, NamesClassModuleAndAddressThenTheMessage) {
    // The address is padded to 16 upper-case hex digits, so 0x4a2f10 gains ten leading zeros.
    EXPECT_EQ(applicationErrorText("EInOutError", "pellora", 0x4a2f10, "Disk full"),
              "Exception EInOutError in module pellora at 00000000004A2F10.\nDisk full.");
    // Here any message without a final full stop gets one, "!" or not.
    EXPECT_EQ(applicationErrorText("Exception", "pellora", 0x10, "Stop!"),
              "Exception Exception in module pellora at 0000000000000010.\nStop!.");
    EXPECT_EQ(applicationErrorText("Exception", "pellora", 0x10, "Done."),
              "Exception Exception in module pellora at 0000000000000010.\nDone.");
}

}  // namespace
}  // namespace pellora::game
