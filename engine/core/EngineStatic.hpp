#pragma once
// A static member whose value belongs to the running engine: `SoundManager::isSFXEnabled` keeps
// its name and its field syntax (read it, assign it), but every engine (every run, every test)
// starts from the declared value, so nothing set in one run reaches the next and no test puts it
// back by hand. With no engine running a read gives the declared value and a write is refused.
#include <utility>

#include "engine/core/Check.hpp"
#include "engine/core/Engine.hpp"

namespace fg {

template <class T>
class EngineStatic {
public:
    EngineStatic() = default;
    EngineStatic(T initialValue) : initial(std::move(initialValue)) {}  // NOLINT: reads as a field
    EngineStatic(const EngineStatic&) = delete;
    EngineStatic& operator=(const EngineStatic&) = delete;

    /// The running engine's value (the declared one when none runs).
    const T& Get() const { return Engine::HasCurrent() ? Slot() : initial; }
    operator const T&() const { return Get(); }  // NOLINT: reads as a field
    const T* operator->() const { return &Get(); }
    template <class U>
    bool operator==(const U& other) const {
        return Get() == other;
    }

    /// The running engine's value, to change in place; needs a running engine.
    T& Mutable() { return Slot(); }
    /// Back to the declared value.
    void Reset() { *this = initial; }
    EngineStatic& operator=(T value) {
        FG_FAIL_IF_RETURN(!Engine::HasCurrent(), *this, "a value set with no engine running is not kept");
        Slot() = std::move(value);
        return *this;
    }

private:
    static constexpr LogTag kLogTag{"engine"};
    struct Value {
        bool set = false;
        T value{};
    };
    T& Slot() const {
        Value& v = Engine::Current().Keyed<Value>(this);
        if (!v.set) {
            v.value = initial;
            v.set = true;
        }
        return v.value;
    }
    T initial{};
};

}  // namespace fg
