#pragma once

namespace pellora::ui {

// Where a piece of content sits along one direction of the room it is given.
enum class Placement { Start, Centre, End };

// Where content `length` long starts in a room `room` long. Centred content leans toward the
// start by the odd pixel; content longer than the room starts before it (a negative start).
constexpr int placeAlong(Placement placement, int room, int length) {
    switch (placement) {
        case Placement::Start:
            return 0;
        case Placement::End:
            return room - length;
        case Placement::Centre:
            break;
    }
    return (room - length) / 2;
}

}  // namespace pellora::ui
