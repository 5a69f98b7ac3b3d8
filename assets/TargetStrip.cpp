#include "assets/TargetStrip.h"

#include <array>
#include <cmath>
#include <numbers>

#include "assets/ShadeImage.h"

namespace pellora::assets {
namespace {

constexpr std::array<ui::Color, 14> DiscColours{
    ui::rgb(44, 44, 44),    ui::rgb(146, 65, 255), ui::rgb(231, 25, 255), ui::rgb(254, 35, 127),
    ui::rgb(254, 24, 24),   ui::rgb(255, 107, 27), ui::rgb(254, 200, 32), ui::rgb(179, 255, 35),
    ui::rgb(38, 255, 44),   ui::rgb(38, 255, 176), ui::rgb(39, 207, 254), ui::rgb(29, 114, 255),
    ui::rgb(135, 135, 135), ui::rgb(255, 255, 255)};

constexpr Shade TubeEdge{78, 81, 90};
constexpr Shade TubeMiddle{189, 202, 247};
constexpr Shade NearBlack{32, 32, 32};

// The disc: columns 2 … 41 and rows 2 … 45 of a cell.
constexpr double DiscCentreX = 21.5;
constexpr double DiscCentreY = 23.5;
constexpr double DiscRadiusX = 20;
constexpr double DiscRadiusY = 22;
// The arch: top at row 77 in the middle of the cell, meeting the cell's edges at row 96.
constexpr double ArchTop = 77;
constexpr double ArchFoot = 96;

// Drawn this many times finer, then averaged, so that curved edges are smooth.
constexpr int Fine = 4;

// Across the cell the tube is lit in the middle and dark at both edges.
Shade tubeShade(double column) {
    const double across = column / (TargetCellWidth - 1);
    const double lit = std::pow(std::sin(std::numbers::pi * std::clamp(across, 0.0, 1.0)), 0.8);
    return mix(TubeEdge, TubeMiddle, lit);
}

bool inDisc(double x, double y) {
    const double dx = (x - DiscCentreX) / (DiscRadiusX + 0.5);
    const double dy = (y - DiscCentreY) / (DiscRadiusY + 0.5);
    return dx * dx + dy * dy <= 1;
}

bool belowArch(double x, double y) {
    // Columns 0 and 43 are the feet of the arch.
    const double halfSpan = (TargetCellWidth - 1) / 2.0;
    const double dx = std::clamp((x - halfSpan) / halfSpan, -1.0, 1.0);
    const double archY = ArchFoot - (ArchFoot - ArchTop) * std::sqrt(1 - dx * dx);
    return y >= archY - 0.5;
}

}  // namespace

ui::Color targetDiscColour(int tape) {
    return DiscColours[static_cast<std::size_t>(tape - 1)];
}

ui::Bitmap buildTargetStrip() {
    ShadeImage fine(TargetStripWidth * Fine, TargetStripHeight * Fine);
    for (int y = 0; y < fine.height(); ++y) {
        const double row = (y + 0.5) / Fine - 0.5;
        for (int x = 0; x < fine.width(); ++x) {
            const int cell = x / (TargetCellWidth * Fine);
            const double column = (x - cell * TargetCellWidth * Fine + 0.5) / Fine - 0.5;
            Shade shade = tubeShade(column);
            if (inDisc(column, row))
                shade = shadeOf(DiscColours[static_cast<std::size_t>(cell)]);
            if (belowArch(column, row))
                shade = NearBlack;
            fine.at(x, y) = shade;
        }
    }
    return fine.downsampled(Fine).toBitmap();
}

}  // namespace pellora::assets
