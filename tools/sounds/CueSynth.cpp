#include "tools/sounds/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellora::tools {
namespace {

constexpr double Rate = CueSampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

// xorshift64*: the same numbers on every compiler, unlike the standard distributions.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    // Uniform in [-1, 1).
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const std::uint64_t bits = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

  private:
    std::uint64_t state_;
};

// A two-pole band-pass filter with unit gain at its centre.
class BandPass {
  public:
    BandPass(double centreHertz, double q) {
        const double w = TwoPi * centreHertz / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double operator()(double in) {
        const double out = b0_ * (in - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

  private:
    double b0_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

int frames(double seconds) {
    return static_cast<int>(seconds * Rate);
}

// Rises over `attack`, holds, and fades over `release` at the end; both edges are smooth.
double envelope(double t, double length, double attack, double release) {
    const double rise = std::clamp(t / attack, 0.0, 1.0);
    const double fall = std::clamp((length - t) / release, 0.0, 1.0);
    return std::sin(0.5 * std::numbers::pi * rise) * std::sin(0.5 * std::numbers::pi * fall);
}

std::vector<std::int16_t> toPcm16(const Signal& signal, double peak) {
    double loudest = 1e-9;
    for (const double value : signal)
        loudest = std::max(loudest, std::abs(value));
    std::vector<std::int16_t> pcm;
    pcm.reserve(signal.size());
    for (const double value : signal)
        pcm.push_back(static_cast<std::int16_t>(std::lround(value / loudest * peak * 32767.0)));
    return pcm;
}

struct ClickVoice {
    double toneHertz;
    double decayPerSecond;
    double noiseShare;
    double seconds;
};

// A wooden tick: a quickly dying tone with a short burst of noise for the strike.
Signal click(const ClickVoice& voice, std::uint64_t seed) {
    Noise noise(seed);
    BandPass strike(voice.toneHertz * 2.0, 1.5);
    Signal out(static_cast<std::size_t>(frames(voice.seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double tone =
            std::sin(TwoPi * voice.toneHertz * t) * std::exp(-voice.decayPerSecond * t);
        const double burst = strike(noise.next()) * std::exp(-900.0 * t);
        const double fadeIn = std::min(1.0, t / 0.0005);
        out[i] = fadeIn * ((1.0 - voice.noiseShare) * tone + voice.noiseShare * 4.0 * burst);
    }
    return out;
}

// A crowd: many voices singing "ah" are band-passed noise around the vowel's formants, swelling
// and fading at random; hand claps and a couple of whistles ride on top.
Signal cheering() {
    constexpr double Seconds = 2.0;
    constexpr int Voices = 6;
    Noise noise(0xC4EE12);
    std::vector<BandPass> formants;
    std::vector<double> swellHertz;
    std::vector<double> swellPhase;
    for (int v = 0; v < Voices; ++v) {
        const double spread = 1.0 + 0.12 * noise.next();
        formants.emplace_back(750.0 * spread, 4.0);
        formants.emplace_back(1200.0 * spread, 5.0);
        swellHertz.push_back(2.5 + 2.0 * (noise.next() + 1.0));
        swellPhase.push_back(TwoPi * noise.next());
    }
    BandPass hiss(3000.0, 0.7);
    BandPass clapTone(1800.0, 1.2);
    Signal out(static_cast<std::size_t>(frames(Seconds)));
    double clap = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        double crowd = 0.0;
        for (int v = 0; v < Voices; ++v) {
            const double swell = 0.6 + 0.4 * std::sin(TwoPi * swellHertz[v] * t + swellPhase[v]);
            crowd +=
                swell * (formants[2 * v](noise.next()) + 0.6 * formants[2 * v + 1](noise.next()));
        }
        // About eighteen claps a second, each a few milliseconds of bright noise.
        if (noise.next() > 1.0 - 2.0 * 18.0 / Rate)
            clap = 1.0;
        clap *= 0.9965;
        double whistle = 0.0;
        for (const double start : {0.35, 0.9}) {
            const double local = t - start;
            if (local > 0.0 && local < 0.45) {
                const double hertz =
                    1600.0 + 900.0 * local / 0.45 + 40.0 * std::sin(TwoPi * 6.0 * local);
                whistle += 0.05 * std::sin(TwoPi * hertz * local) *
                           std::sin(std::numbers::pi * local / 0.45);
            }
        }
        const double body =
            crowd / Voices + 0.15 * hiss(noise.next()) + 0.5 * clap * clapTone(noise.next());
        out[i] = envelope(t, Seconds, 0.15, 0.7) * (body + whistle);
    }
    return out;
}

// How loud an "oo" vowel lets a harmonic at this frequency through.
double ooFormants(double hertz) {
    struct Formant {
        double centre, width, gain;
    };
    constexpr Formant kOo[] = {{320.0, 90.0, 1.0}, {870.0, 130.0, 0.35}, {2250.0, 220.0, 0.08}};
    double gain = 0.0;
    for (const Formant& f : kOo) {
        const double off = (hertz - f.centre) / f.width;
        gain += f.gain / (1.0 + off * off);
    }
    return gain;
}

// A few voices sliding down an octave together, built from harmonics shaped by the vowel.
Signal oooh() {
    constexpr double Seconds = 1.5;
    constexpr double FromHertz = 330.0;
    constexpr double ToHertz = 165.0;
    constexpr double kDetune[] = {1.0, 1.013, 0.988};
    constexpr double kVibratoPhase[] = {0.0, 2.1, 4.2};
    Signal out(static_cast<std::size_t>(frames(Seconds)));
    double phase[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Falls slowly at first and faster towards the end, like a sigh.
        const double progress = t / Seconds;
        const double glide = FromHertz * std::pow(ToHertz / FromHertz, progress * progress);
        double sum = 0.0;
        for (int v = 0; v < 3; ++v) {
            const double hertz =
                glide * kDetune[v] * (1.0 + 0.01 * std::sin(TwoPi * 5.0 * t + kVibratoPhase[v]));
            phase[v] += TwoPi * hertz / Rate;
            for (int k = 1; k * hertz < 4000.0; ++k)
                sum += ooFormants(k * hertz) / k * std::sin(k * phase[v]);
        }
        out[i] = envelope(t, Seconds, 0.12, 0.5) * sum;
    }
    return out;
}

}  // namespace

std::vector<SampleCue> synthesiseSampleCues() {
    constexpr double ClickPeak = 0.6;
    constexpr double CuePeak = 0.7;
    return {
        {"1.wav", toPcm16(click({1760.0, 90.0, 0.35, 0.05}, 1), ClickPeak)},
        {"2.wav", toPcm16(click({1175.0, 70.0, 0.30, 0.06}, 2), ClickPeak)},
        {"3.wav", toPcm16(click({784.0, 55.0, 0.25, 0.07}, 3), ClickPeak)},
        {"cheering.wav", toPcm16(cheering(), CuePeak)},
        {"oooh.wav", toPcm16(oooh(), CuePeak)},
    };
}

}  // namespace pellora::tools
