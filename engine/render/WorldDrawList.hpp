#pragma once
// The world pieces that draw this frame (sprites, world texts, particle systems), kept in draw
// order as they change instead of gathered and sorted whole every frame: a piece joins when it
// is enabled on an active object and leaves when it is disabled, so hidden and pooled objects
// cost the renderer nothing. Lower sortingOrder first, equal orders in creation order. A changed
// sortingOrder is picked up by the next frame's Refresh. Main thread; the list belongs to the
// running engine.
#include <cstdint>
#include <vector>

namespace fg {

class Component;

class WorldDrawList {
public:
    enum class Kind : uint8_t { Sprite, Text, Particles };
    struct Item {
        int order;
        uint64_t seq;
        Component* component;  // nullptr once it left (dropped by the next Refresh)
        Kind kind;
    };

    /// A piece's membership, kept by the piece: it joins in the piece's OnEnable and leaves in
    /// its OnDisable, and leaves when the piece is destroyed while listed.
    class Listing {
    public:
        Listing(Component& piece, Kind kind, const int& sortingOrder, const uint64_t& seq)
            : piece(piece), kind(kind), order(sortingOrder), seq(seq) {}
        ~Listing();
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;
        void Join();
        void Leave();

    private:
        Component& piece;
        Kind kind;
        const int& order;
        const uint64_t& seq;
        bool listed = false;
    };

    /// The running engine's list.
    static WorldDrawList& Current();

    /// `c` draws from now on; `order` and `seq` are its sortingOrder and creation sequence.
    void Join(Component& c, Kind kind, int order, uint64_t seq);
    /// `c` draws no more; `order` is its sortingOrder now.
    void Leave(Component& c, int order, uint64_t seq);
    /// Takes in what joined, drops what left and re-sorts pieces whose sortingOrder changed;
    /// then Items() is in draw order. Once per frame, before drawing.
    void Refresh();
    const std::vector<Item>& Items() const { return items; }

private:
    static int OrderOf(const Item& it);
    std::vector<Item> items;    // draw order
    std::vector<Item> joined;   // since the last Refresh, in no order
    std::vector<Item> merged;   // scratch of Refresh
    bool dirty = false;
};

}  // namespace fg
