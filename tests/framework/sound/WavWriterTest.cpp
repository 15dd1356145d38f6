/*
 * Checks the WAV image built from a PCM buffer byte by byte, then the file written from it. Small
 * readers decode little-endian fields at fixed offsets, so the header is compared with the buffer
 * it came from and not with a stored sample file. ToBytes answers an invalid buffer with an empty
 * image, and WriteFile answers an unwritable path with false; both log an error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.hpp"
#include "framework/sound/WavWriter.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// The readers do not check bounds, so callers must make sure of the size first. The top byte is
// made unsigned before the shift because a value of 128 or more would not fit a signed int.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

struct WavCase {
    const char* what;
    PcmBuffer pcm;
};

TEST(WavWriterTest, HeaderDescribesTheSamplesAndSamplesFollowIt) {
    // The mono samples include both 16-bit limits and 258, whose bytes 1 and 2 differ, so swapped
    // bytes would read back as 513.
    const WavCase cases[] = {
        {"mono", {44100, 1, {0, 1, -1, 32767, -32768, 258}}},
        {"stereo", {22050, 2, {100, -100, 200, -200}}},
        {"empty", {44100, 1, {}}},
    };
    for (const auto& c : cases) {
        const auto bytes = WavWriter::ToBytes(c.pcm);
        const uint32_t dataBytes = static_cast<uint32_t>(c.pcm.samples.size() * 2);
        // Fatal on failure, since the reads below index into these bytes. An empty buffer still
        // gives the full 44-byte header.
        ASSERT_EQ(bytes.size(), 44u + dataBytes) << c.what;
        EXPECT_EQ(Tag(bytes, 0), "RIFF") << c.what;
        // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36, plus the samples.
        EXPECT_EQ(Read32(bytes, 4), 36u + dataBytes) << c.what;
        EXPECT_EQ(Tag(bytes, 8), "WAVE") << c.what;
        EXPECT_EQ(Tag(bytes, 12), "fmt ") << c.what;
        EXPECT_EQ(Read32(bytes, 16), 16u) << c.what;
        EXPECT_EQ(Read16(bytes, 20), 1u) << c.what;  // PCM
        EXPECT_EQ(Read16(bytes, 22), c.pcm.channels) << c.what;
        EXPECT_EQ(Read32(bytes, 24), static_cast<uint32_t>(c.pcm.sampleRate)) << c.what;
        // Bytes per second; the stereo case gives 22050 * 2 * 2 = 88200.
        EXPECT_EQ(Read32(bytes, 28), static_cast<uint32_t>(c.pcm.sampleRate * c.pcm.channels * 2)) << c.what;
        EXPECT_EQ(Read16(bytes, 32), c.pcm.channels * 2) << c.what;
        EXPECT_EQ(Read16(bytes, 34), 16u) << c.what;
        EXPECT_EQ(Tag(bytes, 36), "data") << c.what;
        EXPECT_EQ(Read32(bytes, 40), dataBytes) << c.what;
        for (size_t i = 0; i < c.pcm.samples.size(); ++i) {
            EXPECT_EQ(static_cast<int16_t>(Read16(bytes, 44 + 2 * i)), c.pcm.samples[i])
                << c.what << " sample " << i;
        }
    }
}

TEST(WavWriterTest, InvalidBufferIsLoggedAndGivesNoImage) {
    // Each case breaks one rule. In the last, three samples cannot be split into frames of two
    // channels.
    const WavCase cases[] = {
        {"no channels", {44100, 0, {1, 2}}},
        {"five channels", {44100, 5, {1, 2, 3, 4, 5}}},
        {"no sample rate", {0, 1, {1, 2}}},
        {"half a stereo frame", {44100, 2, {1, 2, 3}}},
    };
    for (const auto& c : cases) {
        LogCapture cap;
        EXPECT_TRUE(WavWriter::ToBytes(c.pcm).empty()) << c.what;
        EXPECT_EQ(cap.Count(LogLevel::Error, "cannot write a WAV"), 1) << c.what;
    }
}

TEST(WavWriterTest, WriteFileStoresTheImage) {
    test::TempDir dir;
    const PcmBuffer pcm{8000, 1, {5, -5, 1000}};
    const std::string path = (dir / "clip.wav").string();
    ASSERT_TRUE(WavWriter::WriteFile(pcm, path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, WavWriter::ToBytes(pcm));
}

TEST(WavWriterTest, WriteFileReportsAPathItCannotWrite) {
    test::TempDir dir;
    LogCapture cap;
    // The parent folder does not exist, and WriteFile does not create it.
    const std::string path = (dir / "missing-folder" / "clip.wav").string();
    EXPECT_FALSE(WavWriter::WriteFile(PcmBuffer{44100, 1, {1}}, path));
    EXPECT_EQ(cap.Count(LogLevel::Error, "cannot open"), 1);
}

}  // namespace
}  // namespace fg
