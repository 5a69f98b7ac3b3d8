// Reads the board off a screen dump: which tape hangs at each place of the rods and the lift,
// told apart by comparing the screen with the tread of every tape picture. Prints the board in
// the form solve_board takes: TOP BOTTOM SIDE UPPER LOWER. Fails when the places do not hold
// tapes 1 … N exactly once each (a board caught half drawn, or a wrong picture).
// Usage: read_board SCREEN.xwd BOARD_X BOARD_Y N   (BOARD_X, BOARD_Y: the board panel's corner)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/TapePictures.h"
#include "tests/realwindow/XwdImage.h"

namespace {

using namespace pellora;

// Only the tread: the hover frame of a tape button lies along the end face's edge, and the
// rest of the picture lets the background show through.
constexpr int TreadColumns = 27;
constexpr int ChannelTolerance = 12;

struct Point {
    int x = 0;
    int y = 0;
};

bool near(ui::Color a, ui::Color b) {
    return std::abs(ui::redOf(a) - ui::redOf(b)) <= ChannelTolerance &&
           std::abs(ui::greenOf(a) - ui::greenOf(b)) <= ChannelTolerance &&
           std::abs(ui::blueOf(a) - ui::blueOf(b)) <= ChannelTolerance;
}

class TapeReader {
  public:
    TapeReader(const ui::Bitmap& screen, Point board, int tapes) : screen_(&screen), board_(board) {
        for (int k = 1; k <= tapes; ++k)
            pictures_.push_back(assets::buildTapePicture(k));
    }

    // The tape whose button stands with its top-left at `place` on the board, or 0.
    int tapeAt(Point place) const {
        for (std::size_t k = 0; k < pictures_.size(); ++k)
            if (shows(pictures_[k], static_cast<int>(k) + 1, place))
                return static_cast<int>(k) + 1;
        return 0;
    }

  private:
    // A tape button draws its picture one pixel right and down from its corner.
    bool shows(const ui::Bitmap& picture, int tape, Point place) const {
        const ui::Color key = assets::tapeKeyColour(tape);
        int compared = 0;
        int matching = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < TreadColumns; ++x) {
                if (picture.at(x, y) == key)
                    continue;
                const int sx = board_.x + place.x + 1 + x;
                const int sy = board_.y + place.y + 1 + y;
                if (!screen_->rect().contains({sx, sy}))
                    return false;
                ++compared;
                if (near(screen_->at(sx, sy), picture.at(x, y)))
                    ++matching;
            }
        }
        return compared > 0 && matching * 100 >= compared * 98;
    }

    const ui::Bitmap* screen_;
    Point board_;
    std::vector<ui::Bitmap> pictures_;
};

// The tapes on a rod from position 1 up to the first empty place.
template <typename PlaceOf>
std::vector<int> readRod(const TapeReader& reader, int storage, PlaceOf placeOf) {
    std::vector<int> tapes;
    for (int p = 1; p <= storage; ++p) {
        const int tape = reader.tapeAt(placeOf(p));
        if (tape == 0)
            break;
        tapes.push_back(tape);
    }
    return tapes;
}

std::string rodText(const std::vector<int>& tapes) {
    if (tapes.empty())
        return "-";
    std::string text;
    for (const int tape : tapes)
        text += (text.empty() ? "" : ",") + std::to_string(tape);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: read_board SCREEN.xwd BOARD_X BOARD_Y N\n");
        return 2;
    }
    const auto screen = test_support::readXwd(argv[1]);
    const int tapes = std::atoi(argv[4]);
    if (!screen || tapes < 1 || tapes > assets::TapeCount) {
        std::fprintf(stderr, "read_board: no screen dump or no tape count\n");
        return 2;
    }
    const TapeReader reader(*screen, {std::atoi(argv[2]), std::atoi(argv[3])}, tapes);

    const auto top = readRod(reader, 12, [](int p) { return Point{44 * p + 48, 26}; });
    const auto bottom = readRod(reader, 14, [](int p) { return Point{44 * p - 40, 164}; });
    const auto side = readRod(reader, 2, [](int p) { return Point{801 - 44 * p, 164}; });
    const int upper = reader.tapeAt({668, 26});
    const int lower = reader.tapeAt({668, 164});

    std::vector<int> seen(tapes + 1, 0);
    for (const auto* rod : {&top, &bottom, &side})
        for (const int tape : *rod)
            ++seen[tape];
    for (const int tape : {upper, lower})
        if (tape != 0)
            ++seen[tape];
    for (int k = 1; k <= tapes; ++k) {
        if (seen[k] != 1) {
            std::fprintf(stderr, "read_board: tape %d seen %d times\n", k, seen[k]);
            return 1;
        }
    }
    std::printf("%s %s %s %d %d\n", rodText(top).c_str(), rodText(bottom).c_str(),
                rodText(side).c_str(), upper, lower);
    return 0;
}
