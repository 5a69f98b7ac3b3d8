#pragma once

#include <array>
#include <cstdint>

namespace pellora::model {

// 1 … 14 name a tape; 0 means no tape.
using TapeId = std::int32_t;
inline constexpr TapeId NoTape = 0;
inline constexpr int MaxTapes = 14;
inline constexpr int MinTapes = 5;

// A stack of tapes. items[1 … count] are on the rod, item 1 at the end away from the lift;
// tapes are pushed and popped only at the end next to the lift.
template <int Storage>
struct Rod {
    std::array<TapeId, Storage + 1> items{};  // index 0 unused, so indices match positions
    int count = 0;
    int limit = 0;

    static constexpr int storage() { return Storage; }
    bool full() const { return count >= limit; }
    bool emptyRod() const { return count <= 0; }
    TapeId top() const { return count > 0 ? items[count] : NoTape; }
    TapeId at(int position) const { return items[position]; }
    void push(TapeId tape) { items[++count] = tape; }
    TapeId pop() {
        const TapeId tape = items[count];
        items[count--] = NoTape;
        return tape;
    }
};

using TopRodT = Rod<12>;
using BottomRodT = Rod<14>;
using SideRodT = Rod<2>;

// Where a tape can be: a position on one of the three rods, or one of the two lift places.
enum class PlaceKind { TopRod, BottomRod, SideRod, UpperSlot, LowerSlot };

struct Place {
    PlaceKind kind = PlaceKind::BottomRod;
    int position = 0;  // 1-based position on a rod; 0 for the lift places
    friend constexpr bool operator==(Place, Place) = default;
};

// The one board of the program: the three rods, the lift and the number of tapes in play.
struct Board {
    TopRodT TopRod;
    BottomRodT BottomRod;
    SideRodT SideRod;
    TapeId UpperSlot = NoTape;
    TapeId LowerSlot = NoTape;
    int N = 0;  // TapeCount: tapes 1 … N are in play
};

}  // namespace pellora::model
