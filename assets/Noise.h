#pragma once

#include <cmath>
#include <cstdint>

namespace pellora::assets {

// Smooth pseudo-random noise in [0, 1] over the plane, the same for the same seed on every
// machine, for the grain and texture of generated pictures.
class ValueNoise {
  public:
    explicit constexpr ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // One octave: random values on the integer lattice, eased in between.
    double at(double x, double y) const {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const auto ix = static_cast<std::int64_t>(fx);
        const auto iy = static_cast<std::int64_t>(fy);
        const double tx = ease(x - fx);
        const double ty = ease(y - fy);
        const double top = lerp(lattice(ix, iy), lattice(ix + 1, iy), tx);
        const double bottom = lerp(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx);
        return lerp(top, bottom, ty);
    }

    // Several octaves, each twice as fine and half as strong as the one before.
    double fractal(double x, double y, int octaves) const {
        double sum = 0;
        double weight = 0.5;
        double total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += weight * ValueNoise(seed_ + 7919u * static_cast<std::uint32_t>(i)).at(x, y);
            total += weight;
            x *= 2;
            y *= 2;
            weight *= 0.5;
        }
        return sum / total;
    }

    // A random value in [0, 1] for one lattice point.
    double lattice(std::int64_t x, std::int64_t y) const {
        std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                          static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ seed_;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 27;
        h *= 0x94D049BB133111EBull;
        h ^= h >> 33;
        return static_cast<double>(h >> 11) / static_cast<double>(1ull << 53);
    }

  private:
    static double ease(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }

    std::uint32_t seed_;
};

}  // namespace pellora::assets
