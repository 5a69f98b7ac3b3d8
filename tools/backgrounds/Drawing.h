#pragma once

#include "assets/ShadeImage.h"

namespace pellora::backgrounds {

using assets::Shade;
using assets::ShadeImage;

// Shapes blended over a picture with smooth edges: `alpha` is the opacity inside the shape,
// `soft` the width over which its edge fades out.

void blendDisc(ShadeImage& image, double cx, double cy, double radius, Shade colour,
               double alpha = 1, double soft = 1);

void blendRing(ShadeImage& image, double cx, double cy, double radius, double halfWidth,
               Shade colour, double alpha = 1);

void blendSegment(ShadeImage& image, double x0, double y0, double x1, double y1, double halfWidth,
                  Shade colour, double alpha = 1, double soft = 1);

void blendRect(ShadeImage& image, double left, double top, double right, double bottom,
               Shade colour, double alpha = 1);

// Applies `shade(x, y, current)` to every pixel.
template <typename F>
void forEachPixel(ShadeImage& image, F shade) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = shade(x, y, image.at(x, y));
}

}  // namespace pellora::backgrounds
