/*
 * Turns the JSON skeleton table into shared SkeletonData objects and finds them by name. Load
 * reads the table through Assets and keeps the result; ParseTable walks the root object, and
 * ParseSkeleton and ParseClip build each entry. Damage is contained at the smallest level: a bad
 * event costs only that event, a bad clip only that clip, and a skeleton is dropped only when it
 * is no object or has no "clips" object.
 */
#include "engine/animation/SkeletonData.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"animation"};
}  // namespace
namespace {

using nlohmann::json;

const char* kTablePath = "anim/skeletons.json";

// Leaves `out` untouched for an unknown name, so the caller's clip keeps its default of None.
bool ParseMotion(const std::string& s, SkeletonMotion& out) {
    static const std::map<std::string, SkeletonMotion> kNames = {
        {"none", SkeletonMotion::None},   {"bob", SkeletonMotion::Bob},     {"walk", SkeletonMotion::Walk},
        {"lunge", SkeletonMotion::Lunge}, {"fall", SkeletonMotion::Fall},   {"cheer", SkeletonMotion::Cheer},
        {"dance", SkeletonMotion::Dance}, {"dance_spin", SkeletonMotion::DanceSpin}};
    auto it = kNames.find(s);
    if (it == kNames.end()) return false;
    out = it->second;
    return true;
}

Color ParseTint(const json& j, const std::string& where) {
    // The size test also keeps the loop below within the four elements of `v`.
    FG_WARN_IF_RETURN(!j.is_array() || (j.size() != 3 && j.size() != 4), Color::White(),
                      "{}: tint must be [r, g, b] or [r, g, b, a] in 0..255", where);
    int v[4] = {255, 255, 255, 255};
    // Numbers are clamped and anything else counts as 255: [300, -5, "x"] becomes 255, 0, 255,
    // with alpha left at 255.
    for (size_t i = 0; i < j.size(); ++i) v[i] = j[i].is_number() ? std::clamp(j[i].get<int>(), 0, 255) : 255;
    return Color::Rgb(v[0], v[1], v[2], v[3]);
}

bool ParseClip(const std::string& skel, const std::string& clipName, const json& j, SkeletonClip& clip) {
    std::string where = skel + "/" + clipName;
    FG_FAIL_IF_RETURN(!j.is_object() || !j.contains("duration") || !j["duration"].is_number(), false,
                      "{}: a clip needs a numeric \"duration\"; clip skipped", where);
    clip.name = clipName;
    clip.duration = j["duration"].get<float>();
    // Zero is refused along with negatives, so every clip that comes out of the table has a length
    // to divide by.
    FG_FAIL_IF_RETURN(!(clip.duration > 0), false, "{}: duration {} is not positive; clip skipped", where,
                      clip.duration);
    // Only a real JSON boolean counts; a 1 or "true" leaves the clip not looping.
    clip.loop = j.contains("loop") && j["loop"].is_boolean() && j["loop"].get<bool>();
    std::string motion = j.contains("motion") && j["motion"].is_string() ? j["motion"].get<std::string>() : "none";
    if (!ParseMotion(motion, clip.motion))
        FG_LOG_WARNING("{}: unknown motion '{}'; none used", where, motion);
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            FG_LOG_ERROR("{}: \"events\" must be a list; events skipped", where);
        } else {
            for (const json& e : j["events"]) {
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("time") ||
                    !e["time"].is_number()) {
                    FG_LOG_ERROR("{}: an event needs a \"name\" and a \"time\"; event skipped", where);
                    continue;
                }
                SkeletonEvent ev;
                ev.name = e["name"].get<std::string>();
                ev.time = e["time"].get<float>();
                // A missing or fractional "int" gives 0; the event itself is kept.
                ev.intValue = e.contains("int") && e["int"].is_number_integer() ? e["int"].get<int>() : 0;
                if (ev.time < 0 || ev.time > clip.duration) {
                    FG_LOG_WARNING("{}: event '{}' at {} lies outside the clip; moved inside", where, ev.name,
                                   ev.time);
                    // In a clip of 0.6 s, an event at 0.9 moves to 0.6 and one at -0.1 moves to 0.
                    ev.time = std::clamp(ev.time, 0.0f, clip.duration);
                }
                clip.events.push_back(ev);
            }
            // Sorted after clamping, since clamping changes times. The stable sort keeps events
            // with equal times in table order, and SkeletonPoser takes the first event as the
            // moment a lunge hits.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        }
    }
    return true;
}

std::shared_ptr<SkeletonData> ParseSkeleton(const std::string& name, const json& j) {
    FG_FAIL_IF_RETURN(!j.is_object(), nullptr, "'{}' is not an object; skipped", name);
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    if (j.contains("sprite") && j["sprite"].is_string()) data->sprite = j["sprite"].get<std::string>();
    if (j.contains("skins") && j["skins"].is_object()) {
        // The library's default object type iterates in key order, so skins, and clips below, are
        // stored by name rather than in the order of the text.
        for (auto& [skinName, s] : j["skins"].items()) {
            SkeletonSkin skin;
            skin.name = skinName;
            if (s.is_object()) {
                if (s.contains("tint")) skin.tint = ParseTint(s["tint"], name + "/" + skinName);
                if (s.contains("sprite") && s["sprite"].is_string()) skin.sprite = s["sprite"].get<std::string>();
            }
            data->skins.push_back(skin);
        }
    }
    // An empty "clips" object passes, and so does one whose clips all fail below; the skeleton
    // then has no clips.
    FG_FAIL_IF_RETURN(!j.contains("clips") || !j["clips"].is_object(), nullptr,
                      "'{}' has no \"clips\" object; skipped", name);
    for (auto& [clipName, c] : j["clips"].items()) {
        SkeletonClip clip;
        if (ParseClip(name, clipName, c, clip)) data->clips.push_back(std::move(clip));
    }
    return data;
}

}  // namespace

// The result points into `clips`, so it is valid only while this object lives and that vector is
// not changed. TrackEntry holds the data by shared_ptr for this reason.
const SkeletonClip* SkeletonData::FindClip(const std::string& clipName) const {
    for (const SkeletonClip& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& skinName) const {
    for (const SkeletonSkin& s : skins)
        if (s.name == skinName) return &s;
    return nullptr;
}

std::vector<std::shared_ptr<SkeletonData>> SkeletonData::ParseTable(const std::string& jsonText) {
    std::vector<std::shared_ptr<SkeletonData>> out;
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    json root = json::parse(jsonText, nullptr, false);
    FG_FAIL_IF_RETURN(root.is_discarded() || !root.is_object(), out, "the table is not a JSON object");
    for (auto& [name, j] : root.items())
        if (auto d = ParseSkeleton(name, j)) out.push_back(std::move(d));
    return out;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& skeletonName) {
    // The table is read once per assets root; skeletons are shared, read-only.
    static std::string cachedRoot;
    static std::vector<std::shared_ptr<SkeletonData>> cached;
    static bool loaded = false;
    std::string root = Assets::Root().string();
    // Dropping the old table does not harm skeletons already handed out, as their holders share
    // ownership.
    if (!loaded || root != cachedRoot) {
        cached.clear();
        if (auto text = Assets::ReadText(kTablePath))
            cached = ParseTable(*text);
        else
            FG_LOG_ERROR("cannot read {}", kTablePath);
        cachedRoot = root;
        // Set after a failed read too, so the table is not read again until the root changes;
        // until then each lookup logs its own error and gives nullptr.
        loaded = true;
    }
    for (auto& d : cached)
        if (d->name == skeletonName) return d;
    FG_LOG_ERROR("no skeleton '{}' in {}", skeletonName, kTablePath);
    return nullptr;
}

}  // namespace fg
