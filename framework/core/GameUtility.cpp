/*
 * Stateless helpers that turn numbers and sheet cells into text, map between angles, vectors and
 * grid cells, and aim at still or moving points. The launch helpers measure from the fire point,
 * leave the ballistics to ProjectileMath in radians with the magnitude of the shared gravity, and
 * convert to or from degrees at their own edge. Bad input is logged and answered with an empty or
 * marked result.
 */
#include "framework/core/GameUtility.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "framework/core/ProjectileMath.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"framework"};
}  // namespace
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
// What the launch helpers answer when no arc reaches the point: a plain 45 degree throw.
constexpr float kFallbackLaunchDegrees = 45.0f;

// Shortest text that reads back as the same double, in plain digits (never an exponent and
// never the C locale's decimal comma), so 150.0 is "150" and 2.5 is "2.5".
std::string PlainNumber(double value) {
    if (value == 0) return "0";  // also folds -0 into "0"
    // In plain digits the largest double takes 309 characters and the smallest 326, so 512 holds
    // any finite value.
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc{}) return std::to_string(value);  // cannot happen for a finite double
    return std::string(buffer, end);
}

// The text of one cell, or nothing when the cell is of a kind a sheet never holds.
std::optional<std::string> CellText(const nlohmann::json& cell) {
    // The JSON library keeps signed and unsigned whole numbers apart; reading each at its own type
    // keeps values beyond the int64 range exact.
    switch (cell.type()) {
        case nlohmann::json::value_t::string:
            return cell.get<std::string>();
        case nlohmann::json::value_t::number_integer:
            return std::to_string(cell.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(cell.get<uint64_t>());
        case nlohmann::json::value_t::number_float:
            return PlainNumber(cell.get<double>());
        default:
            return std::nullopt;
    }
}

}  // namespace

// Cuts digits off and never rounds up: 1999 gives "1.9k", 999999 gives "999.9k" and 1250000 gives
// "1.2M".
std::string GameUtility::NumberToText(int number) {
    // Thresholds are strict on purpose: exactly 1000 still shows in full and exactly a million
    // shows as "1000k", which is how the coin display has always read.
    if (number > 1000000) {
        int whole = number / 1000000;
        int rest = number % 1000000;
        std::string text = std::to_string(whole);
        if (rest >= 100000) text += "." + std::to_string(rest / 100000);
        return text + "M";
    }
    if (number > 1000) {
        int whole = number / 1000;
        int rest = number % 1000;
        std::string text = std::to_string(whole);
        // A rest below 100 would show as ".0", so it is left out: 1050 gives "1k".
        if (rest >= 100) text += "." + std::to_string(rest / 100);
        return text + "k";
    }
    return std::to_string(number);
}

// All or nothing: the first bad row or cell ends the conversion, and the rows built so far are
// discarded.
std::optional<std::vector<RowData>> GameUtility::SetUp(const nlohmann::json& data) {
    FG_FAIL_IF_RETURN(!data.is_array(), std::nullopt,
                      "GameUtility.SetUp: a sheet must be an array of rows, got {}", data.type_name());
    std::vector<RowData> rows;
    rows.reserve(data.size());
    size_t width = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        const auto& row = data[i];
        FG_FAIL_IF_RETURN(!row.is_array(), std::nullopt,
                          "GameUtility.SetUp: row {} must be an array of cells, got {}", i, row.type_name());
        // Row 0 sets the width for the whole sheet, so an empty first row requires all the others
        // to be empty too.
        if (i == 0) width = row.size();
        FG_FAIL_IF_RETURN(row.size() != width, std::nullopt,
                          "GameUtility.SetUp: row {} has {} cells, row 0 has {}", i, row.size(), width);
        RowData rowData;
        rowData.list.reserve(width);
        for (size_t j = 0; j < width; ++j) {
            auto text = CellText(row[j]);
            FG_FAIL_IF_RETURN(!text, std::nullopt,
                              "GameUtility.SetUp: cell ({}, {}) must be a string or a number, got {}", i, j,
                              row[j].type_name());
            rowData.list.push_back(std::move(*text));
        }
        rows.push_back(std::move(rowData));
    }
    return rows;
}

// The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes near
// b without reaching it.
Vec3 GameUtility::CalculatePoint(float t, Vec3 a, Vec3 b, Vec3 o) {
    float u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + o * (t * t);
}

std::string GameUtility::ToLevel(int level) {
    if (level < 10) return "00" + std::to_string(level);
    if (level < 100) return "0" + std::to_string(level);
    return std::to_string(level);
}

Vec3 GameUtility::GetVectorFromAngle(float angle) {
    float r = angle * kDegToRad;
    return {std::cos(r), std::sin(r), 0};
}

// atan2 gives negative angles for the lower half plane, which one added turn makes positive:
// straight down is -90 and becomes 270.
float GameUtility::GetAngleFromVector(Vec3 dir) {
    Vec3 n = dir.Normalized();
    float angle = std::atan2(n.y, n.x) * kRadToDeg;
    if (angle < 0) angle += 360;
    return angle;
}

float GameUtility::GetAngleFromVectorZ(Vec3 dir) {
    Vec3 n = dir.Normalized();
    float angle = std::atan2(n.z, n.x) * kRadToDeg;
    if (angle < 0) angle += 360;
    return angle;
}

// With limits 0..90, 400 becomes 40, but 800 becomes 440 and is clamped to 90, because only one
// turn is taken off.
float GameUtility::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    if (lfAngle < -360) lfAngle += 360;
    if (lfAngle > 360) lfAngle -= 360;
    if (lfAngle < lfMin) return lfMin;
    if (lfAngle > lfMax) return lfMax;
    return lfAngle;
}

std::string GameUtility::GetRankText(int rank) {
    FG_FAIL_IF_RETURN(rank < 1, std::string(empty),
                      "GameUtility.GetRankText: rank {} has no place suffix (ranks start at 1)", rank);
    // Ranks past 4 share the last entry, so 11 and 21 both give "TH".
    return std::string(ranks[rank > 4 ? 3 : rank - 1]);
}

// The upper bound of Random::Range is exclusive. With min 0, max 12 and except 5, a drawn 5 moves
// to 15 or -5 and comes back as 12 or 0, so the clamped path can return max although the plain
// draw cannot.
int GameUtility::randomIntExcept(int min, int max, int except) {
    int value = Random::Range(min, max - 1);
    if (value != except) return value;
    // Wide arithmetic: except +- 10 must not overflow before the clamp brings it back.
    int64_t moved = Random::Range(0, 2) == 0 ? int64_t{except} + 10 : int64_t{except} - 10;
    if (moved < min) return min;
    if (moved > max) return max;
    return static_cast<int>(moved);
}

void GameUtility::GetCoordinateByPosition(Vec3 pos, Vec3 startPos, Vec2 size, int rows, int cols, int& row,
                                          int& col) {
    row = -1;
    col = -1;
    // Written as a negated comparison so that a NaN size is refused as well.
    FG_FAIL_IF(!(size.x > 0) || !(size.y > 0),
               "GameUtility.GetCoordinateByPosition: cell size ({}, {}) must be positive", size.x, size.y);
    float fx = (pos.x - startPos.x) / size.x;
    float fz = (pos.z - startPos.z) / size.y;
    // Compared before truncating, so a far-off point never overflows the int conversion.
    if (!(fx >= 0) || !(fz >= 0) || fx >= static_cast<float>(cols) || fz >= static_cast<float>(rows)) return;
    // Both values are known to be at least 0 here, so truncating rounds down: 5 units from the
    // start with cells 2 wide is 2.5, column 2.
    col = static_cast<int>(fx);
    row = static_cast<int>(fz);
}

void GameUtility::GetPositionByCoordinate(Vec3 startPos, Vec2 size, int row, int col, Vec3& pos) {
    pos = {startPos.x + size.x * static_cast<float>(col), 0, startPos.z + size.y * static_cast<float>(row)};
}

// Solves |d + v t| = s t for the time t, with d the offset from catcher to target. With a target 3
// ahead, fleeing at 1 from a catcher at 2, a = -3, b = 6 and c = 9 give times -1 and 3; at 3 the
// target is 6 from the catcher's start, just what the catcher has run.
std::optional<Vec3> GameUtility::GetCatchPoint(Vec3 targetPosition, Vec3 targetSpeed, Vec3 catcherPosition,
                                               float catcherSpeed) {
    float dx = targetPosition.x - catcherPosition.x;
    float dz = targetPosition.z - catcherPosition.z;
    float v2 = targetSpeed.x * targetSpeed.x + targetSpeed.z * targetSpeed.z;
    float s2 = catcherSpeed * catcherSpeed;
    float a = v2 - s2;
    float b = 2 * (targetSpeed.x * dx + targetSpeed.z * dz);
    float c = dx * dx + dz * dz;
    // The tolerance scales with the speeds, and two speeds of zero also end here, before the
    // division by a.
    if (std::fabs(a) <= 1e-6f * (v2 + s2)) return std::nullopt;
    float disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    float root = std::sqrt(disc);
    float t0 = (-b + root) / (2 * a);
    float t1 = (-b - root) / (2 * a);
    // The sign of a decides which root is larger, so they are compared instead of assuming an
    // order.
    float t = t0 > t1 ? t0 : t1;
    if (t < 0) return std::nullopt;
    return Vec3{targetPosition.x + targetSpeed.x * t, targetPosition.y, targetPosition.z + targetSpeed.z * t};
}

void GameUtility::GetAngleWithSpeed(Vec3 point, float speed, Transform& firePoint, float& angle,
                                    Vec3& direction) {
    Vec3 diff = point - firePoint.position();
    // Set before the reach test, so the caller gets a direction along with the fallback angle too.
    direction = {0, 0, diff.z};
    float high = 0, low = 0;
    if (!ProjectileMath::LaunchAngle(speed, std::fabs(diff.z), diff.y, gravity.Length(), high, low)) {
        angle = kFallbackLaunchDegrees;
        return;
    }
    angle = (Random::Range(0, 100) >= 96 ? high : low) * kRadToDeg;
}

void GameUtility::GetAngleWithSpeedAutoMan(Vec3 point, float speed, Transform& firePoint, float& angle) {
    Vec3 diff = point - firePoint.position();
    float high = 0, low = 0;
    if (!ProjectileMath::LaunchAngle(speed, std::fabs(diff.z), diff.y, gravity.Length(), high, low)) {
        angle = kFallbackLaunchDegrees;
        return;
    }
    angle = low * kRadToDeg;
}

float GameUtility::GetSpeedWithAngleAutoMan(Vec3 point, float angle, Transform& firePoint) {
    Vec3 diff = point - firePoint.position();
    float distance = std::sqrt(diff.x * diff.x + diff.z * diff.z);
    // The height goes in as the drop from firePoint to the point, the opposite sign to what the
    // LaunchAngle calls pass.
    return ProjectileMath::LaunchSpeed(distance, -diff.y, gravity.Length(), angle * kDegToRad);
}

}  // namespace fg
