#pragma once
// Writes PCM as a RIFF/WAVE image (16-bit PCM): for handing a generated clip to an audio library
// that loads WAV from memory, and for listening to a clip outside the game.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/sound/PcmBuffer.hpp"

namespace fg {

class WavWriter {
public:
    /// Size of the header in front of the sample data.
    static constexpr size_t kHeaderBytes = 44;

    /// The whole WAV image of `pcm`. A buffer that cannot be one (no valid rate or channel count,
    /// samples not whole frames, or too large for a WAV) logs an error and gives an empty image.
    static std::vector<uint8_t> ToBytes(const PcmBuffer& pcm);
    /// Writes the image to `path`, replacing any file there. False, with an error logged, when the
    /// buffer is invalid or the file cannot be written.
    static bool WriteFile(const PcmBuffer& pcm, const std::string& path);
};

}  // namespace fg
