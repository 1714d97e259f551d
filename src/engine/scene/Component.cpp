/*
 * Turns component and object calls into requests to the one World, which does the enabling,
 * copying and destroying, while tasks go to Tasks with the component as their owner. Instantiating
 * takes two steps: a dormant copy is made, then it enters the scene under its parent.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {

void Component::SetEnabled(bool value)
{
    isEnabled = value;
    World::Get().Refresh(*this);
}

TaskId Component::StartTask(Task task)
{
    if (!owner->IsActive() || isBeingDestroyed)
        return {};
    hasTasks = true;
    return Tasks::Start(std::move(task), this);
}

TaskId Component::StartTask(std::function<Task()> routine)
{
    return StartTask(Tasks::FromLambda(std::move(routine)));
}

void Component::StopAllTasks()
{
    // The flag spares a component that has started no task since the last stop the walk over the
    // whole list of running tasks.
    if (std::exchange(hasTasks, false))
        Tasks::StopAll(*this);
}

void Component::FixedUpdate()
{
    World::Get().Decline(*this, World::Step::FixedUpdate);
}

void Component::Update()
{
    World::Get().Decline(*this, World::Step::Update);
}

void Component::LateUpdate()
{
    World::Get().Decline(*this, World::Step::LateUpdate);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent)
{
    SceneObject& copy = World::Get().CopyDormant(original);
    World::Get().Enter(copy, parent);
    return copy;
}

Component& InstantiateComponent(const Component& original, SceneObject* parent)
{
    const auto& components = original.Owner().Components();
    const auto found = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    SceneObject& copy = World::Get().CopyDormant(original.Owner());
    // The copy holds its components in the original's order, so position identifies the
    // counterpart: the third component is index 2 in both. It is looked up before Enter, whose
    // hooks may change the list.
    Component& counterpart = *copy.Components().at(found - components.begin());
    World::Get().Enter(copy, parent);
    return counterpart;
}

void Destroy(SceneObject& object, float delay)
{
    World::Get().DestroyLater(object, delay);
}

void Destroy(Component& component, float delay)
{
    World::Get().DestroyLater(component, delay);
}

void DestroyImmediately(SceneObject& object)
{
    World::Get().DestroyNow(object);
}

void DestroyImmediately(Component& component)
{
    World::Get().DestroyNow(component);
}

} // namespace Engine
