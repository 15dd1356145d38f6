/*
 * Holds registered assets and the loads waiting for them in one process-wide state, used without
 * locking. StartLoad only queues a shared load state; Update counts the queue down, matches what
 * is due against the registrations and raises the completion signal. The lookup happens at
 * completion, so an asset registered while a load is in flight is still found. Instantiate and
 * ReadText work apart from that queue.
 */
#include "engine/core/Assets.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

#ifndef FG_DEFAULT_ASSETS_DIR
#define FG_DEFAULT_ASSETS_DIR "assets"
#endif

namespace fg {
namespace {
constexpr LogTag kLogTag{"engine"};
}  // namespace
namespace {

struct Entry {
    std::string key;
    // The type is erased here and cast back unchecked by the handle, so an asset must be loaded as
    // the type it was registered with.
    std::shared_ptr<const void> value;
    std::vector<std::string> labels;
};

struct Pending {
    std::shared_ptr<detail::AssetLoadState> state;
    bool byLabel = false;
};

struct AssetsState {
    std::vector<Entry> entries;
    std::vector<Pending> pending;
    std::set<std::string> failing;
    std::map<std::string, int> loadCounts;
    // Weak, so counting the active loads does not keep dropped ones alive.
    std::vector<std::weak_ptr<detail::AssetLoadState>> handles;
    int latency = 1;
    std::filesystem::path root = FG_DEFAULT_ASSETS_DIR;
};

AssetsState& S() {
    static AssetsState s;
    return s;
}

}  // namespace

GameObject* Instantiate(const Template& t, GameObject* parent) {
    GameObject* go = GameObject::Create(t.key, parent);
    // Built inactive so Awake sees the whole hierarchy, as a copied prefab would.
    go->SetActive(false);
    if (t.build) {
        // A std::exception ends only the building: what was added so far stays, and the object
        // still gets its active state and is returned.
        try {
            t.build(*go);
        } catch (const std::exception& e) {
            FG_LOG_ERROR("template {}: building failed: {}", t.key, e.what());
        }
    }
    go->SetActive(t.active);
    return go;
}

void Assets::RegisterTemplate(Template t, std::vector<std::string> labels) {
    std::string key = t.key;
    RegisterAny(key, std::static_pointer_cast<const void>(std::make_shared<const Template>(std::move(t))),
                std::move(labels));
}

void Assets::RegisterAny(const std::string& key, std::shared_ptr<const void> value, std::vector<std::string> labels) {
    auto& e = S().entries;
    auto it = std::find_if(e.begin(), e.end(), [&](auto& x) { return x.key == key; });
    if (it != e.end()) {
        // Registering a key again keeps its place in the order label loads follow; loads already
        // completed hold on to the old value.
        it->value = std::move(value);
        it->labels = std::move(labels);
    } else {
        e.push_back({key, std::move(value), std::move(labels)});
    }
}

bool Assets::IsRegistered(const std::string& key) {
    auto& e = S().entries;
    return std::any_of(e.begin(), e.end(), [&](auto& x) { return x.key == key; });
}

AssetHandle<Template> Assets::LoadTemplate(const std::string& key) { return AssetHandle<Template>(StartLoad(key, false)); }

std::shared_ptr<detail::AssetLoadState> Assets::StartLoad(const std::string& keyOrLabel, bool byLabel) {
    auto st = std::make_shared<detail::AssetLoadState>();
    st->key = keyOrLabel;
    st->status = AsyncStatus::Loading;
    st->framesLeft = S().latency;
    S().pending.push_back({st, byLabel});
    S().handles.push_back(st);
    ++S().loadCounts[keyOrLabel];
    return st;
}

void Assets::ReleaseState(detail::AssetLoadState& s) {
    // The status stays as it was; the flag and the emptied results are what every copy of the
    // handle sees.
    s.released = true;
    s.results.clear();
}

void Assets::Update() {
    auto& s = S();
    if (s.pending.empty()) return;
    // Due loads are moved out of the queue before any signal is raised, because a listener may
    // start another load and so grow the pending list.
    std::vector<Pending> done;
    for (auto& p : s.pending) {
        // A latency of 3 counts 2, 1, 0 and completes on the third update; a latency of 0 drops to
        // -1 and completes on the first, just like 1.
        if (--p.state->framesLeft <= 0) done.push_back(p);
    }
    s.pending.erase(std::remove_if(s.pending.begin(), s.pending.end(), [](auto& p) { return p.state->framesLeft <= 0; }),
                    s.pending.end());
    for (auto& p : done) {
        auto& st = *p.state;
        // A load released in flight stays Loading, and its signal is not raised.
        if (st.released) continue;
        if (s.failing.count(st.key)) {
            st.status = AsyncStatus::Failed;
            st.error = "load of " + st.key + " failed";
        } else {
            for (auto& e : s.entries) {
                bool match = p.byLabel ? std::find(e.labels.begin(), e.labels.end(), st.key) != e.labels.end()
                                       : e.key == st.key;
                if (match) st.results.push_back(e.value);
            }
            if (st.results.empty()) {
                st.status = AsyncStatus::Failed;
                st.error = (p.byLabel ? "no asset has the label " : "no asset is registered as ") + st.key;
            } else {
                st.status = AsyncStatus::Succeeded;
            }
        }
        if (st.status == AsyncStatus::Failed) FG_LOG_ERROR("{}", st.error);
        st.completed.Raise();
    }
}

void Assets::SetLatencyFrames(int frames) { S().latency = std::max(frames, 0); }
void Assets::FailLoadsOf(const std::string& key, bool fail) {
    if (fail)
        S().failing.insert(key);
    else
        S().failing.erase(key);
}
int Assets::LoadCount(const std::string& key) {
    auto it = S().loadCounts.find(key);
    return it == S().loadCounts.end() ? 0 : it->second;
}
// Counts loads, not handles: copies of one handle share a state and add one.
int Assets::ActiveHandleCount() {
    int n = 0;
    for (auto& w : S().handles)
        if (auto h = w.lock(); h && !h->released && h->status == AsyncStatus::Succeeded) ++n;
    return n;
}

void Assets::SetRoot(std::filesystem::path root) { S().root = std::move(root); }
const std::filesystem::path& Assets::Root() { return S().root; }

std::optional<std::string> Assets::ReadText(const std::string& relativePath) {
    std::filesystem::path rel(relativePath);
    bool escapes = rel.is_absolute() || relativePath.empty();
    // Compares whole path components, so "a/../b" is refused although it stays inside, while
    // "a..b" is an ordinary name.
    for (auto& part : rel)
        if (part == "..") escapes = true;
    FG_FAIL_IF_RETURN(escapes, std::nullopt, "refused path '{}' outside the assets folder", relativePath);
    std::ifstream in(S().root / rel, std::ios::binary);
    FG_FAIL_IF_RETURN(!in, std::nullopt, "cannot read {}", (S().root / rel).string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Assets::Reset() {
    auto root = S().root;
    // Loads still queued are dropped without completing, so their handles stay Loading. Latency,
    // forced failures and counts return to their defaults; only the root is carried over.
    S() = AssetsState{};
    S().root = root;
}

}  // namespace fg
