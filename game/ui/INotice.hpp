#pragma once
#include "game/ui/NoticeType.hpp"

namespace fg {

/// A badge that re-evaluates itself when its notice type is raised.
class INotice {
public:
    virtual ~INotice() = default;
    virtual void Check(NoticeType type) = 0;
};

}  // namespace fg
