#include "assets/ArrowPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/Shading.h"

namespace pellora::assets {
namespace {

enum Side { LeftSide, TopSide, RightSide, BottomSide, SideCount };

struct Tile {
    std::array<int, SideCount> bevelWidth;
    // The outermost bevel colour of each side; the bevel lightens from it to the face.
    std::array<Shade, SideCount> outer;
};

struct Point2 {
    double x;
    double y;
};

struct Triangle {
    Point2 tip;
    Point2 baseA;
    Point2 baseB;
};

constexpr Shade FaceColour{192, 205, 255};
constexpr Shade TriangleEdge{94, 113, 228};
constexpr Shade TriangleCentre{139, 161, 251};
constexpr Shade BaseLine{214, 222, 255};

// The side lit most strongly is the widest; the tile for left and right arrows is the same.
constexpr Tile HorizontalTile{{8, 6, 4, 5},
                              {{{89, 93, 172}, {123, 128, 201}, {98, 104, 130}, {68, 73, 90}}}};
constexpr Tile UpTile{{6, 8, 4, 5},
                      {{{119, 124, 198}, {85, 89, 168}, {74, 79, 97}, {102, 108, 135}}}};
constexpr Tile DownTile{{6, 5, 4, 8},
                        {{{119, 124, 198}, {98, 104, 130}, {74, 79, 97}, {89, 93, 172}}}};

const Tile& tileFor(Arrow arrow) {
    switch (arrow) {
        case Arrow::Up:
            return UpTile;
        case Arrow::Down:
            return DownTile;
        default:
            return HorizontalTile;
    }
}

Triangle triangleFor(Arrow arrow) {
    switch (arrow) {
        case Arrow::Left:
            return {{9, 19}, {27, 7}, {27, 31}};
        case Arrow::Right:
            return {{30, 19}, {12, 7}, {12, 31}};
        case Arrow::Up:
            return {{19, 9}, {8, 27}, {31, 27}};
        case Arrow::Down:
            return {{19, 30}, {7, 12}, {31, 12}};
    }
    return {};
}

// Each bevel pixel belongs to the side it lies deepest in, relative to that side's width,
// which mitres the corners. Ties go to the bottom first, so the bottom-left corner pixel has
// the bottom row's colour.
ui::Color tileColour(const Tile& tile, int x, int y) {
    const int last = ArrowPictureSize - 1;
    const std::array<int, SideCount> distance{x, y, last - x, last - y};
    constexpr std::array<Side, SideCount> TieOrder{BottomSide, RightSide, LeftSide, TopSide};
    Side owner = BottomSide;
    double depth = 2;
    for (const Side side : TieOrder) {
        const double d = double(distance[side]) / tile.bevelWidth[side];
        if (d < depth) {
            depth = d;
            owner = side;
        }
    }
    if (depth >= 1)
        return toColor(FaceColour);
    return toColor(mix(tile.outer[owner], FaceColour, depth));
}

// The line through a and b, with the side of `inside` positive. Its normal, length and sign
// are worked out once: a picture asks for the distance of every pixel to each edge.
class Edge {
  public:
    Edge(Point2 a, Point2 b, Point2 inside)
        : a_(a),
          nx_(b.y - a.y),
          ny_(a.x - b.x),
          length_(std::hypot(nx_, ny_)),
          sign_(((inside.x - a.x) * nx_ + (inside.y - a.y) * ny_) >= 0 ? 1 : -1) {}

    double distanceTo(Point2 p) const {
        const double d = ((p.x - a_.x) * nx_ + (p.y - a_.y) * ny_) / length_;
        return d * sign_;
    }

  private:
    Point2 a_;
    double nx_;
    double ny_;
    double length_;
    double sign_;
};

void drawTriangle(ui::Bitmap& picture, const Triangle& t) {
    const Edge tipToA(t.tip, t.baseA, t.baseB);
    const Edge tipToB(t.tip, t.baseB, t.baseA);
    const Edge base(t.baseA, t.baseB, t.tip);
    const Point2 centroid{(t.tip.x + t.baseA.x + t.baseB.x) / 3,
                          (t.tip.y + t.baseA.y + t.baseB.y) / 3};
    const double inradius = std::min(
        {tipToA.distanceTo(centroid), tipToB.distanceTo(centroid), base.distanceTo(centroid)});
    constexpr double OnEdge = 1e-9;  // a pixel whose centre lies on an edge belongs to it
    for (int y = 0; y < ArrowPictureSize; ++y) {
        for (int x = 0; x < ArrowPictureSize; ++x) {
            const Point2 p{double(x), double(y)};
            const double toBase = base.distanceTo(p);
            const double inside = std::min({tipToA.distanceTo(p), tipToB.distanceTo(p), toBase});
            if (inside < -OnEdge)
                continue;
            if (toBase < 1 - OnEdge) {
                picture.set(x, y, toColor(BaseLine));
                continue;
            }
            const double t01 = std::clamp(inside / inradius, 0.0, 1.0);
            picture.set(x, y, toColor(mix(TriangleEdge, TriangleCentre, std::sqrt(t01))));
        }
    }
}

}  // namespace

ui::Bitmap buildArrowPicture(Arrow arrow) {
    ui::Bitmap picture(ArrowPictureSize, ArrowPictureSize);
    const Tile& tile = tileFor(arrow);
    for (int y = 0; y < ArrowPictureSize; ++y)
        for (int x = 0; x < ArrowPictureSize; ++x)
            picture.set(x, y, tileColour(tile, x, y));
    drawTriangle(picture, triangleFor(arrow));
    return picture;
}

}  // namespace pellora::assets
