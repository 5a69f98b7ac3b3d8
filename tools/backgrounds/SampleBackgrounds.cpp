/*
 * Paints ten procedural pictures and hands out the one for a given level. Each painter fills a
 * fresh `ShadeImage` pixel by pixel from gradients, waves or noise, and most then blend shapes on
 * top, so the order of calls is the order of layers. All but the dusk and aurora scenes finish by
 * darkening the corners. Noise and random generators have fixed seeds, and the random ones are
 * drawn from in sequence, so an added or removed draw changes everything placed after it.
 */
#include "tools/backgrounds/SampleBackgrounds.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "assets/Noise.h"
#include "tools/backgrounds/Drawing.h"

namespace pellora::backgrounds {
namespace {

using assets::mix;
using assets::smoothstep;
using assets::ValueNoise;

// Seams, rivets, gears, pipes and the skyline use literal coordinates chosen for 800 by 400, so a
// new size means moving them too.
constexpr int Width = 800;
constexpr int Height = 400;
constexpr double Pi = std::numbers::pi;

// Darkens towards the corners, as a lens does; keeps the middle where the tapes hang calm.
void vignette(ShadeImage& image, double strength) {
    forEachPixel(
        image,
        [&](int x, int y, Shade s) {
            const double dx = (x - Width / 2.0) / Width;
            const double dy = (y - Height / 2.0) / Height;
            // In a corner both offsets are 0.5, so their squares sum to 0.5 and the factor is 1 -
            // strength: strength 0.5 halves the corner, while the middle of a side keeps 0.75.
            return s * (1 - strength * (dx * dx + dy * dy) * 2);
        });
}

ShadeImage brushedSteel() {
    ShadeImage image(Width, Height);
    const ValueNoise streaks(101), tone(102);
    forEachPixel(image, [&](int x, int y, Shade) {
        // The noise changes 200 times faster down than across, which draws it out into horizontal
        // streaks. Subtracting a half lets the streaks darken as well as lighten.
        const double brush = streaks.fractal(x * 0.004, y * 0.8, 3) - 0.5;
        const double t = tone.fractal(x * 0.004, y * 0.006, 3);
        return Shade{92, 104, 118} * (0.85 + 0.3 * t) + Shade{1, 1, 1} * (brush * 30);
    });
    // Four panels with seams, each seam lined with rivets.
    for (const int x : {200, 400, 600}) {
        // A dark groove with a thin light line on its right reads as an edge catching the light.
        blendRect(image, x - 1.5, 0, x + 0.5, Height, Shade{30, 34, 40}, 0.9);
        blendRect(image, x + 0.5, 0, x + 1.5, Height, Shade{170, 180, 192}, 0.5);
    }
    blendRect(image, 0, 318, Width, 320, Shade{30, 34, 40}, 0.9);
    blendRect(image, 0, 320, Width, 321, Shade{170, 180, 192}, 0.5);
    // Columns stand 14 pixels from each seam and from the picture's sides, in nine rows from y 18
    // to 370.
    for (int y = 18; y < Height; y += 44)
        for (const int x : {14, 186, 214, 386, 414, 586, 614, 786}) {
            // Shadow down to the right, then the head, then a highlight up to the left; the head
            // must come second to cover most of the shadow and carry the highlight.
            blendDisc(image, x + 1.5, y + 1.5, 5, Shade{25, 28, 32}, 0.6, 2);
            blendDisc(image, x, y, 4.5, Shade{150, 160, 172});
            blendDisc(image, x - 1.2, y - 1.2, 2, Shade{225, 232, 240}, 0.8, 2);
        }
    vignette(image, 0.5);
    return image;
}

ShadeImage bokehLights() {
    ShadeImage image(Width, Height);
    forEachPixel(image, [](int x, int y, Shade) {
        return mix(Shade{8, 34, 64}, Shade{54, 12, 66},
                   (x / double(Width) + y / double(Height)) / 2);
    });
    std::mt19937 random(202);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::array<Shade, 4> palette{
        {{40, 220, 230}, {250, 90, 200}, {255, 190, 80}, {120, 140, 255}}};
    for (int i = 0; i < 90; ++i) {
        // Squaring favours small lights: radii run from 8 to 63, but a middling draw of 0.5 gives
        // only 21.75.
        const double r = 8 + 55 * std::pow(unit(random), 2);
        const Shade colour = palette[random() % palette.size()];
        const double cx = unit(random) * Width;
        const double cy = unit(random) * Height;
        const double alpha = 0.10 + 0.25 * unit(random);
        // The blur grows with the radius, so large lights look further out of focus; the ring adds
        // a brighter rim just inside the edge.
        blendDisc(image, cx, cy, r, colour, alpha, 2 + r * 0.15);
        blendRing(image, cx, cy, r - 1, 1.2, colour, alpha * 0.8);
    }
    vignette(image, 0.6);
    return image;
}

// Distance from the centre of the nearest hexagonal cell, 0.5 at its walls.
double hexDistance(double x, double y) {
    // Hexagon centres form two rectangular grids of 1 by √3, the second shifted by half a period
    // both ways.
    const double sx = 1, sy = std::sqrt(3.0);
    // Signed offset from the middle of the period: `wrap(0.75, 1)` is 0.25. `floor` keeps this
    // right for negative input, which the shifted grid produces.
    const auto wrap = [](double v, double m) { return v - m * std::floor(v / m) - m / 2; };
    const double ax = wrap(x, sx), ay = wrap(y, sy);
    const double bx = wrap(x - sx / 2, sx), by = wrap(y - sy / 2, sy);
    const bool nearA = ax * ax + ay * ay < bx * bx + by * by;
    const double px = std::abs(nearA ? ax : bx), py = std::abs(nearA ? ay : by);
    // Taking absolute values leaves one quadrant, where only an upright and a slanted wall remain
    // to be tested. The larger projection wins: an offset of (0.5, 0) gives max(0.25, 0.5) = 0.5,
    // exactly on the wall.
    return std::max(px * 0.5 + py * (std::sqrt(3.0) / 2), px);
}

ShadeImage honeycombGrille() {
    ShadeImage image(Width, Height);
    forEachPixel(image, [](int x, int y, Shade) {
        // The glow is 1 at (420, 230) and fades along ellipses; 360 pixels to the side it is
        // exp(-1.6), about 0.2.
        const double glow = std::exp(-std::hypot((x - 420.0) / 360, (y - 230.0) / 200) * 1.6);
        const Shade behind = mix(Shade{26, 8, 4}, Shade{245, 130, 35}, glow);
        // Cells are 34 pixels wide. The wall is solid from 0.43 to 0.5, so about 2.4 pixels on
        // each side of the boundary.
        const double h = hexDistance(x / 34.0, y / 34.0);
        // The grille's walls, lit a little from above.
        const double wall = smoothstep(0.40, 0.43, h);
        // Sampling two pixels further down shifts the bright band up, so the upper edges of the
        // walls catch the light.
        const double lit = smoothstep(0.43, 0.5, hexDistance(x / 34.0, (y + 2) / 34.0));
        return mix(behind, Shade{46, 46, 52} + Shade{40, 40, 44} * lit, wall);
    });
    vignette(image, 0.5);
    return image;
}

void drawGear(ShadeImage& image, double cx, double cy, double radius, int teeth, Shade ink) {
    // Sixteen steps per tooth, about half at the tip and half at the root; the jump between the
    // two radii becomes the steep flank.
    const int steps = teeth * 16;
    const auto edge = [&](int i) {
        const double a = 2 * Pi * i / steps;
        const double phase = std::fmod(double(i) / steps * teeth + 1, 1.0);
        // Tips stand 12% beyond the radius, 134.4 for a radius of 120, so a gear needs that much
        // room.
        const double r = radius + (phase < 0.5 ? radius * 0.12 : 0);
        return std::array<double, 2>{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    for (int i = 0; i < steps; ++i) {
        const auto a = edge(i);
        // On the last step `edge(steps)` is a full turn with phase 0 again, which closes the
        // outline.
        const auto b = edge(i + 1);
        blendSegment(image, a[0], a[1], b[0], b[1], 0.9, ink, 0.9);
    }
    blendRing(image, cx, cy, radius * 0.55, 0.9, ink, 0.8);
    blendRing(image, cx, cy, radius * 0.18, 0.9, ink, 0.9);
    // Four spokes on the diagonals, running from the inner ring to the outer one.
    for (int k = 0; k < 4; ++k) {
        const double a = Pi / 4 + k * Pi / 2;
        blendSegment(image, cx + radius * 0.18 * std::cos(a), cy + radius * 0.18 * std::sin(a),
                     cx + radius * 0.55 * std::cos(a), cy + radius * 0.55 * std::sin(a), 0.8, ink,
                     0.7);
    }
}

ShadeImage blueprint() {
    ShadeImage image(Width, Height);
    const ValueNoise paper(303);
    forEachPixel(image, [&](int x, int y, Shade) {
        return Shade{20, 62, 132} * (0.9 + 0.2 * paper.fractal(x * 0.01, y * 0.01, 4));
    });
    const Shade ink{210, 228, 255};
    // Every fifth line, at multiples of 100, is drawn stronger than the rest.
    for (int x = 0; x <= Width; x += 20)
        blendRect(image, x, 0, x + 0.6, Height, ink, x % 100 == 0 ? 0.28 : 0.1);
    for (int y = 0; y <= Height; y += 20)
        blendRect(image, 0, y, Width, y + 0.6, ink, y % 100 == 0 ? 0.28 : 0.1);
    // The first two centres are about 217 apart, less than their tip radii of 134.4 and 87.4
    // together, so their teeth reach into each other. The third gear stands clear.
    drawGear(image, 250, 200, 120, 18, ink);
    drawGear(image, 455, 130, 78, 12, ink);
    drawGear(image, 600, 300, 95, 14, ink);
    // A dimension line under the big wheel.
    blendSegment(image, 130, 352, 370, 352, 0.7, ink, 0.8);
    // The end ticks sit at 250 - 120 and 250 + 120, the wheel's width without its teeth.
    for (const double x : {130.0, 370.0})
        blendSegment(image, x, 344, x, 360, 0.7, ink, 0.8);
    vignette(image, 0.4);
    return image;
}

ShadeImage factoryDusk() {
    ShadeImage image(Width, Height);
    forEachPixel(image, [](int, int y, Shade) {
        // Two gradients meet at t 0.6, y 186, in the same colour, so no seam shows. Below y 310
        // the clamp holds the last colour.
        const double t = y / 310.0;
        return t < 0.6
                   ? mix(Shade{34, 26, 84}, Shade{190, 80, 90}, t / 0.6)
                   : mix(Shade{190, 80, 90}, Shade{250, 176, 96}, std::min(1.0, (t - 0.6) / 0.4));
    });
    // The wide faint glow goes under the sun, and both come before the halls so that roofs can cut
    // into them.
    blendDisc(image, 560, 292, 90, Shade{255, 200, 120}, 0.25, 80);
    blendDisc(image, 560, 292, 34, Shade{255, 226, 160}, 1, 3);
    const Shade dark{28, 18, 38};
    std::mt19937 random(505);
    std::uniform_real_distribution<double> unit(0, 1);
    // Halls with saw-tooth roofs, chimneys with smoke drifting to the right.
    for (double x = -20; x < Width; x += 90 + unit(random) * 80) {
        const double w = 70 + unit(random) * 90;
        const double top = 300 + unit(random) * 30;
        blendRect(image, x, top, x + w, Height, dark);
        // Each tooth is built from 20 one-pixel columns that climb to 11.4 above the roof and then
        // drop sheer. A tooth starts only where more than 10 pixels of roof remain.
        for (double t = x; t < x + w - 10; t += 20)
            for (int i = 0; i < 20; ++i)
                blendRect(image, t + i, top - 12 * (i / 20.0), t + i + 1, top, dark);
        if (unit(random) < 0.7) {
            // The chimney stands in the middle 40% of the hall. Its seven puffs each move 14 right
            // and 9 up while the radius grows from 9 to 33.
            const double cx = x + w * (0.3 + 0.4 * unit(random));
            const double ctop = top - 60 - unit(random) * 70;
            blendRect(image, cx - 6, ctop, cx + 6, top, dark);
            for (int puff = 0; puff < 7; ++puff)
                blendDisc(image, cx + puff * 14 + 4, ctop - 10 - puff * 9, 9 + puff * 4,
                          Shade{120, 100, 120}, 0.18, 12);
        }
    }
    // Drawn last to cover the feet of all the halls with one strip of ground.
    blendRect(image, 0, 370, Width, Height, Shade{20, 12, 26});
    return image;
}

ShadeImage corrugatedRust() {
    ShadeImage image(Width, Height);
    const ValueNoise rust(606), runs(607);
    forEachPixel(image, [&](int x, int y, Shade) {
        // Brightness swings between 0.44 and 1 every 26 pixels, which makes the flat sheet look
        // ribbed.
        const double rib = 0.72 + 0.28 * std::sin(x * 2 * Pi / 26);
        const double corrosion = smoothstep(0.35, 0.7, rust.fractal(x * 0.008, y * 0.01, 5));
        // Slow change down and fast change across turn this noise into vertical runs.
        const double streak = runs.fractal(x * 0.06, y * 0.004, 3);
        const Shade metal = mix(Shade{112, 116, 122}, Shade{140, 64, 30}, corrosion);
        return metal * (rib * (0.75 + 0.35 * streak));
    });
    // A spacing of 52 is two ribs, so every bolt sits at the same point of its rib.
    for (int x = 13; x < Width; x += 52)
        for (const int y : {24, 376}) {
            blendDisc(image, x, y, 5, Shade{50, 40, 36});
            blendDisc(image, x - 1.5, y - 1.5, 2, Shade{170, 150, 140}, 0.6, 2);
        }
    vignette(image, 0.5);
    return image;
}

ShadeImage circuitBoard() {
    ShadeImage image(Width, Height);
    const ValueNoise board(707);
    forEachPixel(image, [&](int x, int y, Shade) {
        return Shade{16, 84, 44} * (0.85 + 0.3 * board.fractal(x * 0.02, y * 0.02, 3));
    });
    std::mt19937 random(708);
    const Shade copper{196, 156, 70};
    // Neighbouring entries are 45 degrees apart, so a step of one in the index is the smallest
    // turn.
    const std::array<std::array<int, 2>, 8> directions{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    for (int trace = 0; trace < 46; ++trace) {
        double x = random() % Width, y = random() % Height;
        // Even headings only, so a trace sets out along an axis.
        int heading = static_cast<int>(random() % 4) * 2;
        blendDisc(image, x, y, 5.5, copper);
        for (int step = 0; step < 5; ++step) {
            const double length = 30 + random() % 90;
            const double nx = x + directions[heading][0] * length;
            const double ny = y + directions[heading][1] * length;
            blendSegment(image, x, y, nx, ny, 2.2, copper, 0.9);
            x = nx;
            y = ny;
            // Adding 7 modulo 8 turns back by one without going negative: heading 0 becomes 7, up
            // to the right.
            heading = (heading + (random() % 2 ? 1 : 7)) % 8;
        }
        blendDisc(image, x, y, 5.5, copper);
        blendDisc(image, x, y, 2.2, Shade{20, 30, 24});
    }
    // Chips come after the traces and hide whatever runs beneath them.
    for (const auto& chip :
         {std::array<double, 4>{120, 150, 230, 230}, std::array<double, 4>{520, 60, 600, 120},
          std::array<double, 4>{630, 250, 740, 340}}) {
        // Legs stand every 12 pixels along top and bottom; the chip from 120 to 230 gets nine a
        // side, at 128 to 224, the last still within its body.
        for (double px = chip[0] + 8; px < chip[2] - 4; px += 12) {
            blendRect(image, px, chip[1] - 7, px + 5, chip[1], Shade{200, 200, 205});
            blendRect(image, px, chip[3], px + 5, chip[3] + 7, Shade{200, 200, 205});
        }
        blendRect(image, chip[0], chip[1], chip[2], chip[3], Shade{24, 24, 28});
        blendDisc(image, chip[0] + 9, chip[1] + 9, 3, Shade{60, 60, 66});
    }
    vignette(image, 0.5);
    return image;
}

ShadeImage carbonWeave() {
    ShadeImage image(Width, Height);
    const ValueNoise fibre(808);
    constexpr double Cell = 18;
    forEachPixel(image, [&](int x, int y, Shade) {
        const int i = static_cast<int>(std::floor(x / Cell));
        const int j = static_cast<int>(std::floor(y / Cell));
        // Tows run alternately across and down; each is rounded, so lit along its middle.
        const bool across = ((i + j) % 2) == 0;
        // Position across the tow: its fraction runs from 0 to 1, so the sine below is dark at
        // both edges and brightest in the middle.
        const double u = (across ? y : x) / Cell;
        const double tow = std::sin((u - std::floor(u)) * Pi);
        // The phase shift for tows running across makes the two directions catch the light in
        // different places.
        const double sheen = 0.5 + 0.5 * std::sin((x * 0.6 + y) * 0.006 + (across ? 0.9 : 0));
        // The noise is stretched 40 times along the tow, so the grain looks like threads.
        const double grain = fibre.at(across ? x * 0.05 : x * 2.0, across ? y * 2.0 : y * 0.05);
        return mix(Shade{22, 24, 28}, Shade{96, 102, 114}, tow * (0.35 + 0.6 * sheen)) *
               (0.9 + 0.2 * grain);
    });
    vignette(image, 0.7);
    return image;
}

ShadeImage aurora() {
    ShadeImage image(Width, Height);
    const ValueNoise rays(909), drift(910);
    forEachPixel(image, [&](int x, int y, Shade) {
        Shade sky = mix(Shade{4, 8, 26}, Shade{10, 34, 54}, y / double(Height));
        for (int band = 0; band < 2; ++band) {
            // The curtain's wavy lower edge; `above` counts upwards from it, since y grows
            // downwards.
            const double base = 190 + band * 50 + 55 * std::sin(x * 0.007 + band * 2.1) +
                                30 * (drift.fractal(x * 0.004, band * 3.0, 3) - 0.5);
            const double above = base - y;
            if (above < -6)
                continue;
            // Both branches give 1 at the edge, so they join without a step: a quick fade over 6
            // pixels below, a slow one above, down to about 0.37 at 70 pixels.
            const double curtain = above < 0 ? smoothstep(-6, 0, above) : std::exp(-above / 70);
            const double ray = 0.4 + 0.6 * rays.fractal(x * 0.04 + band * 9, band, 2);
            const Shade colour =
                mix(Shade{70, 255, 150}, Shade{170, 80, 230}, smoothstep(10, 150, above));
            // Light is added, not mixed, so the sky stays visible and overlapping bands brighten
            // each other.
            sky = sky + colour * (curtain * ray * (band == 0 ? 0.8 : 0.5));
        }
        return sky;
    });
    std::mt19937 random(911);
    for (int i = 0; i < 220; ++i)
        blendDisc(image, random() % Width, random() % 260, 0.4 + (random() % 10) / 12.0,
                  Shade{230, 235, 255}, 0.5 + (random() % 50) / 100.0, 1);
    forEachPixel(image, [](int x, int y, Shade s) {
        // The ridge line stays between y 302 and 398, so some ground shows in every column.
        const double ridge = 350 - 30 * std::sin(x * 0.011) - 18 * std::sin(x * 0.031 + 1);
        return y > ridge ? Shade{6, 10, 18} : s;
    });
    return image;
}

void drawPipe(ShadeImage& image, bool horizontal, double centre, double radius, Shade colour) {
    forEachPixel(image, [&](int x, int y, Shade s) {
        // Runs from -1 to 1 across the pipe, negative on the upper or left side, where `light` is
        // stronger; `glint` peaks at -0.45 and is gone by -0.7 and -0.2.
        const double d = ((horizontal ? y : x) + 0.5 - centre) / radius;
        if (std::abs(d) > 1)
            return s;
        const double n = std::sqrt(1 - d * d);
        const double light = 0.25 + 0.75 * n * (0.8 - 0.35 * d);
        const double glint = std::pow(std::max(0.0, 1 - std::abs(d + 0.45) * 4), 2);
        return colour * light + Shade{255, 255, 255} * (glint * 0.45);
    });
    // Flanges every so often along the pipe.
    for (double along = 90; along < (horizontal ? Width : Height); along += 230) {
        // Flanges stick out 5 pixels beyond the pipe on both sides and are flat and darker than
        // it.
        if (horizontal)
            blendRect(image, along, centre - radius - 5, along + 12, centre + radius + 5,
                      colour * 0.6);
        else
            blendRect(image, centre - radius - 5, along, centre + radius + 5, along + 12,
                      colour * 0.6);
    }
}

ShadeImage pipeWall() {
    ShadeImage image(Width, Height);
    const ValueNoise concrete(1010), stains(1011);
    forEachPixel(image, [&](int x, int y, Shade) {
        const double grain = concrete.fractal(x * 0.05, y * 0.05, 4);
        const double stain = smoothstep(0.5, 0.8, stains.fractal(x * 0.006, y * 0.01, 4));
        return Shade{118, 116, 110} * (0.7 + 0.4 * grain) * (1 - 0.3 * stain);
    });
    // The upright pipe is drawn first so that the three level ones pass in front of it.
    drawPipe(image, false, 720, 22, Shade{60, 110, 150});
    drawPipe(image, true, 30, 16, Shade{170, 150, 60});
    drawPipe(image, true, 150, 14, Shade{130, 130, 138});
    drawPipe(image, true, 300, 26, Shade{160, 60, 40});
    // A valve wheel on the red pipe.
    blendRing(image, 420, 300, 30, 4, Shade{200, 40, 30});
    // Each segment is a full diameter, so three of them, 60 degrees apart, make six spokes; the
    // hub then covers their crossing.
    for (int k = 0; k < 3; ++k) {
        const double a = k * Pi / 3;
        blendSegment(image, 420 - 30 * std::cos(a), 300 - 30 * std::sin(a), 420 + 30 * std::cos(a),
                     300 + 30 * std::sin(a), 2.5, Shade{180, 36, 28});
    }
    blendDisc(image, 420, 300, 7, Shade{90, 90, 96});
    vignette(image, 0.6);
    return image;
}

}  // namespace

// Levels 1 to 9 have their own picture; 10 and any other number, zero and negatives included, get
// the pipe wall.
ui::Bitmap buildSampleBackground(int level) {
    switch (level) {
        case 1:
            return brushedSteel().toBitmap();
        case 2:
            return bokehLights().toBitmap();
        case 3:
            return honeycombGrille().toBitmap();
        case 4:
            return blueprint().toBitmap();
        case 5:
            return factoryDusk().toBitmap();
        case 6:
            return corrugatedRust().toBitmap();
        case 7:
            return circuitBoard().toBitmap();
        case 8:
            return carbonWeave().toBitmap();
        case 9:
            return aurora().toBitmap();
        default:
            return pipeWall().toBitmap();
    }
}

}  // namespace pellora::backgrounds
