#pragma once
// Typed multicast callbacks.
//
//   Signal<void(int)> changed;
//   ScopedConnection c = changed.Connect([](int v) { ... });  // disconnects when `c` goes
//   changed.Raise(3);
//
// Raising works on a snapshot of the handlers taken when the raise starts, so handlers may add
// or remove handlers (the change applies from the next raise). Handlers run in connection order.
// Each Connect is its own entry: connecting the same callable twice calls it twice, and
// disconnecting one connection removes that one occurrence only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/FreeListAllocator.hpp"

namespace fg {

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void Disconnect(uint64_t id) = 0;
};
}  // namespace detail

/// Identifies one connection. Copyable; disconnecting twice or after the signal is gone is safe.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, uint64_t id) : core(std::move(core)), id(id) {}
    void Disconnect() {
        if (auto c = core.lock()) c->Disconnect(id);
        core.reset();
    }
    bool IsSet() const { return !core.expired(); }

private:
    std::weak_ptr<detail::SignalCore> core;
    uint64_t id = 0;
};

/// Disconnects when destroyed, unless released.
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : conn(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : conn(std::exchange(o.conn, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            conn.Disconnect();
            conn = std::exchange(o.conn, {});
        }
        return *this;
    }
    ~ScopedConnection() { conn.Disconnect(); }
    void Disconnect() { conn.Disconnect(); }
    /// Keeps the handler connected for the signal's lifetime.
    Connection Release() { return std::exchange(conn, {}); }

private:
    Connection conn;
};

template <class>
class Signal;

template <class... A>
class Signal<void(A...)> {
public:
    using Handler = std::function<void(A...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds a handler; it stays until the returned connection disconnects.
    ScopedConnection Connect(Handler h) { return ScopedConnection(ConnectForever(std::move(h))); }
    /// Adds a handler that stays until disconnected through the returned token.
    Connection ConnectForever(Handler h) {
        if (!core) core = std::allocate_shared<Core>(FreeListAllocator<Core>());
        uint64_t id = ++core->nextId;
        core->Writable().push_back({id, std::move(h)});
        return Connection(core, id);
    }
    void Disconnect(Connection& c) { c.Disconnect(); }
    void DisconnectAll() {
        if (core) core->Writable().clear();
    }

    /// Calls every handler connected when the raise starts.
    void Raise(A... args) const {
        if (!core || !core->slots || core->slots->empty()) return;
        auto snapshot = core->slots;  // shares the list; edits during the raise copy it
        for (const Slot& s : *snapshot) s.fn(args...);
    }
    void operator()(A... args) const { Raise(args...); }
    size_t Count() const { return core && core->slots ? core->slots->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
    };
    // The list is shared with the raises that are walking it; an edit copies it only while one
    // is, so connecting and disconnecting outside a raise reuses the list's storage.
    // Cores and lists come from the engine's free lists: entries of a skeleton's clips are made
    // and dropped with every attack, each with its own notices.
    using SlotList = std::vector<Slot, FreeListAllocator<Slot>>;
    struct Core : detail::SignalCore {
        std::shared_ptr<SlotList> slots;
        uint64_t nextId = 0;
        SlotList& Writable() {
            if (!slots)
                slots = std::allocate_shared<SlotList>(FreeListAllocator<SlotList>());
            else if (slots.use_count() > 1)
                slots = std::allocate_shared<SlotList>(FreeListAllocator<SlotList>(), *slots);
            return *slots;
        }
        void Disconnect(uint64_t id) override {
            if (!slots) return;
            for (size_t i = 0; i < slots->size(); ++i) {
                if ((*slots)[i].id != id) continue;
                auto& v = Writable();
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    };
    std::shared_ptr<Core> core;  // made at the first connection
};

}  // namespace fg
