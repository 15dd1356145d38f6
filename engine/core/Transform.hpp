#pragma once
// Position, z rotation (degrees) and scale of a GameObject, relative to its parent, with the
// ordered list of children. The world pose is derived on request from the chain of parents.
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : go(&owner) {}

    GameObject& gameObject() const { return *go; }

    Vec3 localPosition() const { return localPos; }
    void SetLocalPosition(Vec3 p) { localPos = p; }
    float localRotation() const { return localRot; }
    void SetLocalRotation(float degrees) { localRot = degrees; }
    Vec3 localScale() const { return localScl; }
    void SetLocalScale(Vec3 s) { localScl = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    /// Local point of this transform to world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// World point to this transform's local space; a zero scale axis maps to 0 on that axis.
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parentT; }
    /// Re-parents; with worldPositionStays the world pose is kept. nullptr makes it a root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;
    const std::vector<Transform*>& Children() const { return children; }

private:
    friend class GameObject;
    friend struct LifecycleAccess;
    GameObject* go;
    Transform* parentT = nullptr;
    std::vector<Transform*> children;
    Vec3 localPos{};
    float localRot = 0;
    Vec3 localScl{1, 1, 1};
};

}  // namespace fg
