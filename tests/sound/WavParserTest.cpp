/*
 * Builds WAV files in memory, byte by byte, and checks which ones parseWav accepts and what it
 * reports about them. The small helpers nest: append and appendTag write fields, chunk wraps a
 * body in its tag and length, and riff joins chunks behind the file header. Accepted files are
 * compared by format, channels, rate and frame count, while refused ones must give an empty
 * optional. A fake file of gigabytes checks the overload that reads through RandomAccessBytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sounds/WavWriter.h"
#include "ui/sound/WavParser.h"

namespace pellora::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;
using tools::WavLayout;

// Writes the low `bytes` bytes of the value, least significant first, as WAV fields are stored:
// 0x1234 in two bytes gives 34 12. At most four bytes may be asked for, since a 32-bit value
// cannot be shifted by 32.
void append(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void appendTag(Bytes& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// A chunk with its true length, or with the length it claims.
Bytes chunk(const std::string& tag, const Bytes& body, std::optional<std::uint32_t> claimed = {},
            bool pad = true) {
    Bytes out;
    appendTag(out, tag);
    // The claimed length goes into the header alone; the body written below stays as given, which
    // is how a test makes a chunk that lies about its size.
    append(out, claimed.value_or(static_cast<std::uint32_t>(body.size())), 4);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets, and the pad byte is not counted in the length. A body of
    // 3 bytes states 3 but takes 8 + 3 + 1 = 12 bytes.
    if (pad && body.size() % 2 == 1) {
        out.push_back(0);
    }
    return out;
}

// The header takes 12 bytes, and the chunks follow in the order given, so a test can put the data
// before the format.
Bytes riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE") {
    Bytes out;
    appendTag(out, "RIFF");
    append(out, 0, 4);  // readers must not trust this field, so it is left wrong on purpose
    appendTag(out, form);
    for (const Bytes& c : chunks) {
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// Makes the 16-byte basic format body. Two channels of 16 bits give a block of 4 bytes, and at
// 48000 frames a second a byte rate of 192000.
Bytes fmtBody(std::uint16_t tag, int channels, std::uint32_t rate, int bits) {
    Bytes out;
    const int blockAlign = channels * bits / 8;
    append(out, tag, 2);
    append(out, static_cast<std::uint32_t>(channels), 2);
    append(out, rate, 4);
    append(out, rate * static_cast<std::uint32_t>(blockAlign), 4);
    append(out, static_cast<std::uint32_t>(blockAlign), 2);
    append(out, static_cast<std::uint32_t>(bits), 2);
    return out;
}

// These 14 bytes follow the two-byte sub-format code and complete the 16-byte sub-format field.
constexpr std::uint8_t kGuidTail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Extends the basic body to 40 bytes. The stated extension size of 22 covers what follows it: 2
// for valid bits, 4 for the mask, 2 for the sub-format and 14 for the tail.
Bytes extensibleFmtBody(std::uint16_t subFormat, int bits, bool foreignGuid = false) {
    Bytes out = fmtBody(0xFFFE, 2, 48000, bits);
    append(out, 22, 2);                                // extension size
    append(out, static_cast<std::uint32_t>(bits), 2);  // valid bits
    append(out, 3, 4);                                 // speaker mask: front left and right
    append(out, subFormat, 2);
    out.insert(out.end(), std::begin(kGuidTail), std::end(kGuidTail));
    if (foreignGuid) {
        // The sub-format code stays one that is otherwise accepted, so a refusal must come from
        // comparing the tail.
        out.back() ^= 0xFF;
    }
    return out;
}

Bytes zeros(std::size_t count) {
    return Bytes(count, 0);
}

// A file together with what the parser should report; `frames` counts whole frames, not bytes or
// single samples.
struct ValidCase {
    std::string name;
    Bytes file;
    SampleFormat format;
    int channels;
    int sampleRate;
    std::size_t frames;
};

// The expected frames are the data bytes divided by the block size: 400 bytes of 16-bit stereo
// make 400 / 4 = 100 frames. With 21 bytes of 16-bit mono the odd byte is left over, giving 10.
TEST(WavParser, ReadsEveryPlayableLayout) {
    const std::vector<ValidCase> cases = {
        {"8-bit", riff({chunk("fmt ", fmtBody(1, 1, 11025, 8)), chunk("data", zeros(100))}),
         SampleFormat::U8, 1, 11025, 100},
        {"16-bit stereo",
         riff({chunk("fmt ", fmtBody(1, 2, 44100, 16)), chunk("data", zeros(400))}),
         SampleFormat::S16, 2, 44100, 100},
        {"24-bit", riff({chunk("fmt ", fmtBody(1, 1, 48000, 24)), chunk("data", zeros(300))}),
         SampleFormat::S24, 1, 48000, 100},
        {"32-bit", riff({chunk("fmt ", fmtBody(1, 1, 48000, 32)), chunk("data", zeros(400))}),
         SampleFormat::S32, 1, 48000, 100},
        {"float", riff({chunk("fmt ", fmtBody(3, 2, 48000, 32)), chunk("data", zeros(800))}),
         SampleFormat::F32, 2, 48000, 100},
        {"extensible PCM",
         riff({chunk("fmt ", extensibleFmtBody(1, 16)), chunk("data", zeros(40))}),
         SampleFormat::S16, 2, 48000, 10},
        {"extensible float",
         riff({chunk("fmt ", extensibleFmtBody(3, 32)), chunk("data", zeros(80))}),
         SampleFormat::F32, 2, 48000, 10},
        {"other chunks around, odd one padded",
         riff({chunk("LIST", zeros(3)), chunk("fmt ", fmtBody(1, 1, 22050, 16)),
               chunk("fact", zeros(4)), chunk("data", zeros(20)), chunk("junk", zeros(5))}),
         SampleFormat::S16, 1, 22050, 10},
        {"data before format",
         riff({chunk("data", zeros(20)), chunk("fmt ", fmtBody(1, 1, 22050, 16))}),
         SampleFormat::S16, 1, 22050, 10},
        {"partial last frame dropped, pad byte missing at the end",
         riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", zeros(21), {}, false)}),
         SampleFormat::S16, 1, 22050, 10},
        {"35 seconds",
         riff({chunk("fmt ", fmtBody(1, 1, 1000, 8)), chunk("data", zeros(35 * 1000))}),
         SampleFormat::U8, 1, 1000, 35 * 1000},
        {"two minutes",
         riff({chunk("fmt ", fmtBody(1, 1, 1000, 8)), chunk("data", zeros(120 * 1000))}),
         SampleFormat::U8, 1, 1000, 120 * 1000},
        {"no samples", riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", {})}),
         SampleFormat::S16, 1, 22050, 0},
    };
    for (const ValidCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PcmView> pcm = parseWav(c.file);
        // ASSERT leaves the test here, as the lines below read through the optional; the trace
        // names the case that failed.
        ASSERT_TRUE(pcm.has_value());
        EXPECT_EQ(pcm->format, c.format);
        EXPECT_EQ(pcm->channels, c.channels);
        EXPECT_EQ(pcm->sampleRate, c.sampleRate);
        EXPECT_EQ(pcm->frameCount(), c.frames);
    }
}

TEST(WavParser, SamplesPointAtTheDataChunk) {
    // Six different bytes reveal a wrong start or length, which the zero-filled bodies of the
    // table above could not.
    const Bytes samples = {1, 2, 3, 4, 5, 6};
    const Bytes file = riff({chunk("fmt ", fmtBody(1, 1, 8000, 16)), chunk("data", samples)});
    const std::optional<PcmView> pcm = parseWav(file);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(Bytes(pcm->samples.begin(), pcm->samples.end()), samples);
}

// A file as long as a WAV file can be, of which only the first bytes exist in memory.
class LongestFile final : public RandomAccessBytes {
  public:
    explicit LongestFile(Bytes head) : head_(std::move(head)) {}

    // The size is that of the head plus the samples it claims, though the samples take no memory.
    std::uint64_t size() const override { return head_.size() + DataBytes; }
    // Past the head the bytes read as zero. The result is false when the range runs over the end,
    // and the requested length is counted in either case.
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        bytesRead += into.size();
        for (std::size_t i = 0; i < into.size(); ++i) {
            into[i] = offset + i < head_.size() ? head_[offset + i] : 0;
        }
        return offset + into.size() <= size();
    }

    // Just under 2^32, so the length still fits the 32-bit field of a chunk header while the whole
    // file is longer than 32 bits can count.
    static constexpr std::uint32_t DataBytes = 0xFFFFFFF0;
    std::size_t bytesRead = 0;

  private:
    Bytes head_;
};

TEST(WavParser, FindsTheSamplesOfAFileOfGigabytesReadingOnlyItsHeader) {
    // The head is 12 bytes of file header, 24 of format chunk and 8 of data chunk header, so the
    // samples must be found at offset 44.
    Bytes head = riff({chunk("fmt ", fmtBody(1, 2, 48000, 16))});
    appendTag(head, "data");
    append(head, LongestFile::DataBytes, 4);
    LongestFile file(head);

    const std::optional<WavSamples> samples = parseWav(file);

    ASSERT_TRUE(samples.has_value());
    EXPECT_EQ(samples->offset, head.size());
    EXPECT_EQ(samples->bytes, LongestFile::DataBytes);
    // The bound leaves room to read some header bytes twice, but not to walk into the samples.
    EXPECT_LT(file.bytesRead, 100u);
}

// Files whose header fields are wrong but whose chunks are sound.
TEST(WavParser, RefusesLayoutsItCannotPlay) {
    // Each case names just the fields it spoils; the others keep the defaults of WavLayout.
    const std::vector<std::pair<std::string, WavLayout>> cases = {
        {"ADPCM", {.formatTag = 2, .bitsPerSample = 4, .blockAlign = 256}},
        {"MPEG", {.formatTag = 0x55}},
        {"16-bit float", {.formatTag = 3}},
        {"12-bit", {.bitsPerSample = 12, .blockAlign = 2}},
        {"no bits", {.bitsPerSample = 0, .blockAlign = 2}},
        {"no channels", {.channels = 0, .blockAlign = 2}},
        {"too many channels", {.channels = 9}},
        {"block size not a frame", {.blockAlign = 3}},
        {"no rate", {.sampleRate = 0}},
        {"rate too low", {.sampleRate = 999}},
        {"rate absurd", {.sampleRate = 0xFFFFFFFF}},
    };
    for (const auto& [name, layout] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(parseWav(tools::encodeWav(layout, zeros(512))).has_value());
    }
}

TEST(WavParser, RefusesBrokenAndHostileFiles) {
    const Bytes good = riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", zeros(200))});
    // Keeps the first `size` bytes, which must not exceed the 244 of the good file. A cut at 11 is
    // one short of the file header; a cut at 30 leaves 10 of the 16 format bytes; the last one
    // leaves 199 of 200 sample bytes.
    const auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + size); };
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"RIFF header cut short", cut(11)},
        {"format chunk cut short", cut(30)},
        {"samples cut short", cut(good.size() - 1)},
        {"big-endian RIFX",
         [&] {
             // One changed byte in an otherwise good file ties the refusal to the tag itself.
             Bytes b = good;
             b[3] = 'X';
             return b;
         }()},
        {"not a WAVE form",
         riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", zeros(2))}, "AVI ")},
        {"text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '\n'}},
        {"no format chunk", riff({chunk("data", zeros(20))})},
        {"no data chunk", riff({chunk("fmt ", fmtBody(1, 1, 22050, 16))})},
        {"format chunk too small", riff({chunk("fmt ", zeros(14)), chunk("data", zeros(20))})},
        {"data larger than the file",
         riff({chunk("fmt ", fmtBody(1, 1, 22050, 16)), chunk("data", zeros(20), 0xFFFFFFFF)})},
        {"leading chunk larger than the file",
         riff({chunk("JUNK", zeros(4), 0xFFFFFFF0), chunk("fmt ", fmtBody(1, 1, 22050, 16)),
               chunk("data", zeros(20))})},
        {"extensible with a foreign sub-format",
         riff({chunk("fmt ", extensibleFmtBody(1, 16, true)), chunk("data", zeros(40))})},
        {"extensible without its extension",
         riff({chunk("fmt ", fmtBody(0xFFFE, 1, 22050, 16)), chunk("data", zeros(20))})},
    };
    // The claimed lengths near 2^32 in the table catch sums done in 32 bits: a body at offset 20
    // claiming 0xFFFFFFF0 bytes would seem to end at offset 4, well inside the file.
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(parseWav(file).has_value());
    }
}

}  // namespace
}  // namespace pellora::ui
