#pragma once
// The addressable asset system: templates (object builders) and data assets registered by key,
// optionally tagged with labels, loaded asynchronously through handles. A load completes on a
// later frame (after `latencyFrames`, 1 by default); tests can inject latency and failures.
// Also reads the designer files under the assets folder.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.hpp"

namespace fg {

class GameObject;

/// A registered builder that makes an object hierarchy. The root it gets is inactive while the
/// builder runs; Instantiate then gives it the template's active state.
struct Template {
    std::string key;
    bool active = true;
    std::function<void(GameObject& root)> build;
};

/// Runs the template's builder under `parent` (or as a root of the active scene).
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);

enum class AsyncStatus { None, Loading, Succeeded, Failed };

namespace detail {
struct AssetLoadState {
    std::string key;
    AsyncStatus status = AsyncStatus::None;
    std::vector<std::shared_ptr<const void>> results;  // one per asset (many for a label load)
    std::string error;
    int framesLeft = 0;
    bool released = false;
    Signal<void()> completed;
};
}  // namespace detail

/// A load in flight or done. Copyable; every copy sees the same load.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetLoadState> s) : state(std::move(s)) {}
    bool IsValid() const { return state && !state->released; }
    AsyncStatus Status() const { return state ? state->status : AsyncStatus::None; }
    bool IsDone() const { return Status() == AsyncStatus::Succeeded || Status() == AsyncStatus::Failed; }
    const std::string& Error() const { return state->error; }
    /// The loaded asset (the first, for a label load); nullptr until it succeeded.
    std::shared_ptr<const T> Result() const {
        if (!state || state->status != AsyncStatus::Succeeded || state->results.empty()) return nullptr;
        return std::static_pointer_cast<const T>(state->results.front());
    }
    std::vector<std::shared_ptr<const T>> Results() const {
        std::vector<std::shared_ptr<const T>> out;
        if (state && state->status == AsyncStatus::Succeeded)
            for (auto& r : state->results) out.push_back(std::static_pointer_cast<const T>(r));
        return out;
    }
    /// Raised once, on the frame the load completes (succeeded or failed).
    Signal<void()>& Completed() { return state->completed; }
    const std::shared_ptr<detail::AssetLoadState>& Raw() const { return state; }

private:
    std::shared_ptr<detail::AssetLoadState> state;
};

class Assets {
public:
    /// Registers a template under `key`, tagged with `labels`.
    static void RegisterTemplate(Template t, std::vector<std::string> labels = {});
    /// Registers a data asset (any shared value) under `key`.
    template <class T>
    static void RegisterData(const std::string& key, std::shared_ptr<T> value, std::vector<std::string> labels = {}) {
        RegisterAny(key, std::static_pointer_cast<const void>(std::shared_ptr<const T>(std::move(value))),
                    std::move(labels));
    }
    static bool IsRegistered(const std::string& key);

    /// Loads a template by key. Unknown keys fail (logged) on the completing frame.
    static AssetHandle<Template> LoadTemplate(const std::string& key);
    template <class T>
    static AssetHandle<T> LoadAsset(const std::string& key) {
        return AssetHandle<T>(StartLoad(key, false));
    }
    /// Loads every asset tagged `label`, in registration order. A label nothing has fails.
    template <class T>
    static AssetHandle<T> LoadAssetsByLabel(const std::string& label) {
        return AssetHandle<T>(StartLoad(label, true));
    }
    /// Releases a handle: its result is dropped; releasing twice is harmless.
    template <class T>
    static void Release(AssetHandle<T>& h) {
        if (h.Raw()) ReleaseState(*h.Raw());
    }

    /// Test hooks: frames a load takes; the next loads of `key` fail.
    static void SetLatencyFrames(int frames);
    static void FailLoadsOf(const std::string& key, bool fail = true);
    static int LoadCount(const std::string& key);
    static int ActiveHandleCount();

    /// The folder designer files are read from (default: the build's assets folder).
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    /// Reads a designer file by a relative path inside the root. Paths that leave the root
    /// ("..", absolute) are refused with an error. Main thread.
    static std::optional<std::string> ReadText(const std::string& relativePath);

    /// Advances loads; the engine calls it once per frame.
    static void Update();
    /// Drops every registration and load (a new engine starts clean).
    static void Reset();

private:
    static void RegisterAny(const std::string& key, std::shared_ptr<const void> value,
                            std::vector<std::string> labels);
    static std::shared_ptr<detail::AssetLoadState> StartLoad(const std::string& keyOrLabel, bool byLabel);
    static void ReleaseState(detail::AssetLoadState& s);
};

}  // namespace fg
