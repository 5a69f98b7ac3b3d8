/*
 * Blends anti-aliased discs, rings, segments and rectangles into a picture. Each public function
 * supplies a bounding box and a signed distance to its outline, negative inside, and `blendShape`
 * does the rest: it visits the pixels of the box, turns distance into coverage and mixes the
 * colour in. A new shape needs only those two things.
 */
#include "tools/backgrounds/Drawing.h"

#include <algorithm>
#include <cmath>

namespace pellora::backgrounds {
namespace {

// How much a pixel at `distance` outside a shape's edge is covered.
double coverage(double distance, double soft) {
    // The fade is centred on the outline, half of `soft` lying inside the shape and half outside.
    return 1 - assets::smoothstep(-soft / 2, soft / 2, distance);
}

template <typename Distance>
void blendShape(ShadeImage& image, double left, double top, double right, double bottom,
                Shade colour, double alpha, double soft, Distance distance) {
    // The box grows by `soft` to hold the fade and is cut to the picture. For a shape wholly
    // outside, the first index passes the last and nothing is drawn.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - soft)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top - soft)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(right + soft)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(bottom + soft)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distances are taken at pixel centres, hence the half.
            const double a = alpha * coverage(distance(x + 0.5, y + 0.5), soft);
            if (a > 0)
                image.at(x, y) = assets::mix(image.at(x, y), colour, a);
        }
}

}  // namespace

void blendDisc(ShadeImage& image, double cx, double cy, double radius, Shade colour, double alpha,
               double soft) {
    blendShape(
        image, cx - radius, cy - radius, cx + radius, cy + radius, colour, alpha, soft,
        [&](double x, double y) { return std::hypot(x - cx, y - cy) - radius; });
}

void blendRing(ShadeImage& image, double cx, double cy, double radius, double halfWidth,
               Shade colour, double alpha) {
    const double outer = radius + halfWidth;
    blendShape(image, cx - outer, cy - outer, cx + outer, cy + outer, colour, alpha, 1,
               [&](double x, double y) {
                   // Distance to the middle circle less the half width: radius 30 with half width
                   // 4 fills 26 to 34.
                   return std::abs(std::hypot(x - cx, y - cy) - radius) - halfWidth;
               });
}

void blendSegment(ShadeImage& image, double x0, double y0, double x1, double y1, double halfWidth,
                  Shade colour, double alpha, double soft) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // The floor prevents 0 / 0 when both ends coincide; the segment then becomes a disc.
    const double lengthSquared = std::max(dx * dx + dy * dy, 1e-9);
    blendShape(image, std::min(x0, x1) - halfWidth, std::min(y0, y1) - halfWidth,
               std::max(x0, x1) + halfWidth, std::max(y0, y1) + halfWidth, colour, alpha, soft,
               [&](double x, double y) {
                   // Clamping to the ends gives the segment round caps.
                   const double t =
                       std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.0, 1.0);
                   return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - halfWidth;
               });
}

void blendRect(ShadeImage& image, double left, double top, double right, double bottom,
               Shade colour, double alpha) {
    blendShape(
        image, left, top, right, bottom, colour, alpha, 1,
        [&](double x, double y) {
            // The side least inside, or furthest outside, decides, which keeps corners square.
            return std::max({left - x, x - right, top - y, y - bottom});
        });
}

}  // namespace pellora::backgrounds
