#pragma once
// One badge: re-evaluated when the notice controller raises its type.
#include "engine/core/Component.hpp"
#include "game/ui/INotice.hpp"

namespace fg {

class NoticeHandler : public Component, public INotice {
public:
    NoticeType type = NoticeType::dailyAndMission;

    /// Runs DoCheck when `t` is this badge's type.
    void Check(NoticeType t) override;
    /// Nothing in the base.
    virtual void DoCheck();
};

}  // namespace fg
