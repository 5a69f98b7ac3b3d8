#include "assets/TapePictures.h"

#include <array>
#include <cassert>

#include "assets/RodShading.h"
#include "assets/Shading.h"

namespace pellora::assets {
namespace {

// One value for a run of rows: `value` holds up to and including row `lastRow`.
struct RowRun {
    int lastRow;
    int value;
};

template <std::size_t N>
constexpr int valueForRow(const std::array<RowRun, N>& runs, int row) {
    for (const RowRun& run : runs)
        if (row <= run.lastRow)
            return run.value;
    return runs.back().value;
}

// The tread's left edge follows the curve of the roll's far rim.
constexpr std::array<RowRun, 19> TreadLeftEdge{{{0, 9},
                                                {1, 8},
                                                {3, 7},
                                                {6, 6},
                                                {10, 5},
                                                {15, 4},
                                                {21, 3},
                                                {27, 2},
                                                {36, 1},
                                                {67, 0},
                                                {76, 1},
                                                {83, 2},
                                                {88, 3},
                                                {93, 4},
                                                {96, 5},
                                                {98, 6},
                                                {99, 7},
                                                {100, 8},
                                                {101, 9}}};
constexpr int TreadWidth = 27;

// The end face runs from just after the tread to the near rim's right edge.
constexpr std::array<RowRun, 11> FaceRightEdge{{{0, 37},
                                                {2, 38},
                                                {5, 39},
                                                {10, 40},
                                                {16, 41},
                                                {80, 42},
                                                {87, 41},
                                                {92, 40},
                                                {96, 39},
                                                {99, 38},
                                                {101, 37}}};

// The core is the hole through which the rod shows; it is rounded at its top and bottom.
constexpr std::array<RowRun, 5> CoreLeftEdge{{{27, 38}, {29, 37}, {72, 36}, {74, 37}, {75, 38}}};

// Face ramp stops: the face is lit from above and below, darkest around the middle row.
constexpr int FaceTopRow = 7;
constexpr int FaceMiddleRow = 50;
constexpr int FaceBottomRow = 96;
constexpr int TreadCentreRow = 51;

struct TapeColours {
    Shade treadEdge;
    // Where the tread ramp heads for at the centre row; components above 255 make the
    // ramp saturate before the centre (the white tape's tread is pure white over most rows).
    Shade treadCentreTarget;
    ui::Color faceRim;
    Shade faceTop;
    Shade faceMiddle;
    Shade faceBottom;
};

constexpr ui::Color VioletKey = ui::rgb(191, 0, 254);
// Tape 3's magenta lies too close to the violet key, so its picture uses a blue one.
constexpr ui::Color BlueKey = ui::rgb(0, 96, 254);

constexpr std::array<TapeColours, TapeCount> Colours{{
    // black
    {{23, 23, 23}, {121, 121, 121}, ui::rgb(0, 0, 0), {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    // violet
    {{110, 3, 255}, {182, 129, 255}, ui::rgb(64, 0, 150), {78, 0, 184}, {57, 0, 134}, {79, 0, 186}},
    // magenta
    {{228, 3, 255},
     {242, 129, 255},
     ui::rgb(134, 0, 150),
     {165, 0, 184},
     {120, 0, 134},
     {166, 0, 186}},
    // rose
    {{255, 3, 110}, {255, 129, 182}, ui::rgb(150, 0, 64), {184, 0, 78}, {134, 0, 57}, {186, 0, 79}},
    // red
    {{255, 2, 2}, {255, 128, 128}, ui::rgb(150, 0, 0), {183, 0, 0}, {133, 0, 0}, {186, 0, 0}},
    // orange
    {{255, 92, 3}, {255, 173, 129}, ui::rgb(150, 53, 0), {184, 65, 0}, {134, 47, 0}, {186, 66, 0}},
    // amber
    {{255, 193, 3},
     {255, 224, 129},
     ui::rgb(150, 113, 0),
     {184, 139, 0},
     {134, 101, 0},
     {186, 140, 0}},
    // yellow-green
    {{169, 255, 3},
     {212, 255, 129},
     ui::rgb(99, 150, 0),
     {121, 184, 0},
     {88, 134, 0},
     {123, 186, 0}},
    // green
    {{3, 255, 9}, {129, 255, 132}, ui::rgb(0, 150, 4), {0, 184, 4}, {0, 134, 3}, {0, 186, 4}},
    // spring green
    {{3, 255, 163},
     {129, 255, 209},
     ui::rgb(0, 150, 95),
     {0, 184, 117},
     {0, 134, 85},
     {0, 186, 118}},
    // sky blue
    {{3, 199, 255},
     {129, 227, 255},
     ui::rgb(0, 117, 150),
     {0, 143, 184},
     {0, 104, 134},
     {0, 145, 186}},
    // azure
    {{3, 98, 255}, {129, 177, 255}, ui::rgb(0, 57, 150), {0, 69, 184}, {0, 51, 134}, {0, 70, 186}},
    // grey
    {{92, 92, 92}, {190, 190, 190}, ui::rgb(57, 57, 57), {67, 67, 67}, {50, 50, 50}, {68, 68, 68}},
    // white: heads for 360 so that the tread is pure white from row 16 to row 85
    {{207, 207, 207},
     {360, 360, 360},
     ui::rgb(154, 154, 154),
     {169, 169, 169},
     {144, 144, 144},
     {171, 171, 171}},
}};

int treadLeft(int row) {
    return valueForRow(TreadLeftEdge, row);
}
int faceRight(int row) {
    return valueForRow(FaceRightEdge, row);
}
bool inCoreRows(int row) {
    return row >= TapeRodFirstRow && row <= TapeRodLastRow;
}
int coreLeft(int row) {
    return valueForRow(CoreLeftEdge, row);
}

ui::Color rodColour(int tapeRow) {
    const int grey = RodGreyByRow[static_cast<std::size_t>(tapeRow - TapeRodFirstRow)];
    return ui::rgb(grey, grey, grey);
}

// The last column of the face in `row`, which stops short of the core where the rod passes.
int faceLast(int row) {
    return inCoreRows(row) ? coreLeft(row) - 1 : faceRight(row);
}
bool isFace(int column, int row) {
    if (row < 0 || row >= TapePictureHeight)
        return false;
    return column >= treadLeft(row) + TreadWidth && column <= faceLast(row);
}

ui::Color treadColour(const TapeColours& c, int row) {
    const double t = row <= TreadCentreRow ? double(row) / TreadCentreRow
                                           : double(TapePictureHeight - 1 - row) /
                                                 (TapePictureHeight - 1 - TreadCentreRow);
    return toColor(mix(c.treadEdge, c.treadCentreTarget, t));
}

ui::Color faceColour(const TapeColours& c, int row) {
    if (row <= FaceMiddleRow)
        return toColor(
            mix(c.faceTop, c.faceMiddle,
                std::clamp(double(row - FaceTopRow) / (FaceMiddleRow - FaceTopRow), 0.0, 1.0)));
    return toColor(
        mix(c.faceMiddle, c.faceBottom,
            std::clamp(double(row - FaceMiddleRow) / (FaceBottomRow - FaceMiddleRow), 0.0, 1.0)));
}

// The rim outlines the face where it ends: at the roll's silhouette and around the core.
bool isRim(int column, int row) {
    return !isFace(column + 1, row) || !isFace(column, row - 1) || !isFace(column, row + 1);
}

const TapeColours& coloursOf(int tape) {
    assert(tape >= 1 && tape <= TapeCount);
    return Colours[static_cast<std::size_t>(tape - 1)];
}

}  // namespace

ui::Color tapeKeyColour(int tape) {
    return tape == 3 ? BlueKey : VioletKey;
}

ui::Bitmap buildTapePicture(int tape) {
    const TapeColours& colours = coloursOf(tape);
    ui::Bitmap picture(TapePictureWidth, TapePictureHeight, tapeKeyColour(tape));
    for (int row = 0; row < TapePictureHeight; ++row) {
        const int left = treadLeft(row);
        const ui::Color tread = treadColour(colours, row);
        for (int column = left; column < left + TreadWidth; ++column)
            picture.set(column, row, tread);

        const ui::Color face = faceColour(colours, row);
        for (int column = left + TreadWidth; column <= faceLast(row); ++column)
            picture.set(column, row, isRim(column, row) ? colours.faceRim : face);

        if (inCoreRows(row)) {
            const ui::Color rod = rodColour(row);
            for (int column = coreLeft(row); column < TapePictureWidth; ++column)
                picture.set(column, row, rod);
            // The rod also shows where it passes behind the tread's curved left edge.
            if (left > 0)
                picture.set(0, row, rod);
            if (row == TapeRodFirstRow)
                picture.set(1, row, rod);
        }
    }
    return picture;
}

}  // namespace pellora::assets
