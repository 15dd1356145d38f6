#pragma once
// What the effect pool needs of an effect: whether it is still busy. The pool keeps every
// effect it made and hands out the first one of a key that is not busy.
#include "engine/core/Component.hpp"

namespace fg {

class PooledEffect : public Component {
public:
    /// True while the effect still plays; the pool reuses it only once this is false.
    virtual bool IsUsing() = 0;
};

}  // namespace fg
