/*
 * Builds a single catalogue that pairs each sprite name with a function that draws it. RegisterAll
 * hands those functions to the SpriteRegistry as recipes, and SpriteNames lists the names from the
 * same catalogue. Building it draws nothing, because the drawing code sits inside the lambdas. The
 * name functions at the end are used by the catalogue itself, so code that looks up a numbered
 * sprite should build the name through them too.
 */
#include "framework/art/ArtFactory.hpp"

#include <functional>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/render/Image.hpp"
#include "framework/art/BackdropArt.hpp"
#include "framework/art/IconArt.hpp"
#include "framework/art/ScreenArt.hpp"
#include "framework/art/UiArt.hpp"
#include "framework/art/UnitArt.hpp"

namespace fg {
namespace {

using art::UnitArt;

// The function is kept rather than a finished Image, so listing names costs no drawing.
struct Entry {
    std::string name;
    std::function<Image()> draw;
};

/// Every sprite with the code that draws it, in one table so the list of names and what is
/// registered can never drift apart.
std::vector<Entry> Catalogue() {
    std::vector<Entry> e;
    // Levels count from 0. The lambdas copy l, since they run after the loop variable is gone. The
    // flag given to the name and to the drawing must agree, or an enemy name would show the
    // player's look.
    for (int l = 0; l < UnitArt::kLevels; ++l) {
        e.push_back({ArtFactory::MonsterName(l), [l] { return UnitArt::Monster(l, false); }});
        e.push_back({ArtFactory::RobotName(l), [l] { return UnitArt::Robot(l, false); }});
        e.push_back({ArtFactory::MonsterName(l, true), [l] { return UnitArt::Monster(l, true); }});
        e.push_back({ArtFactory::RobotName(l, true), [l] { return UnitArt::Robot(l, true); }});
        e.push_back({ArtFactory::ProjectileName(l), [l] { return UnitArt::Projectile(l); }});
    }
    e.push_back({"tile", [] { return art::UiArt::Tile(false); }});
    e.push_back({"tile_highlight", [] { return art::UiArt::Tile(true); }});
    e.push_back({"tile_marker", [] { return art::UiArt::TileMarker(); }});
    e.push_back({"board", [] { return art::UiArt::Board(); }});
    for (const char* style : {"green", "blue", "gray", "red", "disabled"})
        e.push_back({std::string("button_") + style, [style] { return art::UiArt::Button(style); }});
    e.push_back({"panel", [] { return art::UiArt::Panel(); }});
    e.push_back({"panel_header", [] { return art::UiArt::PanelHeader(); }});
    e.push_back({"progress_back", [] { return art::UiArt::ProgressBack(); }});
    e.push_back({"progress_fill", [] { return art::UiArt::ProgressFill(); }});
    e.push_back({"health_back", [] { return art::UiArt::HealthBack(); }});
    e.push_back({"health_fill", [] { return art::UiArt::HealthFill(); }});
    e.push_back({"toggle_on", [] { return art::UiArt::Toggle(true); }});
    e.push_back({"toggle_off", [] { return art::UiArt::Toggle(false); }});
    e.push_back({"tab_active", [] { return art::UiArt::Tab(true); }});
    e.push_back({"tab_inactive", [] { return art::UiArt::Tab(false); }});
    e.push_back({"banner_win", [] { return art::UiArt::Banner(true); }});
    e.push_back({"banner_lose", [] { return art::UiArt::Banner(false); }});
    e.push_back({"wheel_segment", [] { return art::UiArt::WheelSegment(false); }});
    e.push_back({"wheel_segment_selected", [] { return art::UiArt::WheelSegment(true); }});
    e.push_back({"wheel_pointer", [] { return art::UiArt::WheelPointer(); }});
    e.push_back({"dot", [] { return art::UiArt::Dot(); }});
    // A separate entry from the icons below, whose names are built from their kinds and do not
    // include a bare "coin".
    e.push_back({"coin", [] { return art::IconArt::Icon("coin", 96); }});
    // The recipes keep each kind as a string_view, not a copy, so the text behind Kinds() must
    // live as long as the registered recipes do.
    for (std::string_view kind : art::IconArt::Kinds()) {
        // Three kinds have names of their own; the others get the icon_ prefix, so a kind "gear"
        // would become icon_gear. A kind added to Kinds() therefore gets a sprite without a change
        // here.
        std::string name;
        if (kind == "call_down")
            name = "skill_call_down";
        else if (kind == "freezing_field")
            name = "skill_freezing_field";
        else if (kind == "notice")
            name = "notice_dot";
        else
            name = "icon_" + std::string(kind);
        // Only the notice dot is drawn smaller than the rest.
        int size = kind == "notice" ? 48 : 128;
        // Moving the name is fine because the lambda captures the kind, not the name.
        e.push_back({std::move(name), [kind, size] { return art::IconArt::Icon(kind, size); }});
    }
    // The smaller screens: strip dots, day cells, mission rows, tick, unlit star, and per unit
    // level the gacha icons and the library's locked looks.
    using art::ScreenArt;
    e.push_back({"dot_locked", [] { return ScreenArt::StripDot(ScreenArt::DotLook::locked); }});
    e.push_back({"dot_finished", [] { return ScreenArt::StripDot(ScreenArt::DotLook::finished); }});
    e.push_back({"dot_current", [] { return ScreenArt::StripDot(ScreenArt::DotLook::current); }});
    e.push_back({"day_cell", [] { return ScreenArt::DayCell(false); }});
    e.push_back({"day_cell_today", [] { return ScreenArt::DayCell(true); }});
    e.push_back({"day_corner", [] { return ScreenArt::DayCorner(false); }});
    e.push_back({"day_corner_today", [] { return ScreenArt::DayCorner(true); }});
    e.push_back({"mission_row", [] { return ScreenArt::MissionRow(false); }});
    e.push_back({"mission_row_claimed", [] { return ScreenArt::MissionRow(true); }});
    // This name and the next share the icon_ prefix with the loop above, so Kinds() must not
    // contain "tick" or "star_off", or two entries would have one name.
    e.push_back({"icon_tick", [] { return ScreenArt::Tick(); }});
    e.push_back({"icon_star_off", [] { return ScreenArt::StarOff(); }});
    for (int l = 0; l < UnitArt::kLevels; ++l) {
        // The same drawing as the player's own unit, under a second name; false stands for
        // monsters and true for robots, here and in LockedName.
        e.push_back({ArtFactory::GachaIconName(l, false), [l] { return UnitArt::Monster(l, false); }});
        e.push_back({ArtFactory::GachaIconName(l, true), [l] { return UnitArt::Robot(l, false); }});
        e.push_back({ArtFactory::LockedName(l, false),
                     [l] { return ScreenArt::Silhouette(UnitArt::Monster(l, false)); }});
        e.push_back({ArtFactory::LockedName(l, true),
                     [l] { return ScreenArt::Silhouette(UnitArt::Robot(l, false)); }});
        // Boss icons start from the enemy look, unlike the gacha and locked pictures, which use
        // the player's.
        e.push_back(
            {ArtFactory::BossIconName(l), [l] { return ScreenArt::BossIcon(UnitArt::Monster(l, true)); }});
        // Robots follow the monsters in one index range: monsters take 0 to kLevels - 1, and robot
        // level 0 takes kLevels. Changing kLevels therefore renumbers every robot boss icon.
        e.push_back({ArtFactory::BossIconName(l + UnitArt::kLevels),
                     [l] { return ScreenArt::BossIcon(UnitArt::Robot(l, true)); }});
    }
    e.push_back({"bg_home", [] { return art::BackdropArt::Home(); }});
    e.push_back({"bg_battle", [] { return art::BackdropArt::Battle(); }});
    return e;
}

}  // namespace

// The engine's own dot is noticed only if it is registered before this runs. The logged count
// leaves a skipped dot out, so it can be one less than the number of names SpriteNames returns.
void ArtFactory::RegisterAll() {
    int count = 0;
    for (Entry& entry : Catalogue()) {
        // The engine may ship its own particle dot; ours is only the fallback.
        if (entry.name == "dot" && SpriteRegistry::Has("dot")) continue;
        // The catalogue is a temporary that lives until the loop ends, so its functions can be
        // moved out instead of copied.
        SpriteRegistry::RegisterRecipe(entry.name, std::move(entry.draw));
        ++count;
    }
    Log::Infof("art: registered {} sprites", count);
}

// Builds a fresh catalogue on each call. "dot" is listed even when RegisterAll leaves the engine's
// version in place.
std::vector<std::string> ArtFactory::SpriteNames() {
    std::vector<std::string> names;
    for (Entry& entry : Catalogue()) names.push_back(std::move(entry.name));
    return names;
}

// The number is the zero-based level without padding: level 3 gives "monster_3", or
// "enemy_monster_3" for an enemy.
std::string ArtFactory::MonsterName(int level, bool enemy) {
    return (enemy ? "enemy_monster_" : "monster_") + std::to_string(level);
}

std::string ArtFactory::RobotName(int level, bool enemy) {
    return (enemy ? "enemy_robot_" : "robot_") + std::to_string(level);
}

// The prefix says "range", not "ranged": level 2 gives "gacha_range_2" or "gacha_melee_2".
std::string ArtFactory::GachaIconName(int level, bool ranged) {
    return (ranged ? "gacha_range_" : "gacha_melee_") + std::to_string(level);
}

std::string ArtFactory::LockedName(int level, bool ranged) {
    return (ranged ? "robot_locked_" : "monster_locked_") + std::to_string(level);
}

// Takes the combined index, not a level: a robot's level needs kLevels added first, as the
// catalogue does.
std::string ArtFactory::BossIconName(int kindIndex) {
    return "boss_icon_" + std::to_string(kindIndex);
}

std::string ArtFactory::ProjectileName(int level) {
    return "projectile_" + std::to_string(level);
}

}  // namespace fg
