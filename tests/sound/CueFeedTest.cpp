#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ui/sound/CueFeed.h"

namespace pellora::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 8-bit mono at 1000 frames a second: the feed holds 1000 bytes, and its silence is 0x80.
constexpr AudioFormat Device{SampleFormat::U8, 1, 1000};

Bytes counting(std::size_t count, int from) {
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), static_cast<std::uint8_t>(from));
    return bytes;
}

// The audio thread's side, one buffer at a time: the bytes in order around the ring's end, a
// call for more once per half emptied, silence where the cue has nothing yet, and the end said
// once, only after the cue's last bytes have gone out.
TEST(CueFeed, HandsOutTheCueInOrderAndSaysWhatItNeedsOnce) {
    CueFeed feed(Device);
    Bytes buffer(300);
    EXPECT_FALSE(feed.take(buffer).wantsMore) << "no cue yet";

    feed.startCue();
    const Bytes cue = counting(2200, 1);
    feed.put(cue);  // more than it holds: the rest waits
    ASSERT_EQ(feed.room(), 0u);
    Bytes played;
    int asked = 0;
    std::size_t handed = 1000;
    for (int i = 0; i < 12 && !feed.playedOut(); ++i) {
        const CueFeed::Taken taken = feed.take(buffer);
        played.insert(played.end(), buffer.begin(), buffer.end());
        if (taken.wantsMore) {
            ++asked;
            EXPECT_GE(feed.room(), 500u);
            const std::size_t more = std::min(feed.room(), cue.size() - handed);
            feed.put(std::span(cue).subspan(handed, more));
            handed += more;
            if (handed == cue.size())
                feed.endCue();
        }
        EXPECT_EQ(taken.playedOut, feed.playedOut());
    }

    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(feed.playedOut());
    ASSERT_GE(played.size(), cue.size() + 2 * buffer.size());
    EXPECT_TRUE(std::equal(cue.begin(), cue.end(), played.begin()));
    EXPECT_TRUE(std::all_of(played.begin() + 2200, played.end(), [](auto b) { return b == 0x80; }));
    EXPECT_FALSE(feed.take(buffer).playedOut) << "said once";
}

TEST(CueFeed, NewCueDropsWhatIsLeftOfTheLastOne) {
    CueFeed feed(Device);
    feed.startCue();
    feed.put(counting(600, 1));
    Bytes buffer(100);
    feed.take(buffer);

    feed.startCue();
    feed.put(counting(50, 200));
    feed.endCue();

    feed.take(buffer);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 50), counting(50, 200));
    EXPECT_EQ(buffer[50], 0x80);
}

}  // namespace
}  // namespace pellora::ui
