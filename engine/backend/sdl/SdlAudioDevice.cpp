/*
 * Plays voices through SDL_mixer, whose state is global, so Open lets one instance exist at a time
 * and gives a silent HeadlessAudioDevice when it fails. Start takes a chunk for the clip from
 * ChunkFor's cache, puts it on a channel and files the voice under a new id; Stop or Update takes
 * it off again. Update must run every frame: it turns the finished tail of a looping clip into the
 * full loop, forgets voices that ended and then frees chunks whose clip is gone. Voices own their
 * clips and chunks only watch them, which decides the order of release.
 */
#include "engine/backend/sdl/SdlAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdl"};
}  // namespace
namespace {

constexpr int kMaxChannels = 256;
bool deviceOpen = false;

// Lowest byte first on any host, as WAV needs: 0x1234 in two bytes is 0x34, 0x12.
void PutLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A WAV image of the clip: SDL_mixer then converts it to whatever format the device opened with.
std::vector<uint8_t> WavImage(const AudioClip& clip) {
    const auto& pcm = clip.samples();
    // The samples of all channels are counted together, two bytes each: 1000 samples give 2000
    // bytes, and the size field after RIFF is then 2036, the 44-byte header less its first 8 bytes
    // plus the data.
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    const uint32_t channels = static_cast<uint32_t>(clip.channels());
    const uint32_t rate = static_cast<uint32_t>(clip.frequency());
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<uint8_t>(c));
    PutLE(out, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<uint8_t>(c));
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // integer PCM
    PutLE(out, channels, 2);
    PutLE(out, rate, 4);
    PutLE(out, rate * channels * 2, 4);
    PutLE(out, channels * 2, 2);
    PutLE(out, 16, 2);
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<uint8_t>(c));
    PutLE(out, dataBytes, 4);
    for (int16_t s : pcm) PutLE(out, static_cast<uint16_t>(s), 2);
    return out;
}

int MixerVolume(float v) {
    // 0.5 becomes 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioDevice> SdlAudioDevice::Open(int sampleRate, int channels) {
    FG_WARN_IF_RETURN(deviceOpen, std::make_unique<HeadlessAudioDevice>(),
                      "the sound device is already open; this one plays silence");
    FG_WARN_IF_RETURN(SDL_InitSubSystem(SDL_INIT_AUDIO) != 0, std::make_unique<HeadlessAudioDevice>(),
                      "no sound device ({}); the game plays silence", SDL_GetError());
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, std::clamp(channels, 1, 2), 1024) != 0) {
        FG_LOG_WARNING("cannot open the sound device ({}); the game plays silence", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<HeadlessAudioDevice>();
    }
    int frequency = 0, opened = 0;
    Uint16 format = 0;
    // What the device really opened with decides whether clips can play in place and how seconds
    // turn into bytes.
    Mix_QuerySpec(&frequency, &format, &opened);
    deviceOpen = true;
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, opened, format == AUDIO_S16SYS));
    Mix_AllocateChannels(device->channelCount);
    Log::Infof("audio: sound device open ({} Hz, {} channels, driver {})", frequency, opened,
               SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return device;
}

SdlAudioDevice::SdlAudioDevice(int frequency_, int channels_, bool samples16)
    : frequency(frequency_), deviceChannels(channels_), deviceSamples16(samples16) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels halt first, so that the mixer reads no chunk being freed. The tails go before the
    // chunks they point into, and the mixer closes after both. Clearing deviceOpen lets a later
    // Open try the sound device again.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices) Release(v);
    voices.clear();
    for (auto& [id, c] : chunks) Mix_FreeChunk(c.chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks.find(clip->Id());
    if (it != chunks.end()) return it->second.chunk;
    Mix_Chunk* chunk = nullptr;
    bool copied = false;
    if (deviceSamples16 && clip->frequency() == frequency && clip->channels() == deviceChannels) {
        // The clip already holds what the device plays: the chunk reads its samples in place
        // rather than keeping a second copy. Every voice holds its clip, and the chunk is dropped
        // once the clip is gone, so the samples outlive every use of the chunk.
        const auto& pcm = clip->samples();
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                  static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
    } else {
        std::vector<uint8_t> wav = WavImage(*clip);
        // The final 1 makes SDL_mixer close the stream. The chunk holds its own converted copy, so
        // wav may go at the end of this block.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        copied = true;
    }
    FG_WARN_IF_RETURN(!chunk, nullptr,
                      "cannot prepare clip \"{}\" for the sound device ({}); it plays silent", clip->name(),
                      Mix_GetError());
    chunks[clip->Id()] = {clip, chunk, copied};
    return chunk;
}

int SdlAudioDevice::PlayOnFreeChannel(Mix_Chunk* chunk, int loops, float volume) {
    for (;;) {
        for (int ch = 0; ch < channelCount; ++ch) {
            // A paused channel counts as playing, so it is never taken from its voice.
            if (Mix_Playing(ch)) continue;
            Mix_Volume(ch, MixerVolume(volume));  // before the first sample is mixed
            return Mix_PlayChannel(ch, chunk, loops) == ch ? ch : -1;
        }
        // All channels are busy: the count doubles up to the limit and the scan runs again, so 100
        // would go to 200 and then to 256. At the limit the caller gets -1.
        if (channelCount >= kMaxChannels) return -1;
        channelCount = std::min(kMaxChannels, channelCount * 2);
        Mix_AllocateChannels(channelCount);
    }
}

VoiceId SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                              double startSeconds) {
    if (!clip) return 0;
    Mix_Chunk* full = ChunkFor(clip);
    if (!full) return 0;
    Voice v;
    v.clip = clip;
    Mix_Chunk* toPlay = full;
    int loops = loop ? -1 : 0;
    const Uint32 frameBytes = static_cast<Uint32>(deviceChannels * 2);
    // Seconds are cut to whole frames before they become bytes, so left and right never swap: 0.5
    // seconds at 44100 Hz stereo is 22050 frames, 88200 bytes.
    const Uint32 offset = startSeconds > 0 ? static_cast<Uint32>(startSeconds * frequency) * frameBytes : 0;
    if (offset > 0 && offset < full->alen) {
        // A chunk always starts at its first sample: play the rest of the clip from a view into the
        // converted buffer, then (when looping) the whole clip from Update.
        v.tail = Mix_QuickLoad_RAW(full->abuf + offset, full->alen - offset);
        if (v.tail) {
            toPlay = v.tail;
            loops = 0;
            v.loopAfterTail = loop;
        }
    } else if (offset >= full->alen && !loop) {
        return 0;  // starts past its end: nothing to hear
    }
    int channel = PlayOnFreeChannel(toPlay, loops, volume);
    if (channel < 0) {
        FG_LOG_WARNING("no free channel for \"{}\" ({}); it plays silent", clip->name(), Mix_GetError());
        if (v.tail) Mix_FreeChunk(v.tail);
        return 0;
    }
    // A voice that ended on its own may still be listed on the channel just reused.
    for (auto it = voices.begin(); it != voices.end();) {
        // Without this the old id would still lead to the channel, and a late Stop for it would
        // halt the new sound.
        if (it->second.channel == channel) {
            Release(it->second);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
    v.channel = channel;
    VoiceId id = nextId++;
    if (nextId == 0) nextId = 1;
    voices.emplace(id, std::move(v));
    return id;
}

void SdlAudioDevice::Release(Voice& v) {
    // Frees only the tail's small header; the buffer it points into belongs to the full chunk,
    // which stays cached.
    if (v.tail) Mix_FreeChunk(v.tail);
    v.tail = nullptr;
    v.clip.reset();
}

void SdlAudioDevice::Stop(VoiceId voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    Mix_HaltChannel(it->second.channel);
    Release(it->second);
    voices.erase(it);
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    it->second.paused = paused;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = voices.find(voice);
    if (it != voices.end()) Mix_Volume(it->second.channel, MixerVolume(volume));
}

void SdlAudioDevice::Update(double /*seconds*/) {
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& v = it->second;
        // True for a paused channel as well, so held voices stay listed.
        if (Mix_Playing(v.channel)) {
            ++it;
            continue;
        }
        if (v.loopAfterTail) {
            Mix_FreeChunk(v.tail);
            v.tail = nullptr;
            v.loopAfterTail = false;
            // The channel keeps its volume, so only the chunk is set; the -1 loops it without end.
            // If this fails the voice is dropped below.
            if (Mix_Chunk* full = ChunkFor(v.clip);
                full && Mix_PlayChannel(v.channel, full, -1) == v.channel) {
                ++it;
                continue;
            }
        }
        Release(v);
        it = voices.erase(it);
    }
    // Runs after the ended voices let go of their clips, so a clip they were the last to hold
    // loses its chunk in the same frame.
    DropUnusedChunks();
}

size_t SdlAudioDevice::CopiedBytes() const {
    size_t bytes = 0;
    for (const auto& [id, c] : chunks)
        if (c.copied) bytes += c.chunk->alen;
    return bytes;
}

void SdlAudioDevice::DropUnusedChunks() {
    // A clip nobody holds any more cannot be sounding (every voice holds its clip).
    for (auto it = chunks.begin(); it != chunks.end();) {
        if (it->second.clip.expired()) {
            // For a chunk that reads the clip in place this frees only the header, so it does not
            // matter that the samples are already gone.
            Mix_FreeChunk(it->second.chunk);
            it = chunks.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fg
