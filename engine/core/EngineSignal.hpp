#pragma once
// A static signal whose handlers belong to the running engine: a hub declared as a static member
// keeps its field syntax (`Hub::OnThing.Connect(...)`), but the handlers are dropped with the
// engine, so nothing connected in one run (or one test) reaches the next. Raising with no engine
// running calls nobody; connecting needs one.
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/Signal.hpp"

namespace fg {

template <class>
class EngineSignal;

template <class... A>
class EngineSignal<void(A...)> {
public:
    using Handler = typename Signal<void(A...)>::Handler;

    /// The running engine's signal.
    Signal<void(A...)>& Get() const { return Engine::Current().Keyed<Signal<void(A...)>>(this); }

    ScopedConnection Connect(Handler h) const { return Get().Connect(std::move(h)); }
    Connection ConnectForever(Handler h) const { return Get().ConnectForever(std::move(h)); }
    void DisconnectAll() const {
        if (Engine::HasCurrent()) Get().DisconnectAll();
    }
    void Raise(A... args) const {
        if (Engine::HasCurrent()) Get().Raise(args...);
    }
    void operator()(A... args) const { Raise(args...); }
    size_t Count() const { return Engine::HasCurrent() ? Get().Count() : 0; }
    bool Empty() const { return Count() == 0; }
};

}  // namespace fg
