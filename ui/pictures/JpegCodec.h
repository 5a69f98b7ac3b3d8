#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "ui/gfx/RgbBitmap.h"
#include "ui/pictures/DecodeBreaks.h"

namespace pellora::ui {

// All that one picture may claim while it decodes: the decoder's own buffers and the bitmap of
// its shown rows together. A baseline picture needs little beside its bitmap, however large it
// is. A progressive one keeps the coefficients of its whole area until its last scan, three
// bytes a pixel with the usual colour subsampling and six without: this takes a progressive
// photograph of 80 megapixels, or of 40 without subsampling, and every scan of a hostile file
// is a pass over no more than this.
inline constexpr long DecodeMemoryBudget = 256L << 20;

// What a JPEG stream's header tells before any decoding.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;  // 1 for greyscale, 3 for colour, 4 for CMYK
    bool progressive = false;
};

// The decoder's message number when it gives up, 0 when it succeeded.
using JpegResult = int;
// Not one of the decoder's numbers: the decoding stopped because its break said so.
inline constexpr JpegResult DecodeStopped = -1;

// Reads the header of `stream` and sets the decoder up as a JpegDecoding does for the top
// `shownRows` rows, which claims every buffer the decoding will need, without decoding. A
// picture whose buffers do not fit in DecodeMemoryBudget beside its bitmap fails here, with the
// decoder's number for memory it has no backing store for.
JpegResult readJpegHeader(std::span<const std::uint8_t> stream, int shownRows, JpegHeader& header);

// Decodes the top rows of a JPEG stream with the decoder's default settings into a bitmap that
// has as many rows as are shown and at most the header's width: decoding stops after those rows
// and leaves out the columns right of the bitmap's, which come out as they would in a whole
// decoding. Damaged or truncated data only warns: what was decoded is kept, and the decoder
// fills what is missing deterministically. Once it succeeded, every pixel of the bitmap is
// written: rows that the decoder does not deliver come out mid grey, as it fills in missing data.
//
// A decoding that runs long takes breaks; one that a break stopped keeps everything it has done
// and goes on from there at the next run(), so a picture stopped for a repaint, or again and
// again while the program closes, never does the same work twice.
class JpegDecoding {
  public:
    // Reads `stream` where it lies: it must outlive the decoding.
    JpegDecoding(std::span<const std::uint8_t> stream, RgbBitmap target);
    JpegDecoding(const JpegDecoding&) = delete;
    JpegDecoding& operator=(const JpegDecoding&) = delete;
    ~JpegDecoding();

    // Decodes on, with `breaks`: 0 once the bitmap is whole, DecodeStopped when a break stopped
    // it (call again to go on), or the decoder's number when it failed (and for every later
    // call).
    JpegResult run(const DecodeBreaks& breaks);
    // The bitmap, whole once run() gave 0.
    RgbBitmap& target();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pellora::ui
