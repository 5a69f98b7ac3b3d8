#pragma once

#include <algorithm>
#include <cstdint>

namespace pellora::ui {

// A pixel as it lies in every canvas and in the window surface: 0x00RRGGBB.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
           static_cast<Color>(b & 0xFF);
}
constexpr int redOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>(c & 0xFF);
}

// Layout colours are quoted as decimal numbers stored 0x00BBGGRR (low byte red).
constexpr Color fromBgr(std::uint32_t bgr) {
    return rgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
               static_cast<int>((bgr >> 16) & 0xFF));
}

namespace colors {
inline constexpr Color Black = rgb(0, 0, 0);
inline constexpr Color White = rgb(255, 255, 255);
inline constexpr Color Silver = rgb(192, 192, 192);
inline constexpr Color Gray = rgb(128, 128, 128);
inline constexpr Color Blue = rgb(0, 0, 255);
inline constexpr Color Aqua = rgb(0, 255, 255);
inline constexpr Color Green = rgb(0, 128, 0);
inline constexpr Color Lime = rgb(0, 255, 0);
inline constexpr Color Olive = rgb(128, 128, 0);
inline constexpr Color Yellow = rgb(255, 255, 0);
inline constexpr Color Red = rgb(255, 0, 0);
// The desktop's 3D colours; we use the classic grey scheme.
inline constexpr Color BtnFace = rgb(212, 208, 200);
inline constexpr Color BtnHighlight = rgb(255, 255, 255);
inline constexpr Color BtnShadow = rgb(128, 128, 128);
inline constexpr Color BtnDarkShadow = rgb(64, 64, 64);
inline constexpr Color WindowText = rgb(0, 0, 0);
}  // namespace colors

}  // namespace pellora::ui
