#pragma once

#include <filesystem>

#include "base/FileAccess.h"
#include "hosts/posix/PosixFileAccess.h"

namespace pellora::ui {

// The page's data holds only what its first frame shows; its other files (the other levels'
// backgrounds, the cues) lie beside the page under the same names, and are fetched into the
// page's file system after the first frame, or when the game first wants one.

// Returns once the page's file at `path` (relative to the current folder, or full) is in the
// page's file system, or could not be fetched; the program sleeps meanwhile. Nothing is fetched
// for a file that is there already or lies outside the page's folder.
void fetchPageFile(const std::filesystem::path& path);

// Starts fetching every file of the page that its data left out, without waiting for them.
void fetchPageFilesLater();

// The page's files as the game reads them: a file the page's data left out is fetched before it
// is looked at, so the game never needs to know which files come later. One that cannot be
// fetched is missing.
class PageFileAccess final : public base::FileAccess {
  public:
    std::unique_ptr<base::ReadableFile> openRegular(const std::string& name) override;
    std::optional<base::FileStamp> stamp(const std::string& name) override;

  private:
    hosts::PosixFileAccess fetched_;
};

}  // namespace pellora::ui
