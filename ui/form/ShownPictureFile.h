#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/FileAccess.h"
#include "ui/pictures/JpegGraphic.h"

namespace pellora::ui {

// Loads picture files for a control that shows one at a time, and hands back the picture on
// show when it is asked for the same file unchanged: a large progressive photograph takes
// seconds to decode, and a level's START shows the same file every time. The picture is only
// watched, never kept: it lives as long as the control shows it.
class ShownPictureFile {
  public:
    // Reads the files through `files`; their pictures decode with `breaks`.
    ShownPictureFile(base::FileAccess& files, const DecodeBreaks& breaks)
        : files_(files), breaks_(breaks) {}

    // The picture of `fileName` showing its top `shownRows` rows, as loadPicture gives it and
    // with its errors; the one on show when that came from the same file with the same stamp.
    // A picture whose decoding failed is loaded again, so its error is told again.
    std::shared_ptr<JpegGraphic> load(const std::string& fileName, int shownRows);

  private:
    base::FileAccess& files_;
    const DecodeBreaks& breaks_;
    std::string fileName_;
    int shownRows_ = 0;
    std::optional<base::FileStamp> stamp_;
    std::weak_ptr<JpegGraphic> shown_;
};

}  // namespace pellora::ui
