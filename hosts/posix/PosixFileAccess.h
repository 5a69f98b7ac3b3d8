#pragma once

#include "base/FileAccess.h"

namespace pellora::hosts {

// The game's files as a POSIX system opens them: the desktop's, and the page's in its own file
// system.
class PosixFileAccess final : public base::FileAccess {
  public:
    std::unique_ptr<base::ReadableFile> openRegular(const std::string& name) override;
    std::optional<base::FileStamp> stamp(const std::string& name) override;
};

}  // namespace pellora::hosts
