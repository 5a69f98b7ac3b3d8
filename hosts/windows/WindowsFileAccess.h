#pragma once

#include "base/FileAccess.h"

namespace pellora::ui {

// The game's files as Windows opens them: the names, UTF-8, in UTF-16 at the system calls, so
// that a folder named in any language can be read.
class WindowsFileAccess final : public base::FileAccess {
  public:
    std::unique_ptr<base::ReadableFile> openRegular(const std::string& name) override;
    std::optional<base::FileStamp> stamp(const std::string& name) override;
};

}  // namespace pellora::ui
