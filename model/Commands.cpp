/*
 * Turns a command into at most one tape's move, in two stages. Planning looks up the move from the
 * lift places and the rods' counts and limits, and decides whether a click is charged, all without
 * touching the board. Applying then removes the tape from its source and puts it at its
 * destination, trusting the plan's checks, so the board must not change between the two.
 */
#include "model/Commands.h"

namespace pellora::model {

namespace {

constexpr Place UpperSlotPlace{PlaceKind::UpperSlot, 0};
constexpr Place LowerSlotPlace{PlaceKind::LowerSlot, 0};

template <int Storage>
Move popFrom(const Rod<Storage>& rod, PlaceKind kind, Place to) {
    // The top tape's position equals the count before the pop: from a rod of 3 tapes, the move
    // starts at position 3.
    return {rod.top(), {kind, rod.count}, to};
}

template <int Storage>
Move pushOnto(const Rod<Storage>& rod, PlaceKind kind, TapeId tape, Place from) {
    // The position is the one push will fill, since it raises the count first: a rod holding 2
    // tapes receives the next at 3.
    return {tape, from, {kind, rod.count + 1}};
}

// A case whose conditions fail breaks out to the empty result at the end, so a blocked command is
// an ordinary outcome and not an error.
std::optional<Move> findMove(const Board& b, Command command) {
    switch (command) {
        case Command::UpperRowLeft:
            if (b.UpperSlot != NoTape && !b.TopRod.full())
                return pushOnto(b.TopRod, PlaceKind::TopRod, b.UpperSlot, UpperSlotPlace);
            break;
        case Command::UpperRowRight:
            if (b.UpperSlot == NoTape && !b.TopRod.emptyRod())
                return popFrom(b.TopRod, PlaceKind::TopRod, UpperSlotPlace);
            break;
        case Command::LowerRowLeft:
            // An empty lift place takes from SideRod; a full one gives to BottomRod.
            if (b.LowerSlot == NoTape && !b.SideRod.emptyRod())
                return popFrom(b.SideRod, PlaceKind::SideRod, LowerSlotPlace);
            // The two tests on LowerSlot exclude each other, so one press never carries a tape
            // from SideRod through the lift to BottomRod.
            if (b.LowerSlot != NoTape && !b.BottomRod.full())
                return pushOnto(b.BottomRod, PlaceKind::BottomRod, b.LowerSlot, LowerSlotPlace);
            break;
        case Command::LowerRowRight:
            // The mirror image: a full lift place gives to SideRod, an empty one takes from
            // BottomRod.
            if (b.LowerSlot != NoTape && !b.SideRod.full())
                return pushOnto(b.SideRod, PlaceKind::SideRod, b.LowerSlot, LowerSlotPlace);
            if (b.LowerSlot == NoTape && !b.BottomRod.emptyRod())
                return popFrom(b.BottomRod, PlaceKind::BottomRod, LowerSlotPlace);
            break;
        case Command::LiftUp:
            if (b.UpperSlot == NoTape && b.LowerSlot != NoTape)
                return Move{b.LowerSlot, LowerSlotPlace, UpperSlotPlace};
            break;
        case Command::LiftDown:
            if (b.LowerSlot == NoTape && b.UpperSlot != NoTape)
                return Move{b.UpperSlot, UpperSlotPlace, LowerSlotPlace};
            break;
    }
    return std::nullopt;
}

bool isLiftCommand(Command command) {
    return command == Command::LiftUp || command == Command::LiftDown;
}

// Position is not needed, as a rod gives up only its top tape. pop does not check for an empty
// rod; findMove's emptyRod tests keep the count from going below 0.
void take(Board& b, PlaceKind kind) {
    switch (kind) {
        case PlaceKind::TopRod:
            b.TopRod.pop();
            break;
        case PlaceKind::BottomRod:
            b.BottomRod.pop();
            break;
        case PlaceKind::SideRod:
            b.SideRod.pop();
            break;
        case PlaceKind::UpperSlot:
            b.UpperSlot = NoTape;
            break;
        case PlaceKind::LowerSlot:
            b.LowerSlot = NoTape;
            break;
    }
}

void put(Board& b, PlaceKind kind, TapeId tape) {
    switch (kind) {
        case PlaceKind::TopRod:
            b.TopRod.push(tape);
            break;
        case PlaceKind::BottomRod:
            b.BottomRod.push(tape);
            break;
        case PlaceKind::SideRod:
            b.SideRod.push(tape);
            break;
        case PlaceKind::UpperSlot:
            b.UpperSlot = tape;
            break;
        case PlaceKind::LowerSlot:
            b.LowerSlot = tape;
            break;
    }
}

}  // namespace

CommandEffect planCommand(const Board& board, Command command) {
    CommandEffect effect;
    effect.move = findMove(board, command);
    // A side arrow against a full rod is still charged, while a lift arrow with both places full
    // is not.
    effect.chargesClick = !isLiftCommand(command) || effect.move.has_value();
    return effect;
}

void applyMove(Board& board, const Move& move) {
    // The move carries the tape's number itself, so emptying the source first loses nothing.
    take(board, move.from.kind);
    put(board, move.to.kind, move.tape);
}

}  // namespace pellora::model
