/*
 * Owns the scene objects and drives their components' hooks. An object is built dormant, then
 * linked into the tree, where activity spreads downwards as flags before any hook runs. A
 * component that wakes for the first time waits in pendingStarts until RunStarts puts it in the
 * step lists that Run walks. Destruction runs the last hooks, invalidates the object and moves it
 * to the graveyard. Its memory stays valid until EndFrame, so hooks may destroy anything, even
 * their own component.
 */
#include "engine/scene/World.h"

#include "engine/base/TypeName.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <unordered_map>

inline namespace Engine {
namespace {

constexpr World::Step Steps[] = {World::Step::FixedUpdate, World::Step::Update, World::Step::LateUpdate};

// A standard exception ends just this hook, and the caller goes on with its next component. Flags
// set before the call stay set, so a failed OnCreate or Start is not tried again.
template <class Hook>
void CallHook(Component& component, Hook hook)
{
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        Log::Error("[{}] {}: {}", TypeName(typeid(component)), component.Owner().Path(), error.what());
    }
}

class Copies final : public CloneMap {
public:
    // An object outside the copied tree stands for itself, so a copy goes on referring to the same
    // outside objects as its original.
    Object& CopyOf(Object& original) const override
    {
        const auto found = byOriginal.find(&original);
        return found == byOriginal.end() ? original : *found->second;
    }

    std::unordered_map<const Object*, Object*> byOriginal;
};

void CopyFields(Component& from, Component& to, const Copies& copies)
{
    // Both components have the same class, so equal indexes mean the same field. Assigning brings
    // over references to the original tree, which repoint then turns to the copies.
    const FieldList sources = FieldsOf(from);
    const FieldList targets = FieldsOf(to);
    for (std::size_t index = 0; index < targets.size(); ++index) {
        targets[index].type->assign(targets[index].value, sources[index].value);
        targets[index].type->repoint(targets[index].value, copies);
    }
}

} // namespace

/// Never destroyed: the frame loop empties it in good order before the process ends.
World& World::Get()
{
    static World* world = new World;
    return *world;
}

SceneObject& World::CreateDormant(std::string name)
{
    SceneObject& object = *objects.emplace_back(new SceneObject{std::move(name)});
    // Lets Bury find the object's slot without a search.
    object.storageIndex = objects.size() - 1;
    return object;
}

SceneObject& World::CopyDormant(const SceneObject& original)
{
    Copies copies;
    std::vector<std::pair<Component*, Component*>> componentPairs;
    auto& source = const_cast<SceneObject&>(original);
    source.ForEachInTree([&](SceneObject& from) {
        SceneObject& to = CreateDormant(from.name);
        copies.byOriginal.emplace(&from, &to);
        // Relies on the walk reaching parents before children. Otherwise CopyOf would answer with
        // the original parent, and the copy would land in the original's tree. The top copy is not
        // linked and stays dormant.
        if (&from != &source)
            Link(to, &static_cast<SceneObject&>(copies.CopyOf(*from.parent)));
        for (const auto& component : from.components) {
            Component& copy = AttachComponent(to, TypeInfo::Of(component->ClassId()));
            copy.isEnabled = component->isEnabled;
            copies.byOriginal.emplace(component.get(), &copy);
            componentPairs.emplace_back(component.get(), &copy);
        }
        to.tag = from.tag;
        to.layer = from.layer;
        to.isActiveSelf = from.isActiveSelf;
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        if (to.rect)
            to.rect->size = from.rect->size;
    });
    // Fields wait until the whole tree is copied, since a field of the first object may refer to
    // the last one.
    for (const auto& [from, to] : componentPairs)
        CopyFields(*from, *to, copies);
    return static_cast<SceneObject&>(copies.CopyOf(source));
}

Component& World::AttachComponent(SceneObject& object, const TypeInfo& type)
{
    std::unique_ptr<Object> made = type.create();
    // A type that is no component throws here, while `made` still owns the object and frees it.
    auto& component = dynamic_cast<Component&>(*made);
    object.components.emplace_back(static_cast<Component*>(made.release()));
    component.owner = &object;
    if (*type.id == typeid(RectTransform)) {
        object.rect = static_cast<RectTransform*>(&component);
        object.rect->Place();
    }
    return component;
}

void World::Link(SceneObject& object, SceneObject* parent)
{
    // A dormant object is in no sibling list yet. Any other must leave its list before the parent
    // changes, because Siblings depends on the parent.
    if (!std::exchange(object.isDormant, false))
        std::erase(object.Siblings(), &object);
    object.parent = parent;
    object.Siblings().push_back(&object);
    object.MarkMoved();
    if (object.rect)
        object.rect->Place();
}

void World::Enter(SceneObject& dormant, SceneObject* parent)
{
    Link(dormant, parent);
    // The dying parent marked its tree before this object arrived, for example from an OnDestroy
    // hook. The newcomer therefore has to be destroyed by itself, after linking.
    if (parent && parent->isBeingDestroyed)
        return DestroyNow(dormant);
    Refresh(dormant);
    ReportChildrenChanged(parent);
}

void World::EnterChildren(SceneObject& dormant)
{
    Affected affected;
    // Walks a copy, because Link takes each child out of the original list. Activity is spread
    // over all children before Settle runs the first hook, so that hook already finds its siblings
    // in the scene.
    for (SceneObject* child : std::vector{dormant.children}) {
        Link(*child, nullptr);
        SpreadActivity(*child, affected);
    }
    DestroyNow(dormant);
    Settle(affected);
}

void World::Refresh(SceneObject& object)
{
    Affected affected;
    SpreadActivity(object, affected);
    Settle(affected);
}

/// Only flags change here. Hooks run afterwards, from a list, since they may change the tree in any way.
void World::SpreadActivity(SceneObject& object, Affected& affected)
{
    const bool isActive = object.isActiveSelf && !object.isBeingDestroyed &&
                          (object.parent ? object.parent->isActive : !object.isDormant);
    // An object whose state stays the same ends the walk, as nothing changes for its children.
    // Tasks of an object that turns inactive stop below, ahead of OnDisable.
    if (std::exchange(object.isActive, isActive) == isActive)
        return;
    RectTransform::layoutVersion += object.rect != nullptr;
    for (const auto& component : object.components) {
        affected.emplace_back(component.get());
        if (!isActive)
            component->StopAllTasks();
    }
    for (SceneObject* child : object.children)
        SpreadActivity(*child, affected);
}

void World::Settle(const Affected& affected)
{
    // Two passes, so that every listed component has had its chance at OnCreate before the first
    // OnEnable: a parent and child run create, create, enable, enable. The references are tested
    // because an earlier hook may have destroyed a later component.
    for (const Ref<Component>& component : affected)
        if (component)
            Create(*component);
    for (const Ref<Component>& component : affected)
        if (component)
            Refresh(*component);
}

void World::Create(Component& component)
{
    // The flag is exchanged last, so an inactive component keeps its OnCreate for later, and
    // before the call, so a nested refresh cannot run it twice. Being disabled does not hold
    // OnCreate back.
    if (component.owner->isActive && !component.isBeingDestroyed && !std::exchange(component.isCreated, true))
        CallHook(component, &Component::OnCreate);
}

void World::Refresh(Component& component)
{
    Create(component);
    // Worked out after Create, since OnCreate may have disabled or destroyed the component.
    const bool isAwake = component.isEnabled && component.owner->isActive && !component.isBeingDestroyed;
    if (std::exchange(component.isAwake, isAwake) == isAwake)
        return;

    // The lists are settled before the hook, which may switch the component again. One that has
    // started rejoins at once, without a second Start.
    if (!isAwake)
        for (const Step step : Steps)
            Leave(component, step);
    else if (component.isStarted)
        Join(component);
    else
        pendingStarts.emplace_back(component);
    CallHook(component, isAwake ? &Component::OnEnable : &Component::OnDisable);
}

void World::Report(SceneObject& object, void (Component::*hook)())
{
    // Ends as soon as a hook deactivates or destroys the object. Components that have not had
    // OnCreate are passed over.
    for (std::size_t index = 0; object.isActive && index < object.components.size();) {
        Component* component = object.components[index].get();
        if (component->isCreated)
            CallHook(*component, hook);
        // A hook that destroys a component at once closes the gap, and the next one then stands at this index.
        index += index < object.components.size() && object.components[index].get() == component;
    }
}

void World::ReportChildrenChanged(SceneObject* parent)
{
    if (!parent)
        return;
    RectTransform::layoutVersion += parent->rect != nullptr;
    Report(*parent, &Component::OnChildrenChanged);
}

void World::RunStarts()
{
    // The size is read anew each time, because a Start may wake further components, which then
    // start in this same call.
    for (std::size_t index = 0; index < pendingStarts.size(); ++index) {
        Component* component = pendingStarts[index];
        // One that fell asleep is dropped without being marked as started, and waking queues it
        // again. One queued twice by quick switching starts once.
        if (!component || !component->isAwake || std::exchange(component->isStarted, true))
            continue;
        Join(*component);
        CallHook(*component, [](Component& starting) {
            // A Start that returned an empty task has nothing left to run. A coroutine has not
            // begun yet, and StartTask takes it over.
            if (Task task = starting.Start(); !task.await_ready())
                starting.StartTask(std::move(task));
        });
    }
    pendingStarts.clear();
}

void World::Join(Component& component)
{
    for (std::size_t step = 0; step < stepLists.size(); ++step) {
        if (component.wantsStep[step]) {
            component.stepIndexes[step] = static_cast<int>(stepLists[step].size());
            stepLists[step].push_back(&component);
        }
    }
}

void World::Leave(Component& component, Step step)
{
    const auto which = static_cast<std::size_t>(step);
    // An index of -1 means the component is not in this list. The slot is emptied rather than
    // erased, because Run may be walking the list and other components remember their positions.
    if (const int index = std::exchange(component.stepIndexes[which], -1); index >= 0)
        stepLists[which][index] = nullptr;
}

void World::Decline(Component& component, Step step)
{
    // Lasts beyond this call: later joins skip the step too.
    component.wantsStep[static_cast<std::size_t>(step)] = false;
    Leave(component, step);
}

void World::Run(Step step)
{
    // In the order of World::Step, which also numbers stepLists.
    constexpr void (Component::* Hooks[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const auto which = static_cast<std::size_t>(step);
    std::vector<Component*>& list = stepLists[which];
    RunStarts();
    // The count is fixed beforehand, so components that join during the run wait for the next one.
    // Indexes stay valid if the list grows.
    for (std::size_t index = 0, count = list.size(); index < count; ++index)
        if (list[index])
            CallHook(*list[index], Hooks[which]);

    // Closing holes shifts the rest, so positions are renumbered: in A, hole, C, the index of C
    // goes from 2 to 1. A stale index would make Leave empty another component's slot.
    if (std::erase(list, nullptr) > 0)
        for (int index = 0; Component * component : list)
            component->stepIndexes[which] = index++;
}

void World::DestroyLater(Object& victim, float delay)
{
    // The delay counts in scaled time, so it stands still at scale 0. A delay of 0 falls due at
    // the next EndFrame.
    sentences.push_back({victim, Time::PreciseNow() + delay});
}

void World::DestroyNow(SceneObject& object)
{
    if (object.isBeingDestroyed)
        return;
    // Marks the whole tree before any hook, so a hook that destroys part of it again returns at
    // once. Refresh then sees the tree as inactive and runs OnDisable where it is owed.
    object.ForEachInTree([](SceneObject& dying) { dying.isBeingDestroyed = true; });
    Refresh(object);

    // Components that never had OnCreate get no OnDestroy.
    for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive))
        if (!std::exchange(component->isBeingDestroyed, true) && component->isCreated)
            CallHook(*component, &Component::OnDestroy);
    if (!object.InstanceId().IsAlive())
        return; // One of those hooks destroyed an ancestor.

    std::erase(object.Siblings(), &object);
    object.ForEachInTree([this](SceneObject& dead) { Bury(dead); });
    ReportChildrenChanged(std::exchange(object.parent, nullptr));
}

void World::Bury(SceneObject& object)
{
    for (const auto& component : object.components)
        component->Invalidate();
    object.Invalidate();
    // The last object takes over the freed slot: burying A in A, B, C leaves C, B. This also holds
    // when the object is itself the last.
    objects.back()->storageIndex = object.storageIndex;
    std::swap(objects.back(), objects[object.storageIndex]);
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void World::DestroyNow(Component& component)
{
    if (std::exchange(component.isBeingDestroyed, true))
        return;
    Refresh(component);
    if (component.isCreated)
        CallHook(component, &Component::OnDestroy);
    component.Invalidate();

    SceneObject& object = *component.owner;
    if (object.rect == &component)
        object.rect = nullptr;
    const auto entry = std::ranges::find(object.components, &component, &std::unique_ptr<Component>::get);
    // Kept rather than freed, since one of its own hooks may be what called this.
    graveyard.push_back(std::move(*entry));
    object.components.erase(entry);
}

void World::EndFrame()
{
    // Hooks may add sentences during the loop, and those already due are carried out in the same
    // pass.
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        Object* victim = sentences[index].time <= Time::PreciseNow() ? sentences[index].victim.Get() : nullptr;
        if (auto* object = dynamic_cast<SceneObject*>(victim))
            DestroyNow(*object);
        else if (victim)
            DestroyNow(static_cast<Component&>(*victim));
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.victim; });

    // A task's locals may still point at its owner, so dead tasks go first.
    Tasks::ReleaseFinished();
    graveyard.clear();
}

void World::DestroyScene(bool includeKept)
{
    // Works on a copy, as each destruction changes the roots. A hook may also destroy a later root
    // or move it under a parent, hence the tests.
    for (const Ref<SceneObject>& root : std::vector<Ref<SceneObject>>(roots.begin(), roots.end()))
        if (root && !root->parent && (includeKept || !root->isKept))
            DestroyNow(*root);
}

} // namespace Engine
