/*
 * Keeps a tree of transforms that store only values local to their parent; world values are worked
 * out by walking up the parents on each read. World setters convert back through the parent, so
 * they rely on parentT being current. SetParent ties this together: it relinks the tree, moves the
 * object between scenes or root lists, restores the world placement if asked and then reports a
 * change of activity.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/Scene.hpp"

namespace fg {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns around the z axis, counterclockwise for positive degrees, leaving z as it is: (1, 0) by 90
// gives (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Division that treats a zero scale axis as collapsing that axis, instead of producing inf/NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 0), local (1, 0)
    // goes to (2, 0), (0, 2) and then (5, 2).
    Vec3 p = Rotate(Vec3::Scale(local, localScl), localRot) + localPos;
    return parentT ? parentT->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse: the outermost parent first, then this transform's move,
    // rotation and scale. A zero scale axis yields 0.
    Vec3 p = parentT ? parentT->InverseTransformPoint(world) : world;
    p = Rotate(p - localPos, -localRot);
    return {SafeDiv(p.x, localScl.x), SafeDiv(p.y, localScl.y), SafeDiv(p.z, localScl.z)};
}

// localPos is already in the parent's space, so this transform's own scale and rotation play no
// part.
Vec3 Transform::position() const { return parentT ? parentT->TransformPoint(localPos) : localPos; }

void Transform::SetPosition(Vec3 world) { localPos = parentT ? parentT->InverseTransformPoint(world) : world; }

float Transform::rotation() const { return parentT ? parentT->rotation() + localRot : localRot; }

void Transform::SetRotation(float worldDegrees) {
    localRot = parentT ? worldDegrees - parentT->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    return parentT ? Vec3::Scale(parentT->lossyScale(), localScl) : localScl;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parentT) {
        list = &parentT->children;
    } else if (go->scene()) {
        for (GameObject* r : go->scene()->Roots()) roots.push_back(&r->transform());
        list = &roots;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentT) return;  // root order is creation order
    auto& ch = parentT->children;
    auto it = std::find(ch.begin(), ch.end(), this);
    if (it == ch.end()) return;
    ch.erase(it);
    // The index counts positions after the removal: in [A, B, C], moving A to 2 leaves [B, C] and
    // then gives [B, C, A].
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(ch.size())));
    ch.insert(ch.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at itself, so a transform counts as its own child; SetParent thereby refuses itself
    // as parent too.
    for (const Transform* t = this; t; t = t->parentT)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentT) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before relinking, since all of these depend on the old parent.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    bool wasActive = go->activeInHierarchy();

    if (parentT) {
        auto& ch = parentT->children;
        ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
    } else if (go->scene()) {
        go->scene()->RemoveRoot(go);
    }
    parentT = newParent;
    if (newParent) {
        newParent->children.push_back(this);
        Scene* target = newParent->go->scene();
        // The whole subtree follows the new parent into its scene.
        if (target != go->scene()) Scene::MoveSubtree(*go, *target);
    } else if (go->scene()) {
        go->scene()->AddRoot(go);
    }

    if (worldPositionStays) {
        // Needs the new parentT, as the setters convert through it. Without this block the local
        // values stay and now count from the new parent.
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parentT ? parentT->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's scale is
        // 0, x and y become 0 but z keeps its local value.
        localScl = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), ps.z == 0 ? localScl.z : SafeDiv(ws.z, ps.z)};
    }

    // Activity can change through the new parents alone. Activate or Deactivate runs last, when
    // links and placement are final, and only if the state really differs.
    go->RefreshActiveInHierarchy();
    bool nowActive = go->activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive) {
            LifecycleAccess::Activate(*go);
        } else {
            LifecycleAccess::Deactivate(*go);  // stops their routines, as SetActive(false)
        }
    }
}

}  // namespace fg
