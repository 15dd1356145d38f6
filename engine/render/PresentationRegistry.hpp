#pragma once
// The registry of the presentation components (sprites, texts, particles, UI): the per-type
// lists the renderer and the pointer raycast walk, the creation sequence that breaks sorting
// ties, and the one-time registration of the presentation systems with the running engine.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.hpp"

namespace fg {

class PresentationRegistry {
public:
    /// Adds the EventSystem and the RenderSystem to the running engine unless it has them.
    /// Every drawing component calls it when it wakes, so scenes need no set-up step.
    static void Ensure();
    /// Strictly increasing number for "created earlier draws first" ties.
    static uint64_t NextSequence();

    /// Live components of type T that have woken (added in Awake, removed when freed). The list
    /// belongs to the running engine and goes with it.
    template <class T>
    static std::vector<T*>& List() {
        static const char key = 0;
        return Engine::Current().Keyed<std::vector<T*>>(&key);
    }
    template <class T>
    static void Add(T* c) {
        auto& l = List<T>();
        if (std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
    }
    template <class T>
    static void Remove(T* c) {
        if (!Engine::HasCurrent()) return;
        auto& l = List<T>();
        l.erase(std::remove(l.begin(), l.end(), c), l.end());
    }
};

}  // namespace fg
