#pragma once
// The generic pool of addressable objects. A pool turns a small integer key (the index of a
// template in its designer-set list) into a live instance of that template. Each key's template
// is loaded on its first request, once: a request that arrives while the key loads waits for
// that load, and a request for a loaded key goes on at the next task pass (never inside the
// call). Every request is asynchronous and ends on the main thread.
//
// The base hand-out rule reuses the first listed instance whose IsActive is false and makes a
// new one when there is none; the base IsActive is always false and the pool marks nothing as
// taken, so a pool that keeps the base rule must be given an IsActive that means something
// (the effect pool's "still playing"). Free-list pools (board units, creatures, projectiles,
// spawned objects) hand out the first returned object instead, through TakeFromFreeList.
//
// A template that fails to load sets its key back to "not loaded": the requests that waited for
// it fail with a logged error and the next request loads it again. A pool destroyed while
// requests wait drops them; they never resume into the destroyed pool.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "framework/core/TypeName.hpp"

namespace fg {

/// Writes how a label preload ended: the information line "DONE LOADING" when it succeeded; a
/// failure is written at error level with the label and the reason, so that a failed preload
/// never reads as a success.
void ReportLabelLoad(const AssetHandle<Template>& handle, const std::string& label);

template <class T>
class AddressablePooling : public Component {
public:
    static constexpr int32_t kNotLoaded = 0;
    static constexpr int32_t kLoading = 1;
    static constexpr int32_t kLoaded = 2;

    /// One template asset key per pool key; designer-set.
    std::vector<std::string> prefabRefs;
    /// One list per key of the instances the pool holds (the free lists in free-list pools).
    std::vector<std::vector<Ref<T>>> stack;
    /// One load handle per key, empty until the key starts loading; absent until Init.
    std::optional<std::vector<AssetHandle<Template>>> ops;
    /// One load state per key: kNotLoaded, kLoading or kLoaded.
    std::vector<int32_t> status;
    /// The label the effect pool preloads when it starts; designer-set.
    std::string label;

    /// Creates the per-key handles, states and lists once; later calls change nothing.
    virtual void Init();
    /// Requests one instance of the key's template. Yields nullptr (with a logged error) when
    /// the key has no template, its template fails to load or lacks the pooled component.
    virtual Task<T*> GetAsync(int key);
    /// Called by the base request with each new copy it lists. Nothing in the base.
    virtual void SetObject(GameObject* copy);
    /// Releases the loaded templates and drops the lists; the pool serves no request after it.
    void OnDestroy() override;
    /// Hides every listed instance (after Init; before it, nothing to hide).
    virtual void ClearAll();
    /// The "in use" test of the base hand-out rule. The base says never.
    virtual bool IsActive(T* item);
    /// Shows or hides a listed instance. Nothing in the base.
    virtual void SetActive(T* item, bool value);
    /// Starts a request through GetAsync and returns at once; `callback` (a callable taking a
    /// T*, or nullptr for none) gets the instance on the main thread when it arrives. A failed
    /// request calls nothing back. The callables travel in the request's routine frame (from the
    /// engine's free lists), so a battle's requests stay off the heap whatever they capture.
    template <class F>
    void Get(int key, F callback) {
        Deliver(GetAsync(key), std::move(callback));
    }
    /// A request bound to what it is for: on arrival `stillWanted` (or nullptr) is asked first,
    /// and when it says no (the requester is gone, or moved on) the instance goes straight back
    /// through Refuse and `callback` is not called. A failed request calls `failed` (when set)
    /// after its error is logged, so a requester that counts arrivals never waits for ever.
    template <class W, class F>
    void GetFor(int key, W stillWanted, F callback, std::function<void()> failed = {}) {
        Forget(DeliverBound(Ref<AddressablePooling>(this), GetAsync(key), std::move(stillWanted),
                            std::move(callback), std::move(failed)));
    }
    /// Takes back an instance that arrived too late for its request. The base leaves it as it
    /// is: under the base hand-out rule an instance nobody started is already free.
    virtual void Refuse(T* item);

protected:
    /// Views onto the fields of one template set (the board-unit pool has two).
    struct TemplateSet {
        std::vector<std::string>* refs;
        std::vector<std::vector<Ref<T>>>* lists;
        std::optional<std::vector<AssetHandle<Template>>>* ops;
        std::vector<int32_t>* status;
    };
    TemplateSet BaseSet() { return {&prefabRefs, &stack, &ops, &status}; }

    static void InitSet(TemplateSet set);
    /// The per-key load: yields the key's loaded template, or nullptr after logging why not.
    Task<std::shared_ptr<const Template>> LoadKey(int key, TemplateSet set);
    /// The free-list request: the first returned object of the key, removed from its list, or
    /// a new copy that is not listed. The object's active state is left as it is.
    Task<T*> TakeFromFreeList(int key, TemplateSet set);
    /// A copy of `t` under the pool's object, with its pooled component (nullptr, logged and
    /// removed again, when the template lacks it).
    T* MakeCopy(const Template& t);
    /// Releases the set's handles and drops its lists (destroying them when T is GameObject).
    void ReleaseSet(TemplateSet set);
    /// Forgets a routine that awaits `request` and hands its result to `callback`.
    template <class F>
    static void Deliver(Task<T*> request, F callback) {
        Forget(DeliverRoutine(std::move(request), std::move(callback)));
    }
    /// Whether a callable given to a request is set (nullptr and an empty std::function are not).
    template <class F>
    static bool IsSet(const F& f) {
        if constexpr (std::is_same_v<F, std::nullptr_t>)
            return false;
        else if constexpr (std::is_constructible_v<bool, const F&>)
            return static_cast<bool>(f);
        else
            return true;
    }
    static GameObject& ObjectOf(T* item) {
        if constexpr (std::is_same_v<T, GameObject>)
            return *item;
        else
            return item->gameObject();
    }
    /// Whether `key` names a list of `lists` (for returns).
    static bool HasList(const std::vector<std::vector<Ref<T>>>& lists, int key) {
        return key >= 0 && static_cast<size_t>(key) < lists.size();
    }
    /// The one return path of the free-list pools: puts `item` back under the pool's object and
    /// at the end of its key's list. Refused with a logged message when there is no item, the key
    /// has no list, or the item is listed already (a second return would hand it out twice); the
    /// last is a warning unless `quietWhenListed`.
    struct ReturnNames {
        const char* who;      // "UnitAddressable.Recal"
        const char* noun;     // "creature"
        const char* keyName;  // "id"
    };
    bool ReturnToFreeList(T* item, int key, std::vector<std::vector<Ref<T>>>& lists, const ReturnNames& names,
                          bool quietWhenListed = false);

private:
    static constexpr LogTag kLogTag{"pool"};
    template <class F>
    static Task<void> DeliverRoutine(Task<T*> request, F callback) {
        T* item = co_await std::move(request);
        if constexpr (!std::is_same_v<F, std::nullptr_t>)
            if (item && IsSet(callback)) callback(item);
    }
    template <class W, class F>
    static Task<void> DeliverBound(Ref<AddressablePooling> self, Task<T*> request, W stillWanted, F callback,
                                   std::function<void()> failed) {
        T* item = co_await std::move(request);
        if (!item) {
            if (failed) failed();
            co_return;
        }
        if constexpr (!std::is_same_v<W, std::nullptr_t>) {
            if (IsSet(stillWanted) && !stillWanted()) {
                if (AddressablePooling* pool = self.Get()) pool->Refuse(item);
                co_return;
            }
        }
        if constexpr (!std::is_same_v<F, std::nullptr_t>)
            if (IsSet(callback)) callback(item);
    }
    bool destroyed = false;
};

// ---- definitions ---------------------------------------------------------------------------

template <class T>
void AddressablePooling<T>::Init() {
    InitSet(BaseSet());
}

template <class T>
void AddressablePooling<T>::InitSet(TemplateSet set) {
    if (*set.ops) return;
    const size_t n = set.refs->size();
    set.ops->emplace(n);
    set.status->assign(n, kNotLoaded);
    for (size_t i = 0; i < n; ++i) set.lists->emplace_back();
}

template <class T>
Task<std::shared_ptr<const Template>> AddressablePooling<T>::LoadKey(int key, TemplateSet set) {
    if (destroyed) {
        Log::Errorf("{}: request for key {} after the pool was destroyed", SimpleTypeName(typeid(*this)), key);
        co_return nullptr;
    }
    Init();
    const size_t count = std::min(set.refs->size(), set.status->size());
    if (key < 0 || static_cast<size_t>(key) >= count) {
        Log::Errorf("{}: no template for key {} (the pool has {})", gameObject().name(), key, count);
        co_return nullptr;
    }
    // Only this handle may be read once the wait has begun: the pool may be gone by then.
    Ref<AddressablePooling> self(this);
    AssetHandle<Template> handle;
    bool loader = false;
    if ((*set.status)[key] != kNotLoaded) {
        handle = (**set.ops)[key];
    } else {
        loader = true;
        (*set.status)[key] = kLoading;
        handle = Assets::LoadTemplate((*set.refs)[key]);
        (**set.ops)[key] = handle;
    }
    if ((*set.status)[key] == kLoaded && handle.IsDone()) {
        // Loaded already: still answered at the next task pass, never inside the call; a plain
        // pass wait spares the poll (and its captures) that a load in flight needs.
        co_await Yield();
    } else {
        auto loaded = WaitUntil([self, handle] { return !self || handle.IsDone(); });
        co_await loaded;
    }
    if (!self) {
        Log::Warningf("a pool was destroyed while a request for key {} waited; the request is dropped", key);
        co_return nullptr;
    }
    if (handle.Status() == AsyncStatus::Succeeded) {
        if (loader) (*set.status)[key] = kLoaded;
        co_return handle.Result();
    }
    if (loader) {
        Assets::Release(handle);
        (**set.ops)[key] = AssetHandle<Template>();
        (*set.status)[key] = kNotLoaded;
        Log::Errorf("{}: template '{}' for key {} did not load ({}); the next request loads it again",
                    gameObject().name(), (*set.refs)[key], key, handle.Error());
    } else {
        Log::Errorf("{}: request for key {} failed: its template did not load", gameObject().name(), key);
    }
    co_return nullptr;
}

template <class T>
T* AddressablePooling<T>::MakeCopy(const Template& t) {
    GameObject* copy = Instantiate(t, &gameObject());
    if constexpr (std::is_same_v<T, GameObject>) {
        return copy;
    } else {
        if (T* item = copy->GetComponent<T>()) return item;
        Log::Errorf("{}: template '{}' has no {}; the copy is removed", gameObject().name(), t.key,
                    SimpleTypeName(typeid(T)));
        GameObject::Destroy(copy);
        return nullptr;
    }
}

template <class T>
Task<T*> AddressablePooling<T>::GetAsync(int key) {
    std::shared_ptr<const Template> tmpl = co_await LoadKey(key, BaseSet());
    if (!tmpl) co_return nullptr;
    // Index loop: IsActive is the subclass's code.
    for (size_t i = 0; i < stack[key].size(); ++i) {
        T* item = stack[key][i].Get();
        if (item && !IsActive(item)) co_return item;
    }
    T* made = MakeCopy(*tmpl);
    if (!made) co_return nullptr;
    stack[key].push_back(Ref<T>(made));
    SetObject(&ObjectOf(made));
    co_return made;
}

template <class T>
Task<T*> AddressablePooling<T>::TakeFromFreeList(int key, TemplateSet set) {
    std::shared_ptr<const Template> tmpl = co_await LoadKey(key, set);
    if (!tmpl) co_return nullptr;
    auto& list = (*set.lists)[key];
    while (!list.empty()) {
        Ref<T> first = list.front();
        list.erase(list.begin());
        // An entry destroyed behind the pool's back (its scene went) is skipped.
        if (T* item = first.Get()) co_return item;
    }
    co_return MakeCopy(*tmpl);
}

template <class T>
void AddressablePooling<T>::Refuse(T* /*item*/) {}

template <class T>
bool AddressablePooling<T>::ReturnToFreeList(T* item, int key, std::vector<std::vector<Ref<T>>>& lists,
                                             const ReturnNames& names, bool quietWhenListed) {
    FG_FAIL_IF_RETURN(!item, false, "{}: no {} to take back", names.who, names.noun);
    GameObject& go = ObjectOf(item);
    FG_FAIL_IF_RETURN(!HasList(lists, key), false, "{}: {} has {} {}, which has no list; not taken back",
                      names.who, go.name(), names.keyName, key);
    auto& list = lists[key];
    if (std::find(list.begin(), list.end(), item) != list.end()) {
        if (!quietWhenListed)
            Log::Warningf("{}: {} is already back in the pool; not listed twice", names.who, go.name());
        return false;
    }
    go.transform().SetParent(&transform());
    list.push_back(Ref<T>(item));
    return true;
}

template <class T>
void AddressablePooling<T>::SetObject(GameObject* /*copy*/) {}

template <class T>
bool AddressablePooling<T>::IsActive(T* /*item*/) {
    return false;
}

template <class T>
void AddressablePooling<T>::SetActive(T* /*item*/, bool /*value*/) {}

template <class T>
void AddressablePooling<T>::ClearAll() {
    if (!ops) return;
    for (size_t k = 0; k < stack.size(); ++k)
        for (size_t i = 0; i < stack[k].size(); ++i)
            if (T* item = stack[k][i].Get()) SetActive(item, false);
}

template <class T>
void AddressablePooling<T>::ReleaseSet(TemplateSet set) {
    if (*set.ops)
        for (auto& h : **set.ops)
            if (h.IsValid()) Assets::Release(h);
    for (auto& list : *set.lists) {
        if constexpr (std::is_same_v<T, GameObject>) {
            for (auto& entry : list)
                if (GameObject* go = entry.Get()) GameObject::Destroy(go);
        }
        list.clear();
    }
    set.lists->clear();
}

template <class T>
void AddressablePooling<T>::OnDestroy() {
    destroyed = true;
    ReleaseSet(BaseSet());
}



}  // namespace fg
