/*
 * Checks which folder is chosen for the player's data, given XDG_DATA_HOME and HOME. The first
 * test hands both values straight to playerDataFolderFrom, so it doesn't depend on the
 * environment. The second goes through playerDataFolder with the real variables, which
 * ScopedVariable changes and puts back, and ends with the account's home folder as the last
 * resort.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "hosts/desktop/progressfile/PlayerDataFolder.h"

namespace pellora::progressfile {
namespace {

TEST(PlayerDataFolder, FollowsXdgDataHomeThenTheHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    // An empty or relative value counts as unset: "relative/data" with "/home/ann" gives the
    // folder under /home/ann, and with a relative home too the result is empty.
    const Case cases[] = {
        {nullptr, "/home/ann", "/home/ann/.local/share/pellora/"},
        {nullptr, "/home/ann/", "/home/ann/.local/share/pellora/"},
        {"/data/ann", "/home/ann", "/data/ann/pellora/"},
        {"/data/ann/", nullptr, "/data/ann/pellora/"},
        {"", "/home/ann", "/home/ann/.local/share/pellora/"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/pellora/"},
        {nullptr, nullptr, ""},
        {"relative/data", "relative/home", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playerDataFolderFrom(c.xdgDataHome, c.home).string(), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

// Sets or unsets an environment variable for one test and puts its value back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because the setenv or unsetenv below may invalidate the pointer that getenv
            // returned.
            old_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlayerDataFolder, ComesFromTheEnvironmentOrThePlayersAccount) {
    ScopedVariable home("HOME", "/home/ann");
    {
        ScopedVariable data("XDG_DATA_HOME", "/data/ann");
        EXPECT_EQ(playerDataFolder().string(), "/data/ann/pellora/");
    }
    ScopedVariable data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(playerDataFolder().string(), "/home/ann/.local/share/pellora/");

    // Locals are destroyed in reverse order, so this one puts "/home/ann" back before `home`
    // restores the value from before the test.
    ScopedVariable noHome("HOME", nullptr);
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(playerDataFolder().string(), playerDataFolderFrom(nullptr, account->pw_dir).string());
}

}  // namespace
}  // namespace pellora::progressfile
