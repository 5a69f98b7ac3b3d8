/*
 * Pins down where the board's tape buttons and rods lie, in pixels. The first test fixes the
 * corner of sample places, the second ties the layout before a deal to the bottom rod's places,
 * and the third ties the rod and strip widths to the tape count.
 */
#include <gtest/gtest.h>

#include <array>

#include "ui/board/BoardPositions.h"

namespace pellora::ui {
namespace {

using model::Place;
using model::PlaceKind;

struct PlaceCase {
    Place place;
    Point topLeft;
};

// Places on a rod are 44 pixels apart: top-rod position 12 is at 92 + 11 × 44 = 576. The side rod
// counts leftwards from 757, so its position 2 is at 713.
TEST(BoardPositions, EveryPlaceHasItsButtonCorner) {
    const std::array<PlaceCase, 13> cases{{
        {{PlaceKind::TopRod, 1}, {92, 26}},
        {{PlaceKind::TopRod, 2}, {136, 26}},
        {{PlaceKind::TopRod, 3}, {180, 26}},
        {{PlaceKind::TopRod, 12}, {576, 26}},
        {{PlaceKind::BottomRod, 1}, {4, 164}},
        {{PlaceKind::BottomRod, 2}, {48, 164}},
        {{PlaceKind::BottomRod, 3}, {92, 164}},
        {{PlaceKind::BottomRod, 14}, {576, 164}},
        {{PlaceKind::SideRod, 1}, {757, 164}},
        {{PlaceKind::SideRod, 2}, {713, 164}},
        {{PlaceKind::UpperSlot, 0}, {668, 26}},
        {{PlaceKind::LowerSlot, 0}, {668, 164}},
        // The lift's places ignore any position.
        {{PlaceKind::LowerSlot, 3}, {668, 164}},
    }};
    for (const PlaceCase& c : cases)
        EXPECT_EQ(tapeButtonTopLeft(c.place), c.topLeft)
            << static_cast<int>(c.place.kind) << " " << c.place.position;
}

TEST(BoardPositions, BeforeTheFirstDealTheTapesHangInOrderOnTheLowerRod) {
    EXPECT_EQ(laidOutTapeTopLeft(1), (Point{4, 164}));
    EXPECT_EQ(laidOutTapeTopLeft(2), (Point{48, 164}));
    EXPECT_EQ(laidOutTapeTopLeft(14), (Point{576, 164}));
    // That is where the bottom rod's positions are.
    for (model::TapeId k = 1; k <= model::MaxTapes; ++k)
        EXPECT_EQ(laidOutTapeTopLeft(k), tapeButtonTopLeft({PlaceKind::BottomRod, k}));
}

// The strip is 44 pixels for each tape, and the upper rod is 66 shorter, so 5 tapes give 220 and
// 154.
TEST(BoardPositions, RodAndStripWidthsFollowTheTapeCount) {
    struct WidthCase {
        int tapes;
        int upperRod;
        int strip;
    };
    for (const WidthCase c :
         {WidthCase{5, 154, 220}, WidthCase{9, 330, 396}, WidthCase{14, 550, 616}}) {
        EXPECT_EQ(upperRodWidth(c.tapes), c.upperRod) << c.tapes;
        EXPECT_EQ(targetStripWidth(c.tapes), c.strip) << c.tapes;
        // The upper rod, from its left edge at 91, reaches past the last top-rod place.
        const int lastTopRodRight = tapeButtonTopLeft({PlaceKind::TopRod, c.tapes - 2}).x + 44;
        // With 5 tapes the last top-rod place is 3, whose button ends at 180 + 44 = 224; the rod
        // ends at 91 + 154 = 245, which is 21 further.
        EXPECT_EQ(91 + upperRodWidth(c.tapes), lastTopRodRight + 21) << c.tapes;
    }
}

}  // namespace
}  // namespace pellora::ui
