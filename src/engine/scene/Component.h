#pragma once

#include "engine/base/Event.h"
#include "engine/base/Types.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

inline namespace Engine {

/// A piece of behaviour or data on a scene object, which owns it. Derive, override the hooks you need, list the fields
/// that content sets with HALVIK_FIELDS and write HALVIK_REGISTER in the source file.
///
/// A constructor runs for templates too, before there is an owner or any field is read, so real work belongs in the
/// hooks. An exception in a hook is logged and ends only that call.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    const std::string& Name() const final { return owner->Name(); }
    /// The most derived class.
    const std::type_info& ClassId() const { return typeid(*this); }
    Ref<RectTransform> AsRect() const { return owner->AsRect(); }
    /// Switches the whole object on or off.
    void SetActive(bool value) const { owner->SetActive(value); }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return isAwake; }

    template <class T>
    T* GetComponent() const
    {
        return owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const
    {
        return owner->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        return owner->GetComponentInChildren<T>(search);
    }

    /// The task ends when this component is destroyed or its object turns inactive, but not when it is merely disabled.
    /// On an inactive object nothing starts.
    TaskId StartTask(Task task);
    TaskId StartTask(std::function<Task()> routine);
    void StopAllTasks();

    /// Runs on templates when the build verifies the content. An exception fails the build at the component's line.
    virtual void Validate() const {}

private:
    friend class RectTransform;
    friend class World;

    // The hooks are private so that no override can call them: a default per-frame hook takes its component off that
    // list, which is how idle components come to cost nothing.

    /// Once, when the object first becomes active, also for a disabled component. Every component of the tree is
    /// created before any is enabled, and both happen inside Instantiate.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, parents first; whoever instantiated the object has had time to set it up.
    virtual Task Start() { return {}; }
    virtual void FixedUpdate();
    virtual void Update();
    /// After every update and task of the frame.
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only after OnCreate. References into the dying tree are still good.
    virtual void OnDestroy() {}
    // These two reach disabled components too, while the object is active.
    /// A direct child was added, removed or moved in the order.
    virtual void OnChildrenChanged() {}
    /// The object's interface rectangle changed its size.
    virtual void OnRectChanged() {}

    SceneObject* owner = nullptr;
    std::array<int, 3> stepIndexes{-1, -1, -1};
    std::array<bool, 3> wantsStep{true, true, true};
    bool isEnabled = true;
    bool isCreated = false;
    bool isAwake = false;
    bool isStarted = false;
    bool hasTasks = false;
    bool isBeingDestroyed = false;
};

/// A copy of the object and all below it under the same name, with references inside the copy re-pointed. Only listed
/// fields are copied, so listeners are not. It keeps its local values under the parent; none makes it a root.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
Component& InstantiateComponent(const Component& original, SceneObject* parent);

/// Copies the component's whole object, and answers the component's counterpart.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr)
{
    return static_cast<T&>(InstantiateComponent(original, parent));
}

/// At the end of the frame in which the delay, in scaled seconds, runs out. Destroying twice does no harm.
void Destroy(SceneObject& object, float delay = 0);
/// Only the component; its object stays.
void Destroy(Component& component, float delay = 0);
/// Hooks run and references turn null now. The memory lasts to the end of the frame, so a caller may be the victim.
void DestroyImmediately(SceneObject& object);
void DestroyImmediately(Component& component);

template <class T>
T* SceneObject::GetComponent() const
{
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const
{
    T* match = GetComponent<T>();
    return match || !parent ? match : parent->GetComponentInParent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(Search search) const
{
    T* match = GetComponent<T>();
    for (auto child = children.begin(); !match && child != children.end(); ++child)
        if (search == Search::IncludeInactive || (*child)->isActiveSelf)
            match = (*child)->GetComponentInChildren<T>(search);
    return match;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(Search search)
{
    std::vector<T*> matches;
    ForEachInTree(
        [&](SceneObject& object) {
            for (const auto& component : object.components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
        },
        search);
    return matches;
}

template <class T, class Visitor>
void SceneObject::Notify(Visitor&& visit)
{
    for (std::size_t index = 0; index < components.size();) {
        Component* component = components[index].get();
        if (T* match = dynamic_cast<T*>(component); match && component->IsActiveAndEnabled())
            RunLogged([&] { visit(*match); });
        // A visit that destroys a component at once closes the gap, and the next one then stands at this index.
        index += index < components.size() && components[index].get() == component;
    }
}

} // namespace Engine
