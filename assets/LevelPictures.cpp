/*
 * Draws the arrowhead from one table of column spans for the upper wedge, deriving the lower wedge
 * and the right-pointing picture by mirroring.
 */
#include "assets/LevelPictures.h"

#include <array>

namespace pellora::assets {
namespace {

struct Span {
    int first;
    // Inclusive: {14, 15} covers two pixels.
    int last;
};

// The upper wedge of the left-pointing arrowhead, rows 0 … 6; the lower one mirrors it.
constexpr std::array<Span, 7> UpperWedge{
    {{14, 15}, {12, 14}, {10, 14}, {8, 13}, {6, 13}, {4, 12}, {2, 12}}};
constexpr int LineRow = 7;

}  // namespace

ui::Bitmap buildLevelPicture(LevelStep step) {
    ui::Bitmap picture(LevelPictureSize, LevelPictureSize, LevelPictureKey);
    const auto put = [&](int x, int y, ui::Color c) {
        // For Up, column 2 lands on 15 - 2 = 13.
        picture.set(step == LevelStep::Up ? LevelPictureSize - 1 - x : x, y, c);
    };
    for (int x = 0; x < LevelPictureSize; ++x)
        put(x, LineRow, ui::colors::Red);
    for (int row = 0; row < static_cast<int>(UpperWedge.size()); ++row) {
        const Span span = UpperWedge[static_cast<std::size_t>(row)];
        for (int x = span.first; x <= span.last; ++x) {
            put(x, row, ui::colors::Gray);
            // Reflected about row 7: row 0 goes to 14 and row 6 to 8, so row 15 stays background.
            put(x, 2 * LineRow - row, ui::colors::Black);
        }
    }
    return picture;
}

}  // namespace pellora::assets
