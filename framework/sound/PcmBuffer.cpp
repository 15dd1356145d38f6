#include "framework/sound/PcmBuffer.hpp"

namespace fg {

size_t PcmBuffer::FrameCount() const {
    if (channels <= 0) return 0;
    return samples.size() / static_cast<size_t>(channels);
}

float PcmBuffer::DurationSeconds() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate);
}

}  // namespace fg
