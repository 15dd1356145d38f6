#pragma once
// Identity for everything the engine owns (game objects and components) and the generation
// handle `Ref<T>` that every longer-lived reference uses: it reads as empty once its target
// has been freed, so a stale target, pool entry or routine owner can never be dereferenced.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace fg {

namespace detail {
// Every object's slot: its generation and whether it is alive. Read inline by every handle on
// every use (a battle's targets and pool entries are read many times a step). Constant-
// initialised, so it is ready before any object is made; slot 0 is never handed out.
struct ObjectSlot {
    uint32_t generation = 1;
    bool alive = false;
};
struct ObjectRegistry {
    std::vector<ObjectSlot> slots;
    std::vector<uint32_t> freeList;
};
inline constinit ObjectRegistry objectRegistry;
}  // namespace detail

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// True while the object exists (until its deferred destruction has run).
    static bool IsAlive(ObjectId id) {
        const auto& slots = detail::objectRegistry.slots;
        if (id.generation == 0 || id.index >= slots.size()) return false;
        const detail::ObjectSlot& s = slots[id.index];
        return s.alive && s.generation == id.generation;
    }

private:
    ObjectId id;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target), id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or nullptr once it has been freed. Never keep the raw pointer past one call.
    T* Get() const { return (ptr && Object::IsAlive(id)) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id == o.id; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { ptr = nullptr; id = {}; }

private:
    T* ptr = nullptr;
    ObjectId id;
};

}  // namespace fg
