#pragma once
// Raw 16-bit PCM as the synthesizer makes it. Knows nothing of the engine, so the sound manager can
// wrap it into whatever clip type the audio backend wants (or a WAV image of it).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fg {

struct PcmBuffer {
    int sampleRate = 44100;
    /// 1 = mono, 2 = interleaved left/right.
    int channels = 1;
    std::vector<int16_t> samples;

    /// Frames per channel divided by the rate; 0 for a buffer with no valid rate or channel count.
    float DurationSeconds() const;
    /// Sample frames (one sample per channel each).
    size_t FrameCount() const;
};

}  // namespace fg
