#pragma once
// Registers the game's generated sprites in SpriteRegistry under their fixed names. Everything
// is drawn by our own code, the same pixels on every run, when it is first needed.
#include <string>
#include <vector>

namespace fg {

class ArtFactory {
public:
    /// Registers the recipe of every sprite of SpriteNames(); each is drawn the first time its
    /// pixels are needed (the window's backend also draws them ahead, a few per frame). Main
    /// thread, once at start (calling it again re-registers the same recipes under new
    /// versions). "dot" is left alone when the engine has registered one already.
    static void RegisterAll();
    /// The name of every sprite RegisterAll registers, "dot" included.
    static std::vector<std::string> SpriteNames();

    /// "monster_N" / "robot_N", or with `enemy` "enemy_monster_N" / "enemy_robot_N".
    static std::string MonsterName(int level, bool enemy = false);
    static std::string RobotName(int level, bool enemy = false);
    /// "gacha_melee_N" / "gacha_range_N": the gacha wheel's unit icons.
    static std::string GachaIconName(int level, bool ranged);
    /// "monster_locked_N" / "robot_locked_N": the library's look of a level not yet reached.
    static std::string LockedName(int level, bool ranged);
    /// "boss_icon_K": the level strip's mark of a boss of unit kind index K (0-19).
    static std::string BossIconName(int kindIndex);
    /// "projectile_N": the shot of the ranged unit of level N.
    static std::string ProjectileName(int level);
};

}  // namespace fg
