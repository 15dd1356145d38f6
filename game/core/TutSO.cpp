#include "game/core/TutSO.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "game/core/GameController.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"match"};
}  // namespace

bool TutSO::Start(const char* prefKey) {
    if (Prefs::GetInt(prefKey, 0) != 0) return false;
    GameController* gc = GameController::instance.Get();
    if (!gc) {
        FG_LOG_ERROR("tutorial {}: no match controller; not started", prefKey);
        return false;
    }
    // Set at the start, not the end: a tutorial broken off by quitting never comes back.
    Prefs::SetInt(prefKey, 1);
    // A weak handle: the slot may outlive the home screen that holds the asset.
    std::weak_ptr<TutSO> self = weak_from_this();
    gc->actionOnTut = [self](int i) {
        if (std::shared_ptr<TutSO> tut = self.lock()) tut->NextStep(i);
    };
    NextStep(0);
    return true;
}

}  // namespace fg
