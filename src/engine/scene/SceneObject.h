#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Object.h"

#include <string_view>
#include <vector>

inline namespace Engine {

class Component;
class RectTransform;
struct TypeInfo;

enum class Space { World, Self };
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a place in the hierarchy, a transform, and the components that give it behaviour.
///
/// The scene owns every object. A plain pointer or reference is good until the end of the frame; keep a Ref for longer.
/// A template is a tree of these that never becomes active and exists to be copied by Instantiate. Main thread only.
class SceneObject final : public Object {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return isActiveSelf; }
    /// Whether this object and all above it are switched on.
    bool IsActive() const { return isActive; }
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Becomes the last child. Local values, or an interface rectangle's anchored ones, stay unless keepWorld is set.
    void SetParent(SceneObject* newParent, bool keepWorld = false);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The live list: copy it before a loop that adds, moves or immediately destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    /// A descendant by a path such as "Panel/Title"; "." and ".." work as in file names.
    SceneObject* Find(std::string_view path);

    /// Visits this object and those below it, parents first. The visitor may not destroy immediately.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit, Search search = Search::IncludeInactive)
    {
        visit(*this);
        for (std::size_t index = 0; index < children.size(); ++index)
            if (search == Search::IncludeInactive || children[index]->isActiveSelf)
                children[index]->ForEachInTree(visit, search);
    }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales from the root down, which ignores rotations.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }
    void Rotate(Vec3 degrees, Space space = Space::Self);

    /// Cached until this object or one above it moves.
    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null for an object that is not part of the interface.
    Ref<RectTransform> AsRect() const;

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(typeid(T)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T may be an interface. The searches begin with this object, whether or not it is active.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly);
    /// Calls the visitor for each enabled component of this object that is a T, logging what it throws.
    template <class T, class Visitor>
    void Notify(Visitor&& visit);

    std::string tag;
    /// 0 to 31; cameras and the physics choose objects by it.
    int layer = 0;

private:
    friend class RectTransform;
    friend class World;

    explicit SceneObject(std::string name);
    Component& AddComponent(const std::type_info& type);
    std::vector<SceneObject*>& Siblings() const;
    void MarkMoved();

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform* rect = nullptr;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable bool hasMoved = true;

    std::size_t storageIndex = 0;
    bool isActiveSelf = true;
    bool isActive = false;
    /// A root that is outside the scene: a template, or a copy that is still being made.
    bool isDormant = true;
    bool isKept = false;
    bool isBeingDestroyed = false;
};

} // namespace Engine
