#pragma once

#include <memory>
#include <string>

#include "hosts/posix/PosixFileAccess.h"
#include "ui/form/ShownPictureFile.h"

namespace pellora::bench {

// The rows of its background that the board can show: the board panel's height.
inline constexpr int BoardRows = 402;

// The level background files START is measured with, each written once to a temporary file
// that is removed at exit.
enum class BenchPicture {
    SampleBackground,  // a sample level background, 800 × 400
    CameraPhoto,       // a baseline photograph of 7360 × 4912, 36 megapixels
    HugeHeader,        // the sample background declaring 16384 × 16384
    HugeProgressive,   // a progressive picture declaring 16384 × 16384
    ProgressivePhoto,  // a progressive photograph of 6000 × 4000, 24 megapixels
};

const std::string& benchPictureFile(BenchPicture picture);

// What START does with a level background: load the file, decode it at its first drawing and
// copy what the 800 × 400 board shows of it. Returns the picture's error, empty when none.
std::string startPictureWork(const std::string& file);

// The board's background: the picture on show and the loader that hands it back while its file
// is unchanged.
struct BoardBackground {
    hosts::PosixFileAccess access;
    const ui::DecodeBreaks noBreaks;
    ui::ShownPictureFile files{access, noBreaks};
    std::shared_ptr<ui::JpegGraphic> shown;
};
// The same work as START does it at a level whose picture may be on show already.
std::string startPictureWork(const std::string& file, BoardBackground& background);

}  // namespace pellora::bench
