#include "ui/gfx/ScaledBitmap.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace pellora::ui {

namespace {

// One source pixel's share of a new pixel.
struct Share {
    int index;
    std::int64_t weight;
};

// For each of `count` new pixels along one axis, the source pixels under it and their shares.
// In units of 1 ÷ numerator source pixels, new pixel d spans [d × denominator, (d + 1) ×
// denominator) and source pixel i spans [i × numerator, (i + 1) × numerator), so every overlap
// is a whole number. Past the source's end a new pixel has only the shares that lie on it.
std::vector<std::vector<Share>> sharesAlong(int sourceLength, int count, DensityScale scale) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(count));
    const std::int64_t to = scale.numerator;
    for (int d = 0; d < count; ++d) {
        const std::int64_t begin = static_cast<std::int64_t>(d) * scale.denominator;
        const std::int64_t end = begin + scale.denominator;
        for (std::int64_t i = std::min<std::int64_t>(begin / to, sourceLength - 1);
             i < sourceLength && i * to < end; ++i) {
            const std::int64_t overlap = std::min(end, (i + 1) * to) - std::max(begin, i * to);
            if (overlap > 0)
                shares[static_cast<std::size_t>(d)].push_back({static_cast<int>(i), overlap});
        }
        // A new pixel wholly past the source's end repeats its last pixel.
        if (shares[static_cast<std::size_t>(d)].empty())
            shares[static_cast<std::size_t>(d)].push_back({sourceLength - 1, 1});
    }
    return shares;
}

Bitmap resample(const Bitmap& source, DensityScale scale, Size size, std::optional<Color> key) {
    Bitmap made = Bitmap::unfilled(std::max(size.width, 0), std::max(size.height, 0));
    if (made.empty() || source.empty()) {
        made.fill(key.value_or(colors::Black));
        return made;
    }
    const auto across = sharesAlong(source.width(), made.width(), scale);
    const auto down = sharesAlong(source.height(), made.height(), scale);
    for (int y = 0; y < made.height(); ++y) {
        Color* out = made.row(y);
        for (int x = 0; x < made.width(); ++x) {
            std::int64_t r = 0, g = 0, b = 0, opaque = 0, whole = 0;
            for (const Share& row : down[static_cast<std::size_t>(y)]) {
                const Color* in = source.row(row.index);
                for (const Share& column : across[static_cast<std::size_t>(x)]) {
                    const Color c = in[column.index];
                    const std::int64_t w = row.weight * column.weight;
                    whole += w;
                    if (key && c == *key)
                        continue;
                    r += redOf(c) * w;
                    g += greenOf(c) * w;
                    b += blueOf(c) * w;
                    opaque += w;
                }
            }
            if (key && 2 * opaque < whole) {
                out[x] = *key;
                continue;
            }
            const auto mean = [opaque](std::int64_t sum) {
                return static_cast<int>((sum + opaque / 2) / opaque);
            };
            Color c = rgb(mean(r), mean(g), mean(b));
            if (key && c == *key)
                c ^= 1;
            out[x] = c;
        }
    }
    return made;
}

}  // namespace

Bitmap scaled(const Bitmap& source, DensityScale scale, Size size) {
    return resample(source, scale, size, std::nullopt);
}

Bitmap scaled(const Bitmap& source, DensityScale scale) {
    if (scale.isIdentity())
        return source;
    return scaled(source, scale, scale.of(source.size()));
}

Bitmap scaledKeyed(const Bitmap& source, DensityScale scale, Color key) {
    if (scale.isIdentity())
        return source;
    return resample(source, scale, scale.of(source.size()), key);
}

}  // namespace pellora::ui
