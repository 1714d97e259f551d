#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// The owner of every scene object and template, and the keeper of their life cycle: which hook runs when. Internal to
/// the engine; the game uses SceneObject, Component and Scene.
class World {
public:
    enum class Step { FixedUpdate, Update, LateUpdate };

    static World& Get();

    /// An object outside the scene, on which no hook runs until it enters.
    SceneObject& CreateDormant(std::string name);
    SceneObject& CopyDormant(const SceneObject& original);
    /// Adds the component without running any hook.
    Component& AttachComponent(SceneObject& object, const TypeInfo& type);
    /// Moves the object in the hierarchy without running its life-cycle hooks; none makes it a root of the scene.
    void Link(SceneObject& object, SceneObject* parent);
    void Enter(SceneObject& dormant, SceneObject* parent);
    /// Makes the children of a dormant object roots of the scene, all at once, and drops the object.
    void EnterChildren(SceneObject& dormant);

    /// Runs whichever hooks are owed after a switch or a parent changed.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);
    void Report(SceneObject& object, void (Component::*hook)());
    void ReportChildrenChanged(SceneObject* parent);

    void RunStarts();
    void Run(Step step);
    /// The component has no use for this step.
    void Decline(Component& component, Step step);

    void DestroyLater(Object& victim, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Destroys what is due and releases the memory of everything destroyed.
    void EndFrame();

    void Keep(SceneObject& object) { object.Root().isKept = true; }
    void DestroyScene(bool includeKept);

    std::vector<SceneObject*>& Roots() { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

private:
    struct Sentence {
        Ref<Object> victim;
        double time;
    };

    using Affected = std::vector<Ref<Component>>;

    void SpreadActivity(SceneObject& object, Affected& affected);
    void Settle(const Affected& affected);
    void Create(Component& component);
    void Join(Component& component);
    void Leave(Component& component, Step step);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    Affected pendingStarts;
    /// In the order of joining. A component that leaves makes a hole, which the next run closes.
    std::array<std::vector<Component*>, 3> stepLists;
    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<Object>> graveyard;
};

} // namespace Engine
