/*
 * Runs SdlSoundPlayer against SDL's disk driver and compares the raw file it writes with the cues
 * that were played. The player opens its outputs through OutputProbe, which wraps each one to
 * count it, to see whether it is still held, and to feign a failed open or a lost sound card. A
 * typical test writes a cue, plays it, and calls recorded(), which waits for the end-of-cue event,
 * destroys the player to complete the file, and reads it back. Events are taken off SDL's queue as
 * they are seen, so an end that a test has already waited for cannot be waited for again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/sound/SoundTestSupport.h"
#include "tools/sounds/WavWriter.h"
#include "ui/sound/AlertSound.h"
#include "ui/sound/AudioDevice.h"
#include "ui/sound/SdlSoundPlayer.h"

namespace pellora::ui {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::TempFolder;

constexpr int Rate = 22050;
// The device takes the cues' own format, so whatever reaches it can be compared sample for sample.
constexpr AudioRequest ExactDevice{Rate, AUDIO_S16LSB, 1, 512};

Samples alertSamples() {
    const AlertSound alert;
    return testing::s16Samples(alert.view().samples);
}

// The result counts from the start of haystack, not from `from`, and is -1 when there is no match.
// Passing the last match plus one therefore finds the next occurrence.
std::ptrdiff_t find(const Samples& haystack, const Samples& needle, std::ptrdiff_t from = 0) {
    const auto at =
        std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? -1 : at - haystack.begin();
}

std::ptrdiff_t audibleCount(const Samples& samples) {
    // Silence is 0 in signed 16-bit samples, so comparing this count with the cue's own shows
    // whether anything else was sounded.
    return std::count_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
}

// The disk driver announces itself on every open as a critical message; the tests know.
void quietSdlLog() {
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
}

// Stands between a player and the outputs it opens: the test sees how many were opened and
// whether the player holds one, and can refuse to open or take the sound card away.
class OutputProbe {
  public:
    // By default the real device is opened behind the probe, so SDL's own behaviour is still under
    // test.
    explicit OutputProbe(OpenAudioOutput open = &AudioDevice::open) : open_(std::move(open)) {}

    OpenAudioOutput opener() {
        // The opener keeps a pointer to this probe, and so does each output it makes, so the probe
        // must outlive the player that uses them.
        return [this](const AudioRequest& request,
                      std::uint32_t endEvent) -> std::unique_ptr<AudioOutput> {
            // A refused open and one that really failed look the same to the player: both give
            // null, and neither is counted.
            std::unique_ptr<AudioOutput> output = refuse_ ? nullptr : open_(request, endEvent);
            if (!output) {
                return nullptr;
            }
            // Outputs are numbered from 1 in the order they open. lostUpTo_ starts at 0, so none
            // is lost until a test says so.
            return std::make_unique<Probed>(std::move(output), *this, ++opened_);
        };
    }

    int opened() const { return opened_; }
    bool holding() const { return held_ > 0; }
    // Opening fails from now on (no sound card), or works again.
    void refuseToOpen(bool refuse) { refuse_ = refuse; }
    // What SDL reports when the card of every output open now is unplugged.
    void loseTheSoundCard() { lostUpTo_ = opened_; }

  private:
    // Passes everything on to the real output, but ties the probe's held_ count to its own
    // lifetime, so holding() turns false when the player lets go of its last output.
    class Probed final : public AudioOutput {
      public:
        Probed(std::unique_ptr<AudioOutput> inner, OutputProbe& probe, int number)
            : inner_(std::move(inner)), probe_(probe), number_(number) {
            ++probe_.held_;
        }
        ~Probed() override { --probe_.held_; }

        const SDL_AudioSpec& spec() const override { return inner_->spec(); }
        void play(std::unique_ptr<CueStream> cue) override { inner_->play(std::move(cue)); }
        bool finished() const override { return inner_->finished(); }
        // Losing the card marks the outputs opened so far and spares later ones: after one open,
        // lostUpTo_ is 1, so output 1 is lost and output 2 is not. A real loss still counts.
        bool lost() const override { return number_ <= probe_.lostUpTo_ || inner_->lost(); }

      private:
        std::unique_ptr<AudioOutput> inner_;
        OutputProbe& probe_;
        int number_;
    };

    OpenAudioOutput open_;
    bool refuse_ = false;
    int opened_ = 0;
    int held_ = 0;
    int lostUpTo_ = 0;
};

// Waits for the player's end-of-cue event, polling SDL's queue against a generous deadline.
bool waitForCueEnd(const SdlSoundPlayer& player) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    SDL_Event event;
    while (std::chrono::steady_clock::now() < deadline) {
        // The same type as lower and upper bound takes only this player's event and leaves others
        // queued. SDL_GETEVENT removes it, so one call accounts for one cue end.
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, player.cueEndEvent(), player.cueEndEvent()) ==
            1) {
            return true;
        }
        SDL_Delay(2);
    }
    return false;
}

// Plays cues through SDL's disk driver, which writes what the device would sound into a file.
// Its delay is cut to 2 ms per device buffer, so cues run out many times faster than real time.
class DiskAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment has to be in place before a player exists: SDL reads the driver name
        // when its audio starts, and the disk driver reads its file name and delay when a device
        // is opened.
        quietSdlLog();
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "2", 1);
        usePlayer(ExactDevice);
    }

    void usePlayer(const AudioRequest& request) {
        // The old player goes first, so that two players never have the same output file open at
        // once.
        player_.reset();
        player_ = std::make_unique<SdlSoundPlayer>(request, probe_.opener());
    }

    std::string writeCue(const std::string& name, const Samples& samples, int rate = Rate) {
        const std::string path = folder_.file(name);
        testing::writeFile(path, tools::encodeWav16(samples, rate));
        return path;
    }

    // Everything the device played. Closing the device finishes its last buffer and the file.
    Samples recorded() {
        // Without an open output there is no end to wait for. A test that has already consumed the
        // end of its last cue must release the device before coming here, or this waits out the
        // whole deadline.
        if (probe_.holding()) {
            EXPECT_TRUE(waitForCueEnd(*player_)) << "the device never played the cue out";
        }
        // player_ is null from here on, so a test that wants to play more must call usePlayer()
        // first.
        player_.reset();
        std::ifstream in(output_, std::ios::binary);
        // The stream buffer iterator takes the bytes raw, whereas formatted reading would skip
        // those that look like white space.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return testing::s16Samples(bytes);
    }

    // The order of these members matters. output_ is built from folder_, and player_ comes last so
    // that it is destroyed first, while the probe its outputs refer to and the folder they write
    // to still exist.
    TempFolder folder_;
    std::string output_ = folder_.file("device-output.raw");
    OutputProbe probe_;
    std::unique_ptr<SdlSoundPlayer> player_;
};

TEST_F(DiskAudio, FileSamplesReachTheDeviceUnchanged) {
    const Samples cue = testing::ramp(2000, -10000, 9);
    player_->play(writeCue("1.wav", cue));

    const Samples played = recorded();

    // The device may put silence before and after the cue, so the cue is searched for rather than
    // expected at the start.
    EXPECT_GE(find(played, cue), 0);
    EXPECT_EQ(audibleCount(played), audibleCount(cue)) << "nothing but the cue and silence";
}

TEST_F(DiskAudio, NewCueStopsTheOneStillPlaying) {
    const Samples longCue(Rate, 1111);  // a second: far longer than the moment between the calls
    const Samples nextCue = testing::ramp(1000, 5000, 3);
    player_->play(writeCue("cheering.wav", longCue));
    player_->play(writeCue("oooh.wav", nextCue));

    const Samples played = recorded();

    const std::ptrdiff_t next = find(played, nextCue);
    ASSERT_GE(next, 0);
    const auto longPlayed = std::count(played.begin(), played.end(), 1111);
    // The long cue fills about 43 buffers of 512 samples, at least some 86 ms at 2 ms each. A
    // quarter of it leaves time for the second call on a slow machine, yet fails if the cue plays
    // on.
    EXPECT_LT(longPlayed, Rate / 4);
    EXPECT_EQ(std::count(played.begin() + next, played.end(), 1111), 0);
}

TEST_F(DiskAudio, CuePlaysAgainAndARewrittenFileIsReadAfresh) {
    const Samples first = testing::ramp(500, 100, 7);
    const Samples second = testing::ramp(500, -100, -7);  // same length: the size cannot tell
    const std::string path = writeCue("2.wav", first);
    player_->play(path);
    // Each cue is played out before the next call, which would otherwise cut it off. The third one
    // is left to recorded() to wait for.
    ASSERT_TRUE(waitForCueEnd(*player_));
    player_->play(path);
    ASSERT_TRUE(waitForCueEnd(*player_));
    writeCue("2.wav", second);
    // Both versions could be written within one tick of the file system's clock, so the time is
    // moved on to make the change visible.
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
    player_->play(path);

    const Samples played = recorded();

    const std::ptrdiff_t once = find(played, first);
    ASSERT_GE(once, 0);
    // Starting one past the last match keeps the search from finding the same playing again, and
    // also proves the order: first, first, second.
    const std::ptrdiff_t twice = find(played, first, once + 1);
    ASSERT_GT(twice, once);
    EXPECT_GT(find(played, second, twice + 1), twice);
}

TEST_F(DiskAudio, CueThatCannotBePlayedSoundsTheAlertInstead) {
    const std::vector<std::uint8_t> good = tools::encodeWav16(testing::ramp(400, 1, 1), Rate);
    std::vector<std::uint8_t> wrongHeader = good;
    wrongHeader[0] = 'X';
    std::vector<std::uint8_t> absurdSize = good;
    // Sets the data size to 0xFFFFFFFF, nearly 4 GiB, in a file that holds far less.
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
        testing::writeFile(path, bytes);
        cases.emplace_back(name, path);
    }

    const Samples alert = alertSamples();
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        // A fresh player for each case, since recorded() destroyed the last one. The disk driver
        // starts its file anew when it opens, so the count below covers this case alone.
        usePlayer(ExactDevice);
        player_->play(path);

        const Samples played = recorded();

        EXPECT_GE(find(played, alert), 0);
        EXPECT_EQ(audibleCount(played), audibleCount(alert)) << "nothing but the alert";
    }
}

// How many end-of-cue events arrive within `within`.
int cueEndsPosted(const SdlSoundPlayer& player, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    int ends = 0;
    SDL_Event event;
    // Uses up the whole time even after an event has come, because only waiting can show that no
    // further one follows.
    while (std::chrono::steady_clock::now() < deadline) {
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, player.cueEndEvent(),
                              player.cueEndEvent()) == 1) {
            ++ends;
        }
        SDL_Delay(2);
    }
    return ends;
}

TEST_F(DiskAudio, DeviceIsReleasedOnlyOnceItsCueHasPlayedOut) {
    ASSERT_NE(player_->cueEndEvent(), 0u);
    const Samples cue(Rate / 2, 2222);
    player_->play(writeCue("cheering.wav", cue));
    // Half a second of cue takes about 22 buffers, so it is still sounding here and the request
    // must change nothing.
    player_->releaseIdleDevice();
    EXPECT_TRUE(probe_.holding()) << "released while the cue was sounding";

    ASSERT_TRUE(waitForCueEnd(*player_));
    EXPECT_EQ(cueEndsPosted(*player_, std::chrono::milliseconds(100)), 0) << "one end per cue";
    // With the cue played out, the same call now closes the device. recorded() then finds nothing
    // held and does not wait for a second end.
    player_->releaseIdleDevice();
    EXPECT_FALSE(probe_.holding());

    const Samples played = recorded();
    // The full 11025 samples must be in the file, so an end posted before the last buffer was
    // written would show here as a shortfall.
    EXPECT_EQ(std::count(played.begin(), played.end(), 2222), std::ssize(cue)) << "cut short";
}

TEST_F(DiskAudio, CueAfterAReleaseOpensTheDeviceAgain) {
    player_->play(writeCue("1.wav", testing::ramp(300, 10, 1)));
    ASSERT_TRUE(waitForCueEnd(*player_));
    player_->releaseIdleDevice();
    ASSERT_FALSE(probe_.holding());

    const Samples next = testing::ramp(300, -10, -1);
    player_->play(writeCue("2.wav", next));
    EXPECT_TRUE(probe_.holding());

    EXPECT_GE(find(recorded(), next), 0);
}

TEST_F(DiskAudio, EndOfAnEarlierCueDoesNotReleaseTheDeviceForTheNextOne) {
    player_->play(writeCue("1.wav", testing::ramp(300, 10, 1)));
    ASSERT_TRUE(waitForCueEnd(*player_));
    const Samples next(Rate / 2, 3333);
    player_->play(writeCue("oooh.wav", next));
    // The player has to judge by the cue now in the output, not by the fact that some cue has
    // ended.
    player_->releaseIdleDevice();  // the loop answering the first cue's end only now
    EXPECT_TRUE(probe_.holding());

    const Samples played = recorded();
    EXPECT_EQ(std::count(played.begin(), played.end(), 3333), std::ssize(next));
}

TEST_F(DiskAudio, CueAfterTheSoundCardWentAwayOpensANewOutput) {
    player_->play(writeCue("cheering.wav", Samples(Rate, 4444)));
    probe_.loseTheSoundCard();  // unplugged while the cue plays
    const Samples next = testing::ramp(300, -10, -1);
    player_->play(writeCue("2.wav", next));

    // The second play must drop the lost output and open another; reusing the first would leave
    // the count at 1.
    EXPECT_EQ(probe_.opened(), 2);
    EXPECT_GE(find(recorded(), next), 0);
    EXPECT_FALSE(probe_.holding());
}

TEST_F(DiskAudio, LostOutputIsClosedWithoutWaitingForItsCue) {
    player_->play(writeCue("cheering.wav", Samples(Rate, 4444)));
    player_->releaseIdleDevice();
    // Shows that the first request left the output alone, so the close below is due to the loss
    // and not to a finished cue.
    ASSERT_TRUE(probe_.holding());

    probe_.loseTheSoundCard();
    player_->releaseIdleDevice();  // as on SDL_AUDIODEVICEREMOVED

    EXPECT_FALSE(probe_.holding());
}

TEST_F(DiskAudio, WhileNoOutputCanBeOpenedCuesAreSilentAndTheNextThatCanPlays) {
    const std::string cue = writeCue("1.wav", testing::ramp(300, 10, 1));
    for (const bool cardAtStart : {true, false}) {
        SCOPED_TRACE(cardAtStart ? "card lost in the run" : "no card at the first cue");
        usePlayer(ExactDevice);
        if (cardAtStart) {
            player_->play(cue);
            probe_.loseTheSoundCard();
        }
        // From here the player has no usable output, either because its only one is lost or
        // because it never had one. The missing file shows that the alert, too, is given up
        // quietly.
        probe_.refuseToOpen(true);
        player_->play(cue);
        player_->play(folder_.file("missing.wav"));
        EXPECT_FALSE(probe_.holding());

        // Nothing tells the player that opening works again, so it has to try anew at the next
        // cue. In the second round the output is number 3, above the 1 that was marked lost in the
        // first.
        probe_.refuseToOpen(false);
        const Samples next = testing::ramp(300, -10, -1);
        player_->play(writeCue("2.wav", next));
        EXPECT_TRUE(probe_.holding());
        EXPECT_GE(find(recorded(), next), 0);
    }
}

// Whatever its length: the cue is read as it plays, so no limit on time or size turns it away.
TEST_F(DiskAudio, TwoMinuteCuePlaysWhole) {
    constexpr int LowRate = 8000;  // few device buffers to run through
    // 960000 samples in buffers of 4096 make about 235 buffers, roughly half a second at 2 ms
    // each.
    usePlayer({LowRate, AUDIO_S16LSB, 1, 4096});
    Samples cue(static_cast<std::size_t>(LowRate) * 120);
    for (std::size_t i = 0; i < cue.size(); ++i) {
        // Values run from 1 to 20000 and are never 0, so each sample counts as audible and the
        // count can equal the cue's length.
        cue[i] = static_cast<std::int16_t>(1 + i % 20000);
    }
    player_->play(writeCue("cheering.wav", cue, LowRate));

    const Samples played = recorded();

    EXPECT_GE(find(played, cue), 0);
    EXPECT_EQ(audibleCount(played), std::ssize(cue)) << "nothing but the cue and silence";
}

TEST(SdlSoundPlayer, WithoutAnAudioDeviceCuesAreSilentAndHarmless) {
    quietSdlLog();
    const TempFolder folder;
    const std::string cue = folder.file("1.wav");
    testing::writeFile(cue, tools::encodeWav16(testing::ramp(100, 1, 1), Rate));
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        // Declared before the player so that it is destroyed after it.
        OutputProbe probe;
        // No output file is compared here, so the request is left at its defaults.
        SdlSoundPlayer player({}, probe.opener());
        player.play(cue);
        player.play(folder.file("missing.wav"));
        player.play(cue);
        // SDL's dummy driver opens and discards what it is given, so the player holds an output;
        // an unknown driver name leaves it with none. Going through std::string compares the text
        // rather than the pointers.
        EXPECT_EQ(probe.holding(), std::string(driver) == "dummy");
    }
}

}  // namespace
}  // namespace pellora::ui
