#include "ui/pictures/JpegCodec.h"

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <utility>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace pellora::ui {
namespace {

// libjpeg leaves by longjmp on an error. The functions that call it therefore hold no object
// with a destructor, and everything they allocate comes from libjpeg's own pools, which
// jpeg_destroy_decompress frees on every path.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Warnings and trace messages are not shown anywhere.
void stayQuiet(j_common_ptr, int) {}

void prepare(jpeg_decompress_struct& info, ErrorTrap& trap) {
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leave;
    trap.manager.emit_message = stayQuiet;
}

// A hostile progressive file can hold thousands of scans, each one a pass over the whole
// picture; real encoders write about ten.
constexpr int MaxScans = 500;

// What the decoder shows where data is missing.
constexpr std::uint8_t MissingDataGrey = 128;

// The decoder's colour space whose three bytes a pixel lie in memory as an RgbBitmap keeps them.
constexpr J_COLOR_SPACE BitmapPixelOrder = JCS_EXT_BGR;

// Reads the header and sets the decoder up for the top `shownRows` rows: colour and grey
// pictures decode straight into the bitmap's rows, which is the bulk of the work, and the
// decoder's memory is what the budget leaves beside the bitmap of those rows. Beyond it the
// decoder would need a backing store, which it does not have.
void setUp(jpeg_decompress_struct& info, std::span<const std::uint8_t> stream, int shownRows) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&info, TRUE);
    const long rows = std::min(static_cast<long>(info.image_height), static_cast<long>(shownRows));
    const long bitmapBytes = static_cast<long>(info.image_width) * rows * RgbBitmap::BytesPerPixel;
    if (bitmapBytes >= DecodeMemoryBudget)
        ERREXIT(&info, JERR_NO_BACKING_STORE);
    info.mem->max_memory_to_use = DecodeMemoryBudget - bitmapBytes;
    if (info.num_components == 3 || info.num_components == 1)
        info.out_color_space = BitmapPixelOrder;
}

// A pixel of a picture the decoder cannot give in the bitmap's order.
void convertPixel(const JSAMPLE* sample, int components, std::uint8_t* to) {
    int red = sample[0];
    int green = sample[1];
    int blue = sample[2];
    if (components == 4) {
        // CMYK as Adobe writes it, inverted: full ink is 0.
        const int k = sample[3];
        red = red * k / 255;
        green = green * k / 255;
        blue = blue * k / 255;
    }
    to[0] = static_cast<std::uint8_t>(blue);
    to[1] = static_cast<std::uint8_t>(green);
    to[2] = static_cast<std::uint8_t>(red);
}

}  // namespace

JpegResult readJpegHeader(std::span<const std::uint8_t> stream, int shownRows, JpegHeader& header) {
    jpeg_decompress_struct info;
    ErrorTrap trap;
    prepare(info, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    setUp(info, stream, shownRows);
    header.width = static_cast<int>(info.image_width);
    header.height = static_cast<int>(info.image_height);
    header.components = info.num_components;
    header.progressive = jpeg_has_multiple_scans(&info) != 0;
    // A progressive picture would read all its scans as it starts; in buffered-image mode the
    // start stops once its buffers are claimed.
    info.buffered_image = jpeg_has_multiple_scans(&info);
    jpeg_start_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

namespace {

enum class Phase { Start, Absorbing, Rows, Done, Failed };

}  // namespace

// Everything a stopped decoding keeps for the next run. libjpeg keeps pointers into it, so it
// stays where it is made.
struct JpegDecoding::State {
    std::span<const std::uint8_t> stream;
    RgbBitmap target;
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    Phase phase = Phase::Start;
    JpegResult failure = 0;
    std::chrono::steady_clock::time_point nextBreak;
    // Pictures the decoder cannot give straight into the bitmap's rows come out a row at a
    // time into this one, converted into the bitmap from it.
    JSAMPARRAY row = nullptr;
    bool sameOrder = false;

    // Whether the break due now says to stop.
    bool breakStops(const DecodeBreaks& breaks) {
        if (!breaks.answerWindowSystem)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now < nextBreak)
            return false;
        nextBreak = now + breaks.apart;
        return !breaks.answerWindowSystem();
    }

    // Sets the decoder up. A progressive picture (or any of several scans) is read in
    // buffered-image mode, so that its scans are taken in a piece at a time with breaks between,
    // as the rows are.
    void start() {
        setUp(info, stream, target.height());
        info.buffered_image = jpeg_has_multiple_scans(&info);
        jpeg_start_decompress(&info);
        if (info.buffered_image) {
            phase = Phase::Absorbing;
            return;
        }
        startRows();
    }

    // Takes in the next piece of the scans; false once they are all in.
    bool absorb() {
        const int got = jpeg_consume_input(&info);
        if (info.input_scan_number > MaxScans)
            ERREXIT(&info, JERR_BAD_PROGRESSION);
        // Data in memory never makes the decoder wait: it ends the stream itself where the data
        // ends.
        return got != JPEG_REACHED_EOI && got != JPEG_SUSPENDED;
    }

    void startRows() {
        if (info.buffered_image)
            jpeg_start_output(&info, info.input_scan_number);
        if (static_cast<int>(info.output_width) < target.width() ||
            static_cast<int>(info.output_height) < target.height())
            ERREXIT(&info, JERR_IMAGE_TOO_BIG);  // the bitmap does not fit the picture
        // Columns right of the bitmap's are left out, but for a margin: the decoder smooths each
        // pixel's colour with its neighbours', so the last columns kept come out as a whole
        // decoding gives them.
        constexpr int CropMargin = 16;
        if (static_cast<int>(info.output_width) > target.width() + CropMargin) {
            JDIMENSION left = 0;
            auto decodedWidth = static_cast<JDIMENSION>(target.width() + CropMargin);
            jpeg_crop_scanline(&info, &left, &decodedWidth);
        }
        sameOrder = info.out_color_space == BitmapPixelOrder;
        const bool direct = sameOrder && static_cast<int>(info.output_width) == target.width();
        if (!direct)
            row = (*info.mem->alloc_sarray)(
                reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
        phase = Phase::Rows;
    }

    // Decodes the next row; false once the shown rows are done or the decoder has no more.
    bool decodeRow() {
        const int width = target.width();
        if (static_cast<int>(info.output_scanline) >= target.height())
            return false;
        std::uint8_t* out = target.row(static_cast<int>(info.output_scanline));
        JSAMPROW into = row == nullptr ? out : row[0];
        if (jpeg_read_scanlines(&info, &into, 1) != 1)
            return false;
        if (row != nullptr && sameOrder) {
            std::copy_n(row[0], static_cast<std::size_t>(width) * RgbBitmap::BytesPerPixel, out);
        } else if (row != nullptr) {
            const int components = info.output_components;
            for (int x = 0; x < width; ++x)
                convertPixel(row[0] + x * components, components,
                             out + x * RgbBitmap::BytesPerPixel);
        }
        return true;
    }

    void finish() {
        for (int y = static_cast<int>(info.output_scanline); y < target.height(); ++y)
            std::fill_n(target.row(y),
                        static_cast<std::size_t>(target.width()) * RgbBitmap::BytesPerPixel,
                        MissingDataGrey);
        release();
        phase = Phase::Done;
    }

    // Frees what the decoder holds; harmless before it is set up and when called again.
    void release() { jpeg_destroy_decompress(&info); }
};

JpegDecoding::JpegDecoding(std::span<const std::uint8_t> stream, RgbBitmap target)
    : state_(std::make_unique<State>()) {
    state_->stream = stream;
    state_->target = std::move(target);
    prepare(state_->info, state_->trap);
}

JpegDecoding::~JpegDecoding() {
    state_->release();
}

RgbBitmap& JpegDecoding::target() {
    return state_->target;
}

JpegResult JpegDecoding::run(const DecodeBreaks& breaks) {
    State& state = *state_;
    if (state.phase == Phase::Done || state.phase == Phase::Failed)
        return state.failure;
    // Everything the decoding keeps lies in the state, which a jump back here leaves as it was.
    if (setjmp(state.trap.jump)) {
        state.release();
        state.phase = Phase::Failed;
        state.failure = state.trap.manager.msg_code;
        return state.failure;
    }
    // A small picture takes no break at all; one that goes on after a break takes the next at
    // its first step, so that a decoding stopped while the program closes does nothing more.
    state.nextBreak =
        std::chrono::steady_clock::now() +
        (state.phase == Phase::Start ? breaks.firstAfter : std::chrono::milliseconds(0));
    if (state.phase == Phase::Start)
        state.start();
    while (state.phase == Phase::Absorbing) {
        if (state.breakStops(breaks))
            return DecodeStopped;
        if (!state.absorb())
            state.startRows();
    }
    for (;;) {
        if (state.breakStops(breaks))
            return DecodeStopped;
        if (!state.decodeRow())
            break;
    }
    state.finish();
    return 0;
}

}  // namespace pellora::ui
