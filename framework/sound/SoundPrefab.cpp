#include "framework/sound/SoundPrefab.hpp"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "framework/sound/ClipFactory.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sound"};
}  // namespace

namespace {

// The designers promise every drawn-from array holds a clip; an empty one is their mistake, so
// it is reported and the caller gets no clip (which plays nothing) rather than a crash.
ClipRef PickRandom(const std::vector<ClipRef>& list, std::string_view field) {
    FG_FAIL_IF_RETURN(list.empty(), nullptr, "{} is empty; nothing to play", field);
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

template <class Entry, class Name>
ClipRef LastMatch(const std::vector<Entry>& entries, Name name) {
    ClipRef found;
    for (const Entry& e : entries)
        if (e.name == name) found = e.clip;
    return found;
}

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

ClipRef SoundPrefab::GetClip(SFX sfx) const { return LastMatch(clips, sfx); }

ClipRef SoundPrefab::GetUIClip(UISfx sfx) const { return LastMatch(uiClips, sfx); }

ClipRef SoundPrefab::GetMusicClip(Music music) const {
    switch (music) {
        case Music::battle: return PickRandom(battleThemes, "battleThemes");
        case Music::theme: return PickRandom(menuThemes, "menuThemes");
        default: return PickRandom(bossBattleThemes, "bossBattleThemes");
    }
}

ClipRef SoundPrefab::GetWinClip() const { return PickRandom(winClips, "winClips"); }
ClipRef SoundPrefab::GetLoseClip() const { return PickRandom(loseClips, "loseClips"); }
ClipRef SoundPrefab::GetCoinClip() const { return PickRandom(coinClips, "coinClips"); }
ClipRef SoundPrefab::GetNormalAttackClip() const { return PickRandom(normalAttackClips, "normalAttackClips"); }
ClipRef SoundPrefab::GetManHitClip() const { return PickRandom(manHitVoiceClips, "manHitVoiceClips"); }

std::shared_ptr<SoundPrefab> SoundPrefab::FromClipFactory(ClipFactory& factory) {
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
