#include "engine/core/Object.hpp"

#include <vector>

namespace fg {
namespace {

struct Slot {
    uint32_t generation = 1;
    bool alive = false;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> freeList;
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    auto& r = Reg();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].alive = true;
    id = {index, r.slots[index].generation};
}

Object::~Object() {
    auto& r = Reg();
    Slot& s = r.slots[id.index];
    s.alive = false;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    r.freeList.push_back(id.index);
}

bool Object::IsAlive(ObjectId id) {
    auto& r = Reg();
    if (id.generation == 0 || id.index >= r.slots.size()) return false;
    const Slot& s = r.slots[id.index];
    return s.alive && s.generation == id.generation;
}

}  // namespace fg
