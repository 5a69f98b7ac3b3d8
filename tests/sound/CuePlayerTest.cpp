#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "hosts/desktop/QuietAudioDriver.h"
#include "hosts/posix/PosixFileAccess.h"
#include "hosts/sdl/SdlAudioOutput.h"
#include "tests/sound/SoundTestSupport.h"
#include "tools/sounds/WavWriter.h"
#include "ui/sound/AlertSound.h"
#include "ui/sound/CuePlayer.h"

namespace pellora::ui {
namespace {

using Samples = std::vector<std::int16_t>;
using test_support::TempFolder;

constexpr int Rate = 22050;
// The device takes the cues' own format, so whatever reaches it can be compared sample for sample.
constexpr AudioRequest ExactDevice{{SampleFormat::S16, 1, Rate}, 512};

Samples alertSamples() {
    const AlertSound alert;
    return test_support::s16Samples(alert.view().samples);
}

std::ptrdiff_t find(const Samples& haystack, const Samples& needle, std::ptrdiff_t from = 0) {
    const auto at =
        std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? -1 : at - haystack.begin();
}

Samples audibleOf(const Samples& samples) {
    Samples audible;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(audible),
                 [](std::int16_t s) { return s != 0; });
    return audible;
}

std::ptrdiff_t audibleCount(const Samples& samples) {
    return std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
}

// Sends what is written to stderr into a file while it lives.
class StderrToFile {
  public:
    explicit StderrToFile(const std::string& path) : path_(path), saved_(::dup(2)) {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, 2);
        ::close(file);
    }
    StderrToFile(const StderrToFile&) = delete;
    StderrToFile& operator=(const StderrToFile&) = delete;
    ~StderrToFile() {
        ::dup2(saved_, 2);
        ::close(saved_);
    }

    std::string text() const {
        std::ifstream in(path_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    std::string path_;
    int saved_;
};

// The disk driver announces itself on every open as a critical message; the tests know.
void quietSdlLog() {
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
}

const AudioEvents& audioEvents() {
    static const AudioEvents events = registerAudioEvents(quietAudioDriver);
    return events;
}

// Stands between a player and the outputs it opens: the test sees how many were tried and
// opened and whether the player holds one, and can refuse to open or take the sound card away.
class OutputProbe {
  public:
    OpenAudioOutput opener() {
        return [this](const AudioRequest& request) -> std::unique_ptr<AudioOutput> {
            ++tried_;
            std::unique_ptr<AudioOutput> output =
                refuse_ ? nullptr : SdlAudioOutput::open(request, audioEvents());
            if (!output) {
                return nullptr;
            }
            return std::make_unique<Probed>(std::move(output), *this, ++opened_);
        };
    }

    int tried() const { return tried_; }
    int opened() const { return opened_; }
    bool holding() const { return held_ > 0; }
    // Opening fails from now on (no sound card), or works again.
    void refuseToOpen(bool refuse) { refuse_ = refuse; }
    // What SDL reports when the card of every output open now is unplugged.
    void loseTheSoundCard() { lostUpTo_ = opened_; }

  private:
    class Probed final : public AudioOutput {
      public:
        Probed(std::unique_ptr<AudioOutput> inner, OutputProbe& probe, int number)
            : inner_(std::move(inner)), probe_(probe), number_(number) {
            ++probe_.held_;
        }
        ~Probed() override { --probe_.held_; }

        const AudioFormat& format() const override { return inner_->format(); }
        std::unique_ptr<SampleConverter> converterFrom(const AudioFormat& cue) const override {
            return inner_->converterFrom(cue);
        }
        CueFeed& feed() override { return inner_->feed(); }
        bool lost() const override { return number_ <= probe_.lostUpTo_ || inner_->lost(); }

      private:
        std::unique_ptr<AudioOutput> inner_;
        OutputProbe& probe_;
        int number_;
    };

    bool refuse_ = false;
    int tried_ = 0;
    int opened_ = 0;
    int held_ = 0;
    int lostUpTo_ = 0;
};

// Answers the output's calls for more of the cue, as the program's event loop does, until the
// output says the cue has played out (true) or `within` has passed; counts the ends said.
int serveCueEnds(CuePlayer& player, std::chrono::milliseconds within, bool untilFirst) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    const auto [low, high] = std::minmax(audioEvents().moreWanted, audioEvents().playedOut);
    int ends = 0;
    SDL_Event event;
    while (std::chrono::steady_clock::now() < deadline) {
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, low, high) == 1) {
            if (event.type == audioEvents().moreWanted) {
                player.refill();
            } else if (++ends == 1 && untilFirst) {
                return ends;
            }
        }
        SDL_Delay(2);
    }
    return ends;
}

bool waitForCueEnd(CuePlayer& player) {
    return serveCueEnds(player, std::chrono::seconds(20), true) == 1;
}

// Plays cues through SDL's disk driver, which writes what the device would sound into a file.
// Its delay is cut to 2 ms per device buffer, so cues run out many times faster than real time.
class DiskAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        quietSdlLog();
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "2", 1);
        usePlayer(ExactDevice);
    }

    void usePlayer(const AudioRequest& request) {
        player_.reset();
        player_ =
            std::make_unique<CuePlayer>(request, probe_.opener(), files_, [this] { return now_; });
    }

    std::string writeCue(const std::string& name, const Samples& samples, int rate = Rate) {
        const std::string path = folder_.file(name);
        test_support::writeFile(path, tools::encodeWav16(samples, rate));
        return path;
    }

    // Everything the device played. Closing the device finishes its last buffer and the file.
    Samples recorded() {
        if (probe_.holding()) {
            EXPECT_TRUE(waitForCueEnd(*player_)) << "the device never played the cue out";
        }
        player_.reset();
        return recordedSoFar();
    }

    Samples recordedSoFar() const {
        std::ifstream in(output_, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return test_support::s16Samples(bytes);
    }

    TempFolder folder_;
    std::string output_ = folder_.file("device-output.raw");
    OutputProbe probe_;
    std::chrono::steady_clock::time_point now_{};
    hosts::PosixFileAccess files_;
    std::unique_ptr<CuePlayer> player_;
};

TEST_F(DiskAudio, FileSamplesReachTheDeviceUnchanged) {
    const Samples cue = test_support::ramp(2000, -10000, 9);
    player_->play(writeCue("1.wav", cue));

    const Samples played = recorded();

    EXPECT_GE(find(played, cue), 0);
    EXPECT_EQ(audibleCount(played), audibleCount(cue)) << "nothing but the cue and silence";
}

TEST_F(DiskAudio, NewCueStopsTheOneStillPlaying) {
    const Samples longCue(Rate, 1111);  // a second: far longer than the moment between the calls
    const Samples nextCue = test_support::ramp(1000, 5000, 3);
    player_->play(writeCue("cheering.wav", longCue));
    player_->play(writeCue("oooh.wav", nextCue));

    const Samples played = recorded();

    const std::ptrdiff_t next = find(played, nextCue);
    ASSERT_GE(next, 0);
    const auto longPlayed = std::count(played.begin(), played.end(), 1111);
    EXPECT_LT(longPlayed, Rate / 4);
    EXPECT_EQ(std::count(played.begin() + next, played.end(), 1111), 0);
}

TEST_F(DiskAudio, CuePlaysAgainAndARewrittenFileIsReadAfresh) {
    const Samples first = test_support::ramp(500, 100, 7);
    const Samples second = test_support::ramp(500, -100, -7);  // same length: the size cannot tell
    const std::string path = writeCue("2.wav", first);
    player_->play(path);
    ASSERT_TRUE(waitForCueEnd(*player_));
    player_->play(path);
    ASSERT_TRUE(waitForCueEnd(*player_));
    writeCue("2.wav", second);
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
    player_->play(path);

    const Samples played = recorded();

    const std::ptrdiff_t once = find(played, first);
    ASSERT_GE(once, 0);
    const std::ptrdiff_t twice = find(played, first, once + 1);
    ASSERT_GT(twice, once);
    EXPECT_GT(find(played, second, twice + 1), twice);
}

TEST_F(DiskAudio, CueThatCannotBePlayedSoundsTheAlertInstead) {
    const std::vector<std::uint8_t> good = tools::encodeWav16(test_support::ramp(400, 1, 1), Rate);
    std::vector<std::uint8_t> wrongHeader = good;
    wrongHeader[0] = 'X';
    std::vector<std::uint8_t> absurdSize = good;
    std::fill_n(absurdSize.begin() + tools::WavDataSizeOffset, 4, 0xFF);
    const std::pair<std::string, std::vector<std::uint8_t>> files[] = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', '\n'}},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 100)},
        {"wrong header", wrongHeader},
        {"absurd data size", absurdSize},
    };
    const std::string folderPath = folder_.file("a-folder.wav");
    std::filesystem::create_directory(folderPath);
    std::vector<std::pair<std::string, std::string>> cases = {
        {"missing", folder_.file("missing.wav")},
        {"folder", folderPath},
    };
    for (const auto& [name, bytes] : files) {
        const std::string path = folder_.file(name + ".wav");
        test_support::writeFile(path, bytes);
        cases.emplace_back(name, path);
    }

    const Samples alert = alertSamples();
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        usePlayer(ExactDevice);
        player_->play(path);

        // Nothing but the alert, whole; a late answer to the device's call for more may leave a
        // gap of silence in it, which is no matter here.
        EXPECT_EQ(audibleOf(recorded()), audibleOf(alert));
    }
}

TEST_F(DiskAudio, DeviceIsReleasedOnlyOnceItsCueHasPlayedOut) {
    ASSERT_NE(audioEvents().playedOut, 0u);
    const Samples cue(Rate / 2, 2222);
    player_->play(writeCue("cheering.wav", cue));
    player_->releaseIdleDevice();
    EXPECT_TRUE(probe_.holding()) << "released while the cue was sounding";

    ASSERT_TRUE(waitForCueEnd(*player_));
    EXPECT_EQ(serveCueEnds(*player_, std::chrono::milliseconds(100), false), 0)
        << "one end per cue";
    player_->releaseIdleDevice();
    EXPECT_FALSE(probe_.holding());

    const Samples played = recorded();
    EXPECT_EQ(std::count(played.begin(), played.end(), 2222), std::ssize(cue)) << "cut short";
}

TEST_F(DiskAudio, CueAfterAReleaseOpensTheDeviceAgain) {
    player_->play(writeCue("1.wav", test_support::ramp(300, 10, 1)));
    ASSERT_TRUE(waitForCueEnd(*player_));
    player_->releaseIdleDevice();
    ASSERT_FALSE(probe_.holding());

    const Samples next = test_support::ramp(300, -10, -1);
    player_->play(writeCue("2.wav", next));
    EXPECT_TRUE(probe_.holding());

    EXPECT_GE(find(recorded(), next), 0);
}

TEST_F(DiskAudio, EndOfAnEarlierCueDoesNotReleaseTheDeviceForTheNextOne) {
    player_->play(writeCue("1.wav", test_support::ramp(300, 10, 1)));
    ASSERT_TRUE(waitForCueEnd(*player_));
    const Samples next(Rate / 2, 3333);
    player_->play(writeCue("oooh.wav", next));
    player_->releaseIdleDevice();  // the loop answering the first cue's end only now
    EXPECT_TRUE(probe_.holding());

    const Samples played = recorded();
    EXPECT_EQ(std::count(played.begin(), played.end(), 3333), std::ssize(next));
}

TEST_F(DiskAudio, CueAfterTheSoundCardWentAwayOpensANewOutput) {
    player_->play(writeCue("cheering.wav", Samples(Rate, 4444)));
    probe_.loseTheSoundCard();  // unplugged while the cue plays
    const Samples next = test_support::ramp(300, -10, -1);
    player_->play(writeCue("2.wav", next));

    EXPECT_EQ(probe_.opened(), 2);
    EXPECT_GE(find(recorded(), next), 0);
    EXPECT_FALSE(probe_.holding());
}

TEST_F(DiskAudio, LostOutputIsClosedWithoutWaitingForItsCue) {
    player_->play(writeCue("cheering.wav", Samples(Rate, 4444)));
    player_->releaseIdleDevice();
    ASSERT_TRUE(probe_.holding());

    probe_.loseTheSoundCard();
    player_->releaseIdleDevice();  // as on SDL_AUDIODEVICEREMOVED

    EXPECT_FALSE(probe_.holding());
}

// Without a sound card every try to open one costs time, so it is made once in a while and not
// at every cue; once a card is there, the next cue after the wait plays.
TEST_F(DiskAudio, WithoutASoundCardAnOutputIsTriedOnlyOnceInAWhile) {
    using std::chrono::milliseconds;
    const std::string cue = writeCue("1.wav", test_support::ramp(300, 10, 1));
    for (const bool cardAtStart : {true, false}) {
        SCOPED_TRACE(cardAtStart ? "card lost in the run" : "no card at the first cue");
        usePlayer(ExactDevice);
        const int triedBefore = probe_.tried();
        if (cardAtStart) {
            player_->play(cue);
            probe_.loseTheSoundCard();
        }
        probe_.refuseToOpen(true);
        player_->play(cue);
        player_->play(folder_.file("missing.wav"));
        now_ += CuePlayer::RetryAfter - milliseconds(1);
        player_->play(cue);
        EXPECT_EQ(probe_.tried() - triedBefore, cardAtStart ? 2 : 1);
        EXPECT_FALSE(probe_.holding());

        probe_.refuseToOpen(false);
        now_ += milliseconds(1);
        const Samples next = test_support::ramp(300, -10, -1);
        player_->play(writeCue("2.wav", next));
        EXPECT_TRUE(probe_.holding());
        EXPECT_GE(find(recorded(), next), 0);
    }
}

// `cp` over a playing cue, in another format: what sounds is the whole cue as it was, also the
// part that had not yet been converted when the file changed. (Every sample of the cue is
// audible, so a gap of silence where the device waited for more cannot hide a wrong one.)
TEST_F(DiskAudio, CueWrittenOverWhilePlayingSoundsAsItWas) {
    Samples cue(static_cast<std::size_t>(Rate) * 3);
    for (std::size_t i = 0; i < cue.size(); ++i) {
        cue[i] = static_cast<std::int16_t>(1 + i % 30000);
    }
    const std::string path = writeCue("1.wav", cue);
    player_->play(path);
    test_support::writeFile(
        path, tools::encodeWav({.channels = 2, .sampleRate = 44100},
                               test_support::s16Bytes(test_support::ramp(40000, 3, 1))));

    EXPECT_EQ(audibleOf(recorded()), cue) << "nothing but the whole cue, and silence";
}

// The audio thread plays only what the window's thread has read and converted for it: left to
// itself it plays the feed's second of the cue and then silence; answered, it plays the rest.
// Whatever its length, the cue plays whole in that bounded memory.
TEST_F(DiskAudio, TwoMinuteCuePlaysWholeFromWhatTheWindowThreadHandsOver) {
    constexpr int LowRate = 8000;  // few device buffers to run through
    usePlayer({{SampleFormat::S16, 1, LowRate}, 4096});
    Samples cue(static_cast<std::size_t>(LowRate) * 120);
    for (std::size_t i = 0; i < cue.size(); ++i) {
        cue[i] = static_cast<std::int16_t>(1 + i % 20000);
    }
    player_->play(writeCue("cheering.wav", cue, LowRate));

    // Long enough for the device to have run dry three times over had nobody answered it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::filesystem::file_size(output_) < 4 * LowRate * sizeof(std::int16_t) &&
           std::chrono::steady_clock::now() < deadline) {
        SDL_Delay(2);
    }
    const Samples unanswered = audibleOf(recordedSoFar());
    EXPECT_GT(std::ssize(unanswered), 0);
    EXPECT_LE(std::ssize(unanswered), LowRate);
    EXPECT_TRUE(std::equal(unanswered.begin(), unanswered.end(), cue.begin()));

    EXPECT_EQ(audibleOf(recorded()), cue);
}

// Without a sound card the audio library complains at every device it tries; none of that may
// reach the terminal.
TEST(SdlAudioOutput, SaysNothingWhenThereIsNoSoundCard) {
    quietSdlLog();
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("ALSA_CARD", "NoSuchCard", 1);
    const TempFolder folder;
    const std::string errors = folder.file("stderr");
    const std::string said = [&] {
        const StderrToFile capture(errors);
        EXPECT_EQ(SdlAudioOutput::open({}, audioEvents()), nullptr);
        return capture.text();
    }();
    ::unsetenv("ALSA_CARD");
    EXPECT_EQ(said, "");
}

// Bringing SDL's audio up reads the audio library's configuration anew; between cues it stays up,
// and goes once nothing has sounded for a lull, told by an event from SDL's timer.
TEST(LingeringAudio, KeepsTheSubsystemUpBetweenCuesUntilALull) {
    quietSdlLog();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // Long enough that no stall of a loaded machine between two calls spans half of it.
    constexpr std::chrono::milliseconds Lull{1000};
    LingeringAudio lingering(audioEvents().lullEnded, Lull);
    for (int cue = 0; cue < 2; ++cue) {
        lingering.keepUp();
        ASSERT_NE(SdlAudioOutput::open(ExactDevice, audioEvents()), nullptr);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the subsystem went with cue " << cue;
        lingering.quiet();
    }
    // An end told before the lull is over (a late event of an earlier lull) lets nothing go.
    lingering.lullEnded();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    SDL_Event event;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool told = false;
    while (!told && std::chrono::steady_clock::now() < deadline)
        told = SDL_WaitEventTimeout(&event, 100) == 1 && event.type == audioEvents().lullEnded;
    ASSERT_TRUE(told) << "no event told the lull's end";
    lingering.lullEnded();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(CuePlayer, WithoutAnAudioDeviceCuesAreSilentAndHarmless) {
    quietSdlLog();
    const TempFolder folder;
    const std::string cue = folder.file("1.wav");
    test_support::writeFile(cue, tools::encodeWav16(test_support::ramp(100, 1, 1), Rate));
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        OutputProbe probe;
        hosts::PosixFileAccess files;
        CuePlayer player({}, probe.opener(), files);
        player.play(cue);
        player.play(folder.file("missing.wav"));
        player.play(cue);
        EXPECT_EQ(probe.holding(), std::string(driver) == "dummy");
    }
}

}  // namespace
}  // namespace pellora::ui
