/*
 * Builds a complete 16-bit PCM WAV image in memory and writes it to disk in one go. WriteFile
 * relies on ToBytes for the checks, so a buffer that is refused never creates or truncates a file.
 */
#include "framework/sound/WavWriter.hpp"

#include <cstdio>
#include <limits>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sound"};
}  // namespace

namespace {

// Shifts put the low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

// The array type admits four-letter literals only; the fifth char is the terminating zero, which
// is not written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> WavWriter::ToBytes(const PcmBuffer& pcm) {
    // This check must precede the next one, which divides by the channel count.
    FG_FAIL_IF_RETURN(pcm.sampleRate <= 0 || pcm.channels < 1 || pcm.channels > 2, {},
                      "cannot write a WAV with sample rate {} and {} channels", pcm.sampleRate, pcm.channels);
    FG_FAIL_IF_RETURN(pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0, {},
                      "cannot write a WAV of {} samples in {} channels: not whole frames", pcm.samples.size(),
                      pcm.channels);
    const uint64_t dataBytes = pcm.samples.size() * sizeof(int16_t);
    // RIFF sizes are 32-bit and count everything after the first 8 bytes.
    FG_FAIL_IF_RETURN(dataBytes + kHeaderBytes - 8 > std::numeric_limits<uint32_t>::max(), {},
                      "cannot write a WAV of {} bytes of samples: too large", dataBytes);
    const auto channels = static_cast<uint16_t>(pcm.channels);
    const auto rate = static_cast<uint32_t>(pcm.sampleRate);
    const auto blockAlign = static_cast<uint16_t>(channels * sizeof(int16_t));

    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, static_cast<uint32_t>(dataBytes + kHeaderBytes - 8));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);  // size of the PCM format block
    Put16(out, 1);   // PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second: 44100 Hz mono gives 44100 * 2 = 88200.
    Put32(out, rate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);  // bits per sample
    PutTag(out, "data");
    Put32(out, static_cast<uint32_t>(dataBytes));
    for (int16_t s : pcm.samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool WavWriter::WriteFile(const PcmBuffer& pcm, const std::string& path) {
    const std::vector<uint8_t> bytes = ToBytes(pcm);
    // Empty means refused: a valid buffer without samples still yields its header.
    if (bytes.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FG_FAIL_IF_RETURN(file == nullptr, false, "cannot open '{}' to write a WAV", path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show up only here. It runs even after a
    // short write, so the handle is released either way; a partial file may remain.
    const bool closed = std::fclose(file) == 0;
    FG_FAIL_IF_RETURN(!written || !closed, false, "writing the WAV '{}' failed", path);
    return true;
}

}  // namespace fg
