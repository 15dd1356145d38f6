/*
 * Keeps two lists: items, sorted by the last Refresh, and joined, the unsorted arrivals since
 * then. Join only appends, and Leave erases from joined or blanks an entry in items, so neither
 * moves a sorted entry. Refresh then reads each sortingOrder again, sorts what changed and merges
 * both lists. A piece that leaves after Refresh stays in Items() with a null component until the
 * next one.
 */
#include "engine/render/WorldDrawList.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldText.hpp"

namespace fg {
namespace {

bool Before(const WorldDrawList::Item& a, const WorldDrawList::Item& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
}

}  // namespace

WorldDrawList& WorldDrawList::Current() {
    static const char key = 0;
    return Engine::Current().Keyed<WorldDrawList>(&key);
}

int WorldDrawList::OrderOf(const Item& it) {
    switch (it.kind) {
        case Kind::Sprite:
            return static_cast<const SpriteRenderer*>(it.component)->sortingOrder;
        case Kind::Text:
            return static_cast<const WorldText*>(it.component)->sortingOrder;
        case Kind::Particles:
            break;
    }
    return static_cast<const ParticleEmitter*>(it.component)->sortingOrder;
}

WorldDrawList::Listing::~Listing() {
    // Leave reaches the list through the current engine, so it is skipped when there is none.
    if (listed && Engine::HasCurrent()) Leave();
}

void WorldDrawList::Listing::Join() {
    if (listed) return;
    Current().Join(piece, kind, order, seq);
    listed = true;
}

void WorldDrawList::Listing::Leave() {
    if (!listed) return;
    Current().Leave(piece, order, seq);
    listed = false;
}

void WorldDrawList::Join(Component& c, Kind kind, int order, uint64_t seq) {
    joined.push_back({order, seq, &c, kind});
}

void WorldDrawList::Leave(Component& c, int order, uint64_t seq) {
    // Arrivals are searched first: a piece that left and came back since the last Refresh has a
    // blanked entry in items and its live one here.
    for (size_t i = joined.size(); i-- > 0;) {
        if (joined[i].component != &c) continue;
        joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    // Found by its key; an order changed since the last Refresh is looked for the long way.
    const Item key{order, seq, nullptr, Kind::Sprite};
    auto it = std::lower_bound(items.begin(), items.end(), key, Before);
    if (it == items.end() || it->component != &c)
        it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.component == &c; });
    if (it == items.end()) return;
    // Blanked, not erased: order and seq stay, and they are all that lower_bound compares, so
    // later searches still work.
    it->component = nullptr;
    dirty = true;
}

void WorldDrawList::Refresh() {
    bool sorted = true;
    for (Item& it : items) {
        if (!it.component) continue;
        const int now = OrderOf(it);
        if (now == it.order) continue;
        it.order = now;
        sorted = false;
    }
    if (!dirty && sorted && joined.empty()) return;
    if (!sorted) {
        // Nearly in order: an insertion sort moves only the few that changed.
        for (size_t i = 1; i < items.size(); ++i)
            for (size_t j = i; j > 0 && Before(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
    // The order stored by Join may be out of date by now, and the merge needs both lists sorted by
    // current values.
    for (Item& it : joined) it.order = OrderOf(it);
    std::sort(joined.begin(), joined.end(), Before);
    merged.clear();
    merged.reserve(items.size() + joined.size());
    auto a = items.begin();
    auto b = joined.begin();
    // Items with orders 0 and 2 and an arrival with 1 merge to 0, 1, 2; blanked items are skipped.
    while (a != items.end() || b != joined.end()) {
        if (a != items.end() && !a->component) {
            ++a;
        } else if (b == joined.end() || (a != items.end() && Before(*a, *b))) {
            merged.push_back(*a++);
        } else {
            merged.push_back(*b++);
        }
    }
    // The old buffer goes to merged, so its capacity is reused by the next Refresh.
    items.swap(merged);
    joined.clear();
    dirty = false;
}

}  // namespace fg
