#include "ui/form/ShownPictureFile.h"

#include "ui/pictures/PictureFile.h"

namespace pellora::ui {

std::shared_ptr<JpegGraphic> ShownPictureFile::load(const std::string& fileName, int shownRows) {
    // Taken before the file is read: a change while it is read gives the next look another
    // stamp, so the worst a race costs is one more decoding.
    const std::optional<base::FileStamp> stamp = files_.stamp(fileName);
    if (std::shared_ptr<JpegGraphic> shown = shown_.lock();
        shown && stamp && stamp == stamp_ && fileName == fileName_ && shownRows == shownRows_ &&
        !shown->decodingFailed())
        return shown;
    auto loaded = std::make_shared<JpegGraphic>(loadPicture(files_, fileName, shownRows, &breaks_));
    fileName_ = fileName;
    shownRows_ = shownRows;
    stamp_ = stamp;
    shown_ = loaded;
    return loaded;
}

}  // namespace pellora::ui
