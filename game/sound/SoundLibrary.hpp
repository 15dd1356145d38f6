#pragma once
// The game's clip library: every effect, jingle and music track of the game, synthesized by its
// own ClipFactory, in the sound manager's data asset.
#include <memory>

#include "framework/sound/SoundPrefab.hpp"

namespace fg {

class ClipFactory;

/// The game's library, every clip synthesized with the seed and rate of `factory` the first
/// time it is played or made ahead (AudioClip::MakeDeferredAhead); nothing is synthesized
/// here and `factory` need not outlive the library. The ten effects and the interface pop under their own names, the coin sound and
/// the jingles, every track of each music category; the attack and hit-voice arrays, which
/// have no sounds of their own, reuse `atttackSFX` and `hitSFX`. Main thread.
std::shared_ptr<SoundPrefab> MakeSoundLibrary(ClipFactory& factory);

}  // namespace fg
