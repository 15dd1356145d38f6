#include "framework/sound/SoundPrefab.hpp"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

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

}  // namespace fg
