#pragma once
// Shared names and small helpers of the framework: scene and skill names, the compact number
// format of the coin display, the sheet-to-rows conversion of the design data import, the
// Bezier point of flying icons, list shuffling, and a handful of grid and angle helpers.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Vec.hpp"
#include "framework/core/RowData.hpp"

namespace fg {

class Transform;

class GameUtility {
public:
    GameUtility() = delete;

    // Compile-time texts, so no other static initialiser can ever read them unset.
    static constexpr std::string_view HOME_SCENE = "HomeScene";
    static constexpr std::string_view LOAD_SCENE = "LoadingScene";
    static constexpr std::string_view skillCallDownName = "CALL DOWN";
    static constexpr std::string_view skillFreezingFieldName = "FREEZING FIELD";
    static constexpr std::array<std::string_view, 4> ranks = {"ST", "ND", "RD", "TH"};
    static constexpr std::string_view GAME_SCENE = "GameScene";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_MOVE = "Run";
    static constexpr std::string_view ANIM_DIE = "Die";
    static constexpr std::string_view ANIM_ATTACK = "Attack";
    static constexpr std::string_view TRIGGER_CLOSE = "Close";
    static constexpr std::string_view TRIGGER_OPEN = "Open";
    static constexpr std::string_view BORDER_TAG = "Border";
    static constexpr std::string_view TRUCK_TAG = "Truck";
    static constexpr std::string_view CHARACTER_TAG = "Character";
    static constexpr std::string_view BALLOON_TAG = "Balloon";
    static constexpr std::string_view BODYPART_TAG = "BodyPart";
    static constexpr std::string_view DOUBLE_DOT = ":";
    static constexpr std::string_view ZERO = "0";
    static constexpr std::string_view SLASH = "/";
    static constexpr std::string_view location = "Location";
    static constexpr std::string_view wither = "Wither";
    static constexpr std::string_view PlayerBaseLayer = "PlayerBase";
    static constexpr std::string_view empty = "";
    static constexpr std::string_view skillHitPointName = "HIP POINTS";
    static constexpr std::string_view skillDamageName = "DAMAGE";

    static constexpr Vec3 v3Zero{};

    /// Gravity of the launch-angle helpers below (only its magnitude is used).
    static inline Vec3 gravity{0, -9.81f, 0};

    /// Compact text of a count: above 1000000 whole millions with "M", above 1000 whole
    /// thousands with "k", one truncated decimal when it is not zero; 1000 and below (and
    /// negative numbers) in plain digits. 1000 gives "1000", 1000000 gives "1000k".
    static std::string NumberToText(int number);

    /// Turns a sheet (a JSON array of rows, each an array of string or number cells, all rows
    /// as long as the first) into rows of cell texts. Numbers become plain decimal text with no
    /// locale and no trailing ".0"; strings are kept as they are. Any other shape or cell kind
    /// (null, bool, object, nested array, rows of different lengths) fails the whole sheet:
    /// the reason is logged and the result is empty (std::nullopt). An array of 0 rows gives
    /// an empty list.
    static std::optional<std::vector<RowData>> SetUp(const nlohmann::json& data);

    /// Quadratic Bezier point from a (t = 0) through control b to o (t = 1); t is not clamped.
    static Vec3 CalculatePoint(float t, Vec3 a, Vec3 b, Vec3 o);

    /// Shuffles in place with the game's seeded random source (each order equally likely).
    template <class T>
    static void Shuffle(std::vector<T>& inputList);

    /// Three-digit level text: 7 gives "007", 42 gives "042", 123 gives "123".
    static std::string ToLevel(int level);

    static Vec3 GetV3Zero() { return v3Zero; }
    /// Unit vector in the xy plane at `angle` degrees from +x.
    static Vec3 GetVectorFromAngle(float angle);
    /// Angle of the direction's x and y in degrees, in [0, 360); a zero vector gives 0.
    static float GetAngleFromVector(Vec3 dir);
    /// As GetAngleFromVector, on the ground plane (x and z).
    static float GetAngleFromVectorZ(Vec3 dir);
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Abs(float v) { return v < 0 ? -v : v; }
    static double Abs(double v) { return v < 0 ? -v : v; }
    static int Abs(int v) { return v < 0 ? -v : v; }
    /// Brings an angle past +-360 back by one turn, then clamps it to lfMin..lfMax.
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);
    /// Place suffix: 1 "ST", 2 "ND", 3 "RD", 4 and above "TH". A rank below 1 has no suffix:
    /// it is logged and gives the empty text.
    static std::string GetRankText(int rank);
    /// Random integer in min..max-2; when it hits `except` it moves 10 away from it (either
    /// way, equally likely), clamped to min..max.
    static int randomIntExcept(int min, int max, int except);
    /// Grid cell on the ground plane (x along columns, z along rows); row and col are both -1
    /// outside the grid, and for a cell size that is not positive (logged).
    static void GetCoordinateByPosition(Vec3 pos, Vec3 startPos, Vec2 size, int rows, int cols, int& row,
                                        int& col);
    /// Corner of a grid cell on the ground plane (y is 0).
    static void GetPositionByCoordinate(Vec3 startPos, Vec2 size, int row, int col, Vec3& pos);
    /// Where a catcher running at catcherSpeed meets a target moving at targetSpeed, on the
    /// ground plane (y is ignored and kept from targetPosition), at the later of the two
    /// meeting times. std::nullopt when there is no such meeting: equal speeds (the meeting
    /// equation is no longer quadratic), no real meeting time (the target gets away), or a
    /// later meeting time that is already past.
    static std::optional<Vec3> GetCatchPoint(Vec3 targetPosition, Vec3 targetSpeed, Vec3 catcherPosition,
                                             float catcherSpeed);

    /// Launch angle in degrees toward `point` from firePoint at `speed`, on the z axis: the
    /// distance is the z difference alone, the height the y difference; direction is (0, 0, z
    /// difference). Of two arcs it takes the high one 4 times in 100, else the low one. When
    /// no arc reaches the point the angle is 45 degrees.
    static void GetAngleWithSpeed(Vec3 point, float speed, Transform& firePoint, float& angle,
                                  Vec3& direction);
    /// As GetAngleWithSpeed, always the low arc.
    static void GetAngleWithSpeedAutoMan(Vec3 point, float speed, Transform& firePoint, float& angle);
    /// Launch speed toward `point` at `angle` degrees, over the x and z distance; 0 when no
    /// speed reaches it.
    static float GetSpeedWithAngleAutoMan(Vec3 point, float angle, Transform& firePoint);
};

template <class T>
void GameUtility::Shuffle(std::vector<T>& inputList) {
    const int count = static_cast<int>(inputList.size());
    for (int i = 0; i + 1 < count; ++i) {
        int j = Random::Range(i, count);
        using std::swap;
        swap(inputList[i], inputList[j]);
    }
}

}  // namespace fg
