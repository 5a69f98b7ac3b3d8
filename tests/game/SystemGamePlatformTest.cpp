#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "game/SystemGamePlatform.h"

namespace pellora::game {
namespace {

TEST(SystemGamePlatform, FindsTheRunningProgramFile) {
    const std::string path = SystemGamePlatform().programFilePath();
    EXPECT_TRUE(path.starts_with('/')) << path;
    EXPECT_TRUE(path.ends_with("/test_game")) << path;
}

// Sets or unsets an environment variable for one test and puts its value back afterwards.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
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

TEST(SystemGamePlatform, ReadsThePlayersDataFolderFromTheEnvironmentOrTheirAccount) {
    ScopedVariable home("HOME", "/home/ann");
    {
        ScopedVariable data("XDG_DATA_HOME", "/data/ann");
        EXPECT_EQ(SystemGamePlatform().playerDataFolder(), "/data/ann/pellora/");
    }
    ScopedVariable data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(SystemGamePlatform().playerDataFolder(), "/home/ann/.local/share/pellora/");

    ScopedVariable noHome("HOME", nullptr);
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(SystemGamePlatform().playerDataFolder(),
              playerDataFolderFrom(nullptr, account->pw_dir));
}

}  // namespace
}  // namespace pellora::game
