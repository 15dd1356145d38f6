#pragma once
// Something that takes its per-frame calls from the UpdateController instead of being a
// component of its own.

namespace fg {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void BatchUpdate() = 0;
    virtual void BatchLateUpdate() = 0;
    virtual void BatchFixedUpdate() = 0;
};

}  // namespace fg
