#pragma once

#include "model/Board.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

// Where things stand on the board panel, relative to its outer top-left corner, at 96 dpi (at
// another density each is scaled as the layout is). Tape buttons are 44 wide, so neighbouring
// places on a rod touch.
inline constexpr int TapeButtonWidth = 44;
inline constexpr int TapeButtonHeight = 104;
// The two rows hang each tape across its rod: the upper rod pictures span rows 53 … 103, the
// lower ones 191 … 241, both the middle of a 104-high tape.
inline constexpr int UpperRowTop = 26;
inline constexpr int LowerRowTop = 164;
// The lift column stands just left of the clicks panel (left edge 712).
inline constexpr int LiftLeft = 668;

// The top-left corner of a tape's button at `place`. Rod positions count from 1: on the top
// and bottom rods from the left end, on the side rod from the right end.
constexpr Point tapeButtonTopLeft(model::Place place) {
    const int p = place.position;
    switch (place.kind) {
        case model::PlaceKind::TopRod:
            // The first place (92) starts just right of the level panel, which ends at 91.
            return {TapeButtonWidth * p + 48, UpperRowTop};
        case model::PlaceKind::BottomRod:
            // The first place (4) is where the first tape hangs before any deal.
            return {TapeButtonWidth * p - 40, LowerRowTop};
        case model::PlaceKind::SideRod:
            // The first place ends at 801, against the panel's one-pixel bevel on the right.
            return {801 - TapeButtonWidth * p, LowerRowTop};
        case model::PlaceKind::UpperSlot:
            return {LiftLeft, UpperRowTop};
        case model::PlaceKind::LowerSlot:
            return {LiftLeft, LowerRowTop};
    }
    return {};
}

// Before the first deal all fourteen tapes hang in order along the lower rod.
constexpr Point laidOutTapeTopLeft(model::TapeId tape) {
    return {4 + TapeButtonWidth * (tape - 1), LowerRowTop};
}

// The left edges of the two pictures whose widths change with the game.
inline constexpr int UpperRodLeft = 91;
inline constexpr int TargetStripLeft = 4;

// The upper rod reaches just past the last top-rod place of a game with `tapeCount` tapes.
constexpr int upperRodWidth(int tapeCount) {
    return TapeButtonWidth * tapeCount - 66;
}

// The target strip shows one 44-wide colour cell per tape in play.
constexpr int targetStripWidth(int tapeCount) {
    return TapeButtonWidth * tapeCount;
}

}  // namespace pellora::ui
