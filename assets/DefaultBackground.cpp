#include "assets/DefaultBackground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "assets/Noise.h"
#include "assets/ShadeImage.h"

namespace pellora::assets {
namespace {

// The scene is ray traced: a camera above a bed of parallel steel rollers whose axes run
// across the picture, looking down and away, so the rollers recede upwards and shrink.
struct Vec3 {
    double x = 0;
    double y = 0;  // up
    double z = 0;  // away from the camera
};
Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 normalized(Vec3 v) {
    return v * (1 / std::sqrt(dot(v, v)));
}

constexpr double RollerRadius = 1;
constexpr double RollerSpacing = 2.12;
constexpr double FirstRollerZ = 4.4;
constexpr int RollerCount = 40;
constexpr double CameraHeight = 6;
constexpr double CameraPitch = 29 * std::numbers::pi / 180;  // downwards
constexpr double FocalLength = 640;                          // pixels at the final size

constexpr int Fine = 2;

constexpr Shade LightCyan{70, 255, 225};
constexpr Shade AmbientTeal{8, 62, 74};
constexpr Shade SteelTint{0.86, 0.96, 1.0};
constexpr Shade FogTeal{6, 48, 58};
constexpr Shade FloorDark{2, 16, 20};

// Target means of the finished picture: the whole, and the film band at the bottom.
constexpr Shade OverallMean{22, 93, 107};
constexpr Shade FilmMean{10, 92, 170};

const ValueNoise Fixtures(11);
const ValueNoise Brushing(23);
const ValueNoise Waviness(37);
const ValueNoise Wrinkles(41);
const ValueNoise Grain(53);

struct Hit {
    Vec3 point;
    Vec3 normal;
    int roller;
    double distance;
};

// The first roller that the ray from the camera meets, if any; rollers are infinite along x,
// so the test is a circle test in the y-z plane.
std::optional<Hit> traceRollers(Vec3 origin, Vec3 dir) {
    std::optional<Hit> best;
    for (int i = 0; i < RollerCount; ++i) {
        const double cz = FirstRollerZ + i * RollerSpacing;
        const double oy = origin.y - RollerRadius;
        const double oz = origin.z - cz;
        const double a = dir.y * dir.y + dir.z * dir.z;
        const double b = 2 * (oy * dir.y + oz * dir.z);
        const double c = oy * oy + oz * oz - RollerRadius * RollerRadius;
        const double disc = b * b - 4 * a * c;
        if (disc < 0)
            continue;
        const double t = (-b - std::sqrt(disc)) / (2 * a);
        if (t <= 0 || (best && t >= best->distance))
            continue;
        const Vec3 p = origin + dir * t;
        best = Hit{p, {0, (p.y - RollerRadius) / RollerRadius, (p.z - cz) / RollerRadius}, i, t};
    }
    return best;
}

double gaussian(double x, double centre, double width) {
    const double d = (x - centre) / width;
    return std::exp(-d * d);
}

struct Lamp {
    double across;     // the x component of the direction towards it
    double elevation;  // degrees above the horizon
    double width;      // of its glow, in x
    double height;     // of its glow, in degrees
    double power;
};

// Soft banks of light at both sides, stronger on the left, and a few lamps overhead. On
// rollers lying across the view each lamp shows as a column of highlights, one per roller.
constexpr std::array<Lamp, 7> Lamps{{
    {-0.50, 30, 0.20, 24, 2.0},
    {0.48, 34, 0.17, 20, 1.6},
    {-0.30, 58, 0.05, 6, 1.6},
    {0.12, 70, 0.07, 5, 1.3},
    {0.30, 46, 0.04, 5, 1.2},
    {-0.08, 40, 0.03, 3, 0.9},
    {0.0, 100, 0.5, 12, 0.8},
}};

// What a mirror sees in direction r: a long strip light overhead running along the rollers,
// the lamps, a dim teal hall, and the dark floor and rollers below the horizon.
Shade environment(Vec3 r) {
    // Measured across the rollers, so that a light running along them stays a straight line.
    const double elevation = std::atan2(r.y, r.z) * 180 / std::numbers::pi;
    if (elevation < 0)
        return mix(AmbientTeal * 0.35, FloorDark, std::min(1.0, -elevation / 20));
    const double fixtures = Fixtures.fractal(r.x * 2.5 + 3, elevation * 0.03, 2);
    double light = 1.4 * gaussian(elevation, 57, 2.5) * (0.5 + fixtures) +
                   0.5 * gaussian(elevation, 35, 8) * fixtures;
    for (const Lamp& lamp : Lamps)
        light += lamp.power * gaussian(r.x, lamp.across, lamp.width) *
                 gaussian(elevation, lamp.elevation, lamp.height);
    const double hall =
        0.15 + 1.1 * smoothstep(25, 95, elevation) - 0.6 * smoothstep(110, 170, elevation);
    return AmbientTeal * hall + LightCyan * (light * 0.6);
}

Shade shadeRoller(const Hit& hit, Vec3 dir) {
    // Polishing leaves faint waves along each roller and fine streaks around it.
    const double around = std::atan2(hit.normal.z, hit.normal.y);
    const double wave =
        (Waviness.fractal(hit.point.x * 0.2 + hit.roller * 7.1, around * 0.8, 2) - 0.5) * 0.05;
    const double streak = (Brushing.at(hit.point.x * 0.8, around * 60 + hit.roller * 13) - 0.5);
    const double tilted = around + wave;
    const Vec3 n{0, std::cos(tilted), std::sin(tilted)};
    const Vec3 r = dir + n * (-2 * dot(dir, n));
    Shade reflected = environment(normalized(r)) * SteelTint;
    // Grazing angles reflect more, as on any polished metal.
    const double fresnel = 0.75 + 0.25 * std::pow(1 - std::abs(dot(dir, n)), 3);
    reflected = reflected * (fresnel * (1 + 0.12 * streak));
    // The deep sides of each roller, where it turns towards its neighbours, stay dark.
    const double occlusion =
        smoothstep(-0.98, -0.55, hit.normal.z) * smoothstep(-1, -0.2, hit.normal.y) +
        (1 - smoothstep(-1, -0.2, hit.normal.y)) * 0.15;
    return reflected * std::clamp(occlusion, 0.12, 1.0);
}

Vec3 rayThrough(double px, double py) {
    const double cx = (px - BackgroundWidth / 2.0) / FocalLength;
    const double cy = (BackgroundHeight / 2.0 - py) / FocalLength;
    // Camera looking along +z, pitched down.
    const double cp = std::cos(CameraPitch);
    const double sp = std::sin(CameraPitch);
    return normalized({cx, cy * cp - sp, cy * sp + cp});
}

Shade renderScene(double px, double py) {
    const Vec3 origin{0, CameraHeight, 0};
    const Vec3 dir = rayThrough(px, py);
    const std::optional<Hit> hit = traceRollers(origin, dir);
    if (!hit)
        return FloorDark;
    const Shade surface = shadeRoller(*hit, dir);
    const double haze = 1 - std::exp(-std::max(0.0, hit->distance - 12) / 26);
    return mix(surface, FogTeal, haze);
}

// The film lies over the nearest roller with a slightly wavy leading edge; it tints what it
// covers deep blue, catches its own soft sheen along wrinkles and shows a bright cut edge.
double filmEdge(double px) {
    return BackgroundFilmTop - 1.5 + 3 * std::sin(px * 0.011 + 0.7) +
           2 * (Waviness.at(px * 0.02, 5.5) - 0.5);
}

Shade coverWithFilm(Shade under, double px, double py) {
    const double edge = filmEdge(px);
    if (py < edge - 1)
        return under;
    const double depth = py - edge;
    const double wrinkle = Wrinkles.fractal(px * 0.006, py * 0.02, 3);
    const double sheen =
        std::pow(std::max(0.0, std::sin(px * 0.009 - py * 0.045 + wrinkle * 2.5)), 24);
    Shade film = under * Shade{0.25, 0.55, 0.95} + Shade{4, 46, 118};
    film = film + Shade{40, 110, 160} * (sheen * 0.5);
    film = film * (0.9 + 0.2 * wrinkle);
    const double cutEdge = gaussian(depth, 0.5, 1.2);
    film = mix(film, Shade{110, 210, 250}, cutEdge * 0.55);
    return mix(under, film, smoothstep(-1, 0.5, depth));
}

// Mean shade over rows [top, bottom).
Shade meanOf(const ShadeImage& image, int top, int bottom) {
    Shade sum{};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Shade& s = image.at(x, y);
            sum = sum + Shade{std::clamp(s.r, 0.0, 255.0), std::clamp(s.g, 0.0, 255.0),
                              std::clamp(s.b, 0.0, 255.0)};
        }
    return sum * (1.0 / (double(bottom - top) * image.width()));
}

void scaleRows(ShadeImage& image, int top, int bottom, Shade gain) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = image.at(x, y) * gain;
}

Shade ratio(Shade want, Shade have) {
    return {want.r / std::max(have.r, 0.5), want.g / std::max(have.g, 0.5),
            want.b / std::max(have.b, 0.5)};
}

// The render's exposure is trimmed so that the picture has the intended overall colour and
// band colour; a few rounds absorb what clamping takes away.
void calibrate(ShadeImage& image) {
    const int filmTop = BackgroundFilmTop;
    const double filmShare = double(image.height() - filmTop) / image.height();
    const Shade upperMean = (OverallMean - FilmMean * filmShare) * (1 / (1 - filmShare));
    for (int round = 0; round < 6; ++round) {
        scaleRows(image, 0, filmTop, ratio(upperMean, meanOf(image, 0, filmTop)));
        scaleRows(image, filmTop, image.height(),
                  ratio(FilmMean, meanOf(image, filmTop, image.height())));
    }
}

}  // namespace

ui::Bitmap buildDefaultBackground() {
    ShadeImage fine(BackgroundWidth * Fine, BackgroundHeight * Fine);
    for (int y = 0; y < fine.height(); ++y) {
        const double py = (y + 0.5) / Fine;
        for (int x = 0; x < fine.width(); ++x) {
            const double px = (x + 0.5) / Fine;
            fine.at(x, y) = coverWithFilm(renderScene(px, py), px, py);
        }
    }
    ShadeImage picture = fine.downsampled(Fine);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double grain = (Grain.lattice(x, y) - 0.5) * 5;
            const double dx = (x - BackgroundWidth / 2.0) / BackgroundWidth;
            const double dy = (y - BackgroundHeight / 2.0) / BackgroundHeight;
            const double vignette = 1 - 0.35 * (dx * dx + dy * dy);
            picture.at(x, y) = picture.at(x, y) * vignette + Shade{grain, grain, grain};
        }
    calibrate(picture);
    return picture.toBitmap();
}

}  // namespace pellora::assets
