#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ui/gfx/Geometry.h"
#include "ui/gfx/Graphic.h"
#include "ui/gfx/RgbBitmap.h"
#include "ui/pictures/JpegCodec.h"

namespace pellora::ui {

// A JPEG picture as an Image shows it: the compressed stream held in memory, its header read at
// once, its pixels decoded at the first drawing and kept, three bytes each, for every later one.
// The stream is let go once decoded.
class JpegGraphic final : public Graphic {
  public:
    // Every row of a picture, for a caller that shows it whole.
    static constexpr int AllRows = std::numeric_limits<int>::max();
    static constexpr int AllColumns = std::numeric_limits<int>::max();

    // Takes the whole stream, of which at most the top `shownRows` rows can ever be shown:
    // decoding stops after them, so a large photograph costs the time and memory of its shown
    // rows only. A non-empty stream has its header read now, and a header the decoder rejects,
    // or a picture whose decoding does not fit in DecodeMemoryBudget, throws PictureError
    // "JPEG error #<n>". An empty stream is accepted: it has no size, and its decoder error
    // comes at the first drawing. Its decoding takes `breaks` (none when null), which must
    // outlive the picture.
    explicit JpegGraphic(std::vector<std::uint8_t> stream, int shownRows = AllRows,
                         const DecodeBreaks* breaks = nullptr);
    // A picture built into the program, of which at most the left `shownColumns` columns can
    // ever be shown, and only those are decoded: `stream` is read where it lies, so it must
    // outlive the picture's decoding. Such a picture is small and takes no breaks.
    static JpegGraphic fromBytes(std::span<const std::uint8_t> stream,
                                 int shownColumns = AllColumns);
    // Moved, never copied: the stream in view may be the picture's own.
    JpegGraphic(JpegGraphic&&) = default;
    JpegGraphic& operator=(JpegGraphic&&) = default;

    int width() const { return header_.width; }
    int height() const { return header_.height; }
    Size size() const { return {header_.width, header_.height}; }
    bool isGreyscale() const { return header_.components == 1; }
    bool isProgressive() const { return header_.progressive; }

    // The decoded picture: the shown columns and rows. The first call decodes; when
    // decoding fails, that call throws PictureError "JPEG error #<n>" and every later call returns
    // an empty bitmap, so the failure is reported once and the picture's area then simply stays
    // empty. A decoding that one of its breaks stopped throws PictureError too, and the next
    // call goes on with it where it stopped.
    const RgbBitmap& pixels() const;
    void draw(Painter& painter, Point at) const override { painter.drawBitmap(pixels(), at); }
    void decode() const override { pixels(); }
    std::optional<Size> sizeAtHand() const override {
        return isDecoded() ? std::optional(pixels_->size()) : std::nullopt;
    }
    // Whether the first drawing has happened (decoded, successfully or not).
    bool isDecoded() const { return pixels_.has_value(); }
    // Whether the first drawing has happened and its decoding failed.
    bool decodingFailed() const { return pixels_.has_value() && pixels_->empty(); }

  private:
    JpegGraphic(std::vector<std::uint8_t> owned, std::span<const std::uint8_t> stream,
                int shownRows, int shownColumns, const DecodeBreaks* breaks);

    // Decoding waits for the first drawing, which may come through a const reference; the
    // stream goes with it.
    mutable std::vector<std::uint8_t> owned_;
    mutable std::span<const std::uint8_t> stream_;
    JpegHeader header_;
    int shownRows_ = 0;
    int shownColumns_ = 0;
    const DecodeBreaks* breaks_ = nullptr;
    // Under way between the first drawing and the end of the decoding.
    mutable std::unique_ptr<JpegDecoding> decoding_;
    mutable std::optional<RgbBitmap> pixels_;
};

}  // namespace pellora::ui
