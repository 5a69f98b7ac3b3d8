/*
 * Builds the chime once, in the constructor: the notes are summed at each sample time, scaled and
 * stored as 16-bit samples, low byte first, ready for view() to hand out.
 */
#include "ui/sound/AlertSound.h"

#include <cmath>
#include <numbers>

namespace pellora::ui {
namespace {

struct Note {
    double hertz;
    double startSeconds;
};

// A falling major third, each note a bell-like sine with a soft overtone that dies away.
constexpr Note kNotes[] = {{1318.5, 0.0}, {1046.5, 0.11}};
// The second note has 0.31 s left to decay, to about 1.3% of its strength, so the cut at the end
// is faint.
constexpr double LengthSeconds = 0.42;
constexpr double DecayPerSecond = 14.0;
// Each note rises from zero over about 88 samples, since an abrupt start would click.
constexpr double AttackSeconds = 0.004;
constexpr double Peak = 0.35 * 32767.0;

double noteAt(const Note& note, double t) {
    const double local = t - note.startSeconds;
    if (local < 0.0)
        return 0.0;
    const double phase = 2.0 * std::numbers::pi * note.hertz * local;
    const double attack = std::min(1.0, local / AttackSeconds);
    return attack * std::exp(-DecayPerSecond * local) *
           (0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase));
}

}  // namespace

AlertSound::AlertSound() {
    const int count = static_cast<int>(LengthSeconds * SampleRate);
    bytes_.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double mix = 0.0;
        for (const Note& note : kNotes)
            mix += noteAt(note, t);
        // Each note stays within ±1, so even both at full strength reach 0.7 of the 16-bit range
        // and the cast cannot overflow.
        const auto sample = static_cast<std::int16_t>(std::lround(Peak * mix));
        const auto bits = static_cast<std::uint16_t>(sample);
        bytes_.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
}

}  // namespace pellora::ui
