#include "assets/WindowIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/ShadeImage.h"

namespace pellora::assets {
namespace {

struct Roll {
    double x;  // centre of the face
    double y;
    double radius;
    Shade colour;
    Shade core;  // the cardboard ring around the hole
};

constexpr Shade White{255, 255, 255};
constexpr Shade CardboardBrown{150, 96, 48};
constexpr int Fine = 8;

// Back to front, so the front rolls cover the ones behind them.
constexpr std::array<Roll, 5> Heap{{
    {17.5, 8.5, 7.5, {196, 198, 204}, CardboardBrown},   // silver-grey, on top
    {7.5, 14.0, 7.0, {250, 214, 30}, {255, 240, 160}},   // yellow, left
    {23.5, 16.5, 7.5, {140, 230, 30}, {210, 250, 160}},  // lime green, middle right
    {10.0, 23.0, 8.0, {60, 180, 245}, {180, 225, 255}},  // sky blue, front left
    {22.5, 25.0, 7.0, {80, 82, 88}, {150, 152, 158}},    // dark grey, front right
}};

// One roll seen mostly face on: the tread shows as a darker crescent to the lower right, the
// face is lit from the upper left, and the core ring and its hole sit in the middle. `image`
// holds the fine rows from `firstRow` on; `unitsPerPixel` turns icon pixels into the heap's
// units (those of the 32-pixel icon).
void drawRoll(ShadeImage& image, int firstRow, double unitsPerPixel, const Roll& roll) {
    const double treadShift = 1.4;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double px = (x + 0.5) / Fine * unitsPerPixel;
            const double py = (firstRow + y + 0.5) / Fine * unitsPerPixel;
            const double fx = px - roll.x;
            const double fy = py - roll.y;
            // Distances this small cannot overflow, so the plain formula does (std::hypot,
            // which guards against that, is several times slower).
            const double r = std::sqrt(fx * fx + fy * fy);
            const double tx = fx - treadShift;
            const double ty = fy - treadShift;
            const double tr = std::sqrt(tx * tx + ty * ty);
            Shade& out = image.at(x, y);
            if (r > roll.radius) {
                if (tr <= roll.radius)
                    out = roll.colour * 0.62;
                continue;
            }
            if (r > roll.radius - 0.7) {
                out = roll.colour * 0.55;
            } else if (r > roll.radius * 0.45) {
                const double light = 1.05 - 0.18 * (fx + fy) / (roll.radius * 1.4);
                out = roll.colour * light;
            } else if (r > roll.radius * 0.28) {
                out = roll.core;
            } else {
                out = mix(White, roll.colour, 0.25) * 0.8;
            }
        }
    }
}

}  // namespace

ui::Bitmap buildWindowIcon() {
    return buildIcon(WindowIconSize);
}

ui::Bitmap buildIcon(int size) {
    // One row of the icon at a time: the whole picture at the fine scale would take megabytes
    // for a few moments, and the icon is drawn while the game runs.
    const double unitsPerPixel = static_cast<double>(WindowIconSize) / size;
    ui::Bitmap icon(size, size);
    for (int row = 0; row < size; ++row) {
        ShadeImage fine(size * Fine, Fine, White);
        for (const Roll& roll : Heap)
            drawRoll(fine, row * Fine, unitsPerPixel, roll);
        const ui::Bitmap pixels = fine.downsampled(Fine).toBitmap();
        std::copy_n(pixels.row(0), size, icon.row(row));
    }
    return icon;
}

}  // namespace pellora::assets
