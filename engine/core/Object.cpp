/*
 * Gives each object a registry slot and, on destruction, raises that slot's generation before
 * freeing it for reuse, so old ids stop matching.
 */
#include "engine/core/Object.hpp"

namespace fg {

Object::Object() {
    auto& r = detail::objectRegistry;
    if (r.slots.empty()) r.slots.emplace_back();  // slot 0 is never handed out
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].alive = true;
    id = {index, r.slots[index].generation};
}

Object::~Object() {
    auto& r = detail::objectRegistry;
    detail::ObjectSlot& s = r.slots[id.index];
    s.alive = false;
    ++s.generation;
    // Zero means no object, so a wrapped counter skips it.
    if (s.generation == 0) s.generation = 1;
    r.freeList.push_back(id.index);
}

}  // namespace fg
