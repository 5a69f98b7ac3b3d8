/*
 * Checks that the platform gives an absolute path to the running executable, which must be named
 * test_game to pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/SystemGamePlatform.h"

namespace pellora::game {
namespace {

TEST(SystemGamePlatform, FindsTheRunningProgramFile) {
    const std::string path = SystemGamePlatform().programFilePath().string();
    EXPECT_TRUE(path.starts_with('/')) << path;
    EXPECT_TRUE(path.ends_with("/test_game")) << path;
}

}  // namespace
}  // namespace pellora::game
