/*
 * The running program's path must be absolute and end in test_platform, so the test binary has to
 * keep that name.
 */
#include <gtest/gtest.h>

#include <string>

#include "hosts/desktop/SystemGamePlatform.h"

namespace pellora::ui {
namespace {

TEST(SystemGamePlatform, FindsTheRunningProgramFile) {
    const std::string path = SystemGamePlatform().programFilePath().string();
    EXPECT_TRUE(path.starts_with('/')) << path;
    EXPECT_TRUE(path.ends_with("/test_platform")) << path;
}

}  // namespace
}  // namespace pellora::ui
