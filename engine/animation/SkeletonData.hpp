#pragma once
// The skeletal-animation stand-in's data: a figure's named clips (duration, loop flag, timed
// events with a name and an integer, and the motion the figure makes) and its skins. Clip
// tables live in assets/anim/skeletons.json, one entry per skeleton:
//
//   "melee": {
//     "sprite": "",                                   optional: the figure's sprite name
//     "skins": { "ally": { "tint": [255,255,255,255], "sprite": "" }, "enemy": { ... } },
//     "clips": { "Attack_01": { "duration": 0.6, "loop": false, "motion": "lunge",
//                               "events": [ { "name": "attack_event", "time": 0.3, "int": 1 } ] } }
//   }
//
// Motions: "none", "bob", "walk", "lunge", "fall", "cheer", "dance", "dance_spin".
// A unit kind that needs its own picture copies a loaded skeleton and sets `sprite` (or a skin's
// sprite) before handing it to its SkeletonAnimation.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg {

struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float time = 0;
};

enum class SkeletonMotion { None, Bob, Walk, Lunge, Fall, Cheer, Dance, DanceSpin };

struct SkeletonClip {
    std::string name;
    float duration = 0;
    bool loop = false;  // how the clip is meant to play; SetAnimation's flag decides
    SkeletonMotion motion = SkeletonMotion::None;
    std::vector<SkeletonEvent> events;  // sorted by time
    float Duration() const { return duration; }
};

struct SkeletonSkin {
    std::string name;
    std::string sprite;  // "" keeps the skeleton's sprite
    Color tint = Color::White();
};

class SkeletonData {
public:
    std::string name;
    std::string sprite;
    std::vector<SkeletonClip> clips;
    std::vector<SkeletonSkin> skins;

    const SkeletonClip* FindClip(const std::string& clipName) const;
    const SkeletonSkin* FindSkin(const std::string& skinName) const;

    /// The skeleton `skeletonName` of assets/anim/skeletons.json (read once per assets root),
    /// or nullptr with an error logged.
    static std::shared_ptr<const SkeletonData> Load(const std::string& skeletonName);
    /// Every skeleton of a table's JSON text. Bad entries are logged and left out; text that is
    /// not a JSON object gives none.
    static std::vector<std::shared_ptr<SkeletonData>> ParseTable(const std::string& jsonText);
};

}  // namespace fg
