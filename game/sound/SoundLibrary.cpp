#include "game/sound/SoundLibrary.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "game/sound/ClipFactory.hpp"

namespace fg {
namespace {

// A clip synthesized the first time it is played (the window makes them ahead, between frames),
// by a factory of the same seed and rate: nothing waits for sounds at start, and the samples live
// in the clip only.
ClipRef MakeClip(const ClipFactory& factory, std::string_view name) {
    if (!ClipFactory::IsKnown(name)) {
        factory.Make(name);  // logs the unknown name
        return nullptr;
    }
    return AudioClip::CreateDeferred(std::string(name), factory.SampleRate(), ClipFactory::kChannels,
                                     [maker = ClipFactory(factory.Seed(), factory.SampleRate()),
                                      clipName = std::string(name)] { return maker.Make(clipName).samples; });
}

void AddClip(std::vector<ClipRef>& list, ClipFactory& factory, std::string_view name) {
    if (auto clip = MakeClip(factory, name)) list.push_back(std::move(clip));
}

}  // namespace

std::shared_ptr<SoundPrefab> MakeSoundLibrary(ClipFactory& factory) {
    auto lib = std::make_shared<SoundPrefab>();
    for (int i = static_cast<int>(SFX::clickSFX); i <= static_cast<int>(SFX::freezeSfx); ++i) {
        const SFX sfx = static_cast<SFX>(i);
        if (auto clip = MakeClip(factory, SFXName(sfx))) lib->clips.push_back({std::move(clip), sfx});
    }
    if (auto clip = MakeClip(factory, UISfxName(UISfx::popupSfx))) lib->uiClips.push_back({std::move(clip), UISfx::popupSfx});

    for (std::string_view name : ClipFactory::MusicNames(MusicName(Music::theme))) AddClip(lib->menuThemes, factory, name);
    for (std::string_view name : ClipFactory::MusicNames(MusicName(Music::battle))) AddClip(lib->battleThemes, factory, name);
    for (std::string_view name : ClipFactory::MusicNames(MusicName(Music::boss))) AddClip(lib->bossBattleThemes, factory, name);

    AddClip(lib->coinClips, factory, "coin");
    AddClip(lib->winClips, factory, "win");
    AddClip(lib->loseClips, factory, "lose");
    // The same clip objects as the named effects: one copy of the samples, and a voice of either
    // shows up under the effect's name.
    if (auto clip = lib->GetClip(SFX::atttackSFX)) lib->normalAttackClips.push_back(clip);
    if (auto clip = lib->GetClip(SFX::hitSFX)) lib->manHitVoiceClips.push_back(clip);
    return lib;
}

}  // namespace fg
