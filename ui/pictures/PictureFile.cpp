#include "ui/pictures/PictureFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <utility>

#include "ui/pictures/PictureError.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace pellora::ui {
namespace {

struct KnownType {
    std::string_view extension;
    PictureType type;
};

constexpr std::array<KnownType, 6> KnownTypes{{{"jpg", PictureType::Jpeg},
                                               {"jpeg", PictureType::Jpeg},
                                               {"bmp", PictureType::Bitmap},
                                               {"ico", PictureType::Icon},
                                               {"emf", PictureType::EnhancedMetafile},
                                               {"wmf", PictureType::Metafile}}};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The rest of the file, or nothing when it holds more than `limit` bytes.
std::optional<std::vector<std::uint8_t>> readToEnd(base::ReadableFile& file,
                                                   const std::string& fileName, std::size_t limit) {
    const std::optional<base::FileStamp> stamp = file.stamp();
    const std::uint64_t expected = stamp ? stamp->size : 0;
    if (expected > limit)
        return std::nullopt;
    // The file may still grow or shrink while it is read: read to its end, within the limit.
    // The bytes go straight into the buffer that is returned; one byte more than the file's
    // size lets its end be seen without growing the buffer.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(expected) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::min(limit + 1, 2 * filled));
        const std::optional<std::size_t> got =
            file.readAt(filled, std::span(bytes).subspan(filled));
        if (!got)
            throw PictureError("Cannot open file " + fileName);
        if (*got == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += *got;
        if (filled > limit)
            return std::nullopt;
    }
}

}  // namespace

std::string_view pictureTypeDescription(PictureType type) {
    switch (type) {
        case PictureType::Jpeg:
            return "JPEG Image File";
        case PictureType::Bitmap:
            return "Bitmaps";
        case PictureType::Icon:
            return "Icons";
        case PictureType::EnhancedMetafile:
            return "Enhanced Metafiles";
        case PictureType::Metafile:
            return "Metafiles";
    }
    return {};
}

std::string pictureFileExtension(std::string_view fileName) {
    // Not path::extension(): it finds none in a name that is only a dot and an extension (".jpg").
    const std::string name = std::filesystem::path(fileName).filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

PictureType pictureTypeOf(std::string_view fileName) {
    const std::string extension = pictureFileExtension(fileName);
    for (const KnownType& known : KnownTypes)
        if (equalIgnoringCase(known.extension, extension))
            return known.type;
    throw PictureError("Unknown picture file extension (." + extension + ")");
}

JpegGraphic loadPicture(base::FileAccess& files, const std::string& fileName, int shownRows,
                        const DecodeBreaks* breaks) {
    const PictureType type = pictureTypeOf(fileName);
    // Only regular files are accepted: a FIFO or a device could block or never end.
    const std::unique_ptr<base::ReadableFile> file = files.openRegular(fileName);
    if (!file)
        throw PictureError("Cannot open file " + fileName);
    if (type != PictureType::Jpeg)
        throw PictureError("Cannot show " + std::string(pictureTypeDescription(type)) + " (." +
                           pictureFileExtension(fileName) + ")");
    std::optional<std::vector<std::uint8_t>> bytes =
        readToEnd(*file, fileName, MaxPictureFileBytes);
    if (!bytes)
        throw jpegError(JERR_IMAGE_TOO_BIG);
    return JpegGraphic(std::move(*bytes), shownRows, breaks);
}

}  // namespace pellora::ui
