#pragma once
// The clip library: which clip plays for each named effect, interface sound and music category,
// plus the jingles and coin sounds the screens pick at random. A data asset shared by the sound
// manager and the screens; the game fills one from its own synthesizer (game/sound/SoundLibrary).
#include <memory>
#include <vector>

#include "framework/sound/SoundTypes.hpp"

namespace fg {

class AudioClip;

using ClipRef = std::shared_ptr<const AudioClip>;

/// One named effect of the library.
struct Sound {
    ClipRef clip;
    SFX name = SFX::clickSFX;
};

/// One interface sound of the library.
struct UISound {
    ClipRef clip;
    UISfx name = UISfx::popupSfx;
};

class SoundPrefab {
public:
    std::vector<Sound> clips;
    std::vector<UISound> uiClips;
    /// Kept for the designers' data; nothing plays them.
    std::vector<ClipRef> ambientClips;
    std::vector<ClipRef> menuThemes;
    std::vector<ClipRef> battleThemes;
    std::vector<ClipRef> bossBattleThemes;
    /// Kept for the designers' data; nothing plays them.
    std::vector<ClipRef> menuEventThemes;
    std::vector<ClipRef> coinClips;
    std::vector<ClipRef> winClips;
    std::vector<ClipRef> loseClips;
    std::vector<ClipRef> manHitVoiceClips;
    std::vector<ClipRef> normalAttackClips;

    /// The clip of the last entry named `sfx` (a later entry overrides an earlier one), or
    /// nullptr when none is. Main thread.
    ClipRef GetClip(SFX sfx) const;
    /// The same over `uiClips`.
    ClipRef GetUIClip(UISfx sfx) const;
    /// A random track of the category: `battle` from battleThemes, `theme` from menuThemes, any
    /// other value from bossBattleThemes. The game's seeded random source picks. Main thread.
    ClipRef GetMusicClip(Music music) const;
    /// A random clip of winClips, loseClips, coinClips, normalAttackClips, manHitVoiceClips.
    ClipRef GetWinClip() const;
    ClipRef GetLoseClip() const;
    ClipRef GetCoinClip() const;
    ClipRef GetNormalAttackClip() const;
    ClipRef GetManHitClip() const;
};

}  // namespace fg
