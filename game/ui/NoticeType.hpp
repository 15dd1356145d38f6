#pragma once

namespace fg {

/// What a badge watches. Only dailyAndMission is ever raised.
enum class NoticeType : int { dailyAndMission = 0, skillUpgrade = 1 };

}  // namespace fg
