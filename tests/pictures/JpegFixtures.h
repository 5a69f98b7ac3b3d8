#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ui/gfx/Bitmap.h"

namespace pellora::ui::test_support {

struct JpegOptions {
    bool progressive = false;
    bool greyscale = false;
    // Four components, CMYK as Adobe writes it, inverted: cyan, magenta and yellow hold the
    // picture's red, green and blue, and black is 255, no ink.
    bool cmyk = false;
    int quality = 92;
    // When above 0: progressive, one scan for every AC coefficient of every component and
    // this many refinement scans after each, 1 + 189 × (steps + 1) scans in all.
    int refinementSteps = 0;
};

// A smooth colourful test picture that survives JPEG compression closely.
Bitmap gradientPicture(int width, int height);

// `picture` compressed by libjpeg.
std::vector<std::uint8_t> makeJpeg(const Bitmap& picture, JpegOptions options = {});

// gradientPicture(width, height) compressed row by row, without the whole picture in memory:
// for pictures as large as a camera's.
std::vector<std::uint8_t> makeGradientJpeg(int width, int height, JpegOptions options = {});

// `jpeg` with the frame header changed to declare `width` × `height`.
std::vector<std::uint8_t> withDeclaredSize(std::vector<std::uint8_t> jpeg, int width, int height);

// The top `rows` rows of `jpeg` (all when it has fewer) decoded by libjpeg directly, with its
// default settings, as RGB.
Bitmap plainDecode(const std::vector<std::uint8_t>& jpeg,
                   int rows = std::numeric_limits<int>::max());

// The largest difference of any channel of any pixel; -1 when the sizes differ.
int largestDifference(const Bitmap& a, const Bitmap& b);

// The message of the error that `action` throws, which must be one the game reports to the
// player; empty when it throws none.
std::string pictureErrorOf(const std::function<void()>& action);

void writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace pellora::ui::test_support
