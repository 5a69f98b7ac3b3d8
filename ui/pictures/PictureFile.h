#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileAccess.h"
#include "ui/pictures/JpegGraphic.h"

namespace pellora::ui {

// The kinds of picture file known by their extension. Only JPEG pictures can be shown.
enum class PictureType { Jpeg, Bitmap, Icon, EnhancedMetafile, Metafile };

// "JPEG Image File", "Bitmaps", "Icons", "Enhanced Metafiles", "Metafiles".
std::string_view pictureTypeDescription(PictureType type);

// The part of `fileName` after its last "." that follows its last "/", as written; empty
// when there is none.
std::string pictureFileExtension(std::string_view fileName);

// The type for `fileName`'s extension, ignoring letter case. Throws PictureError
// "Unknown picture file extension (.<ext>)" when no type has it.
PictureType pictureTypeOf(std::string_view fileName);

// Files larger than this are refused rather than read: no picture the game shows comes
// anywhere near it.
inline constexpr std::size_t MaxPictureFileBytes = std::size_t{64} << 20;

// Loads the picture file `fileName` through `files`, resolved against the current directory
// when it names none, to show at most its top `shownRows` rows. The file is read whole and closed
// again; a JPEG picture's header is read at once and its pixels wait for the first drawing,
// whose decoding takes `breaks` (none when null; they must outlive the picture). Throws
// PictureError:
//  - "Unknown picture file extension (.<ext>)" for an unknown extension;
//  - "Cannot open file <fileName>" when the file cannot be opened or read, or is no regular
//    file;
//  - "JPEG error #<n>" when the decoder rejects the header or the picture's decoding does not
//    fit in DecodeMemoryBudget, and with the decoder's image-too-big number for a file larger
//    than MaxPictureFileBytes;
//  - "Cannot show <description> (.<ext>)" for the known types other than JPEG.
// Nothing is kept from a failed load.
JpegGraphic loadPicture(base::FileAccess& files, const std::string& fileName,
                        int shownRows = JpegGraphic::AllRows, const DecodeBreaks* breaks = nullptr);

}  // namespace pellora::ui
