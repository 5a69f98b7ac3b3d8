#pragma once

#include <array>

namespace pellora::assets {

// The grey level of each row of the rod, top to bottom: a dark top edge, a white highlight
// just above the middle and a darker bottom edge. The rod picture and the rod seen through
// every tape's core share it, so that a tape looks threaded on its rod.
inline constexpr std::array<int, 50> RodGreyByRow{
    77,  79,  86,  95,  105, 111, 122, 128, 140, 145, 157, 162, 173, 177, 187, 191, 201,
    207, 216, 221, 230, 236, 243, 251, 255, 255, 255, 255, 255, 250, 242, 231, 225, 214,
    209, 197, 192, 180, 175, 162, 155, 141, 134, 120, 113, 100, 92,  81,  69,  62};

inline constexpr int RodPictureWidth = 640;
inline constexpr int RodPictureHeight = static_cast<int>(RodGreyByRow.size());

}  // namespace pellora::assets
