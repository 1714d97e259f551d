/*
 * Keeps the hierarchy and transforms of scene objects. Local position, rotation and scale are the
 * stored truth; the world matrix and rotation are caches, which setters mark as stale down the
 * tree and LocalToWorld rebuilds on demand. World-space setters convert into the parent's space
 * and end in the local setters. Changes to links or activity are handed to World, which refreshes
 * the state and reports changed children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {
namespace {

// An axis with divisor 0 yields 0 instead of an infinity or NaN, which would otherwise spread
// through the transforms.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

} // namespace

SceneObject::SceneObject(std::string name) : name{std::move(name)} {}

// Defined here because the header only declares Component, and destroying the owned components
// needs the complete type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = World::Get().CreateDormant(std::move(name));
    World::Get().Enter(object, parent);
    return object;
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool value)
{
    if (std::exchange(isActiveSelf, value) != value)
        World::Get().Refresh(*this);
}

SceneObject& SceneObject::Root()
{
    return parent ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld)
{
    if (newParent == parent || isBeingDestroyed)
        return;
    // IsWithin counts the object itself, so this rejects both self-parenting and a loop through a
    // descendant, either of which would make the recursive walks endless.
    if (newParent && (newParent->IsWithin(*this) || newParent->isBeingDestroyed))
        throw std::logic_error{Path() + " cannot be put under " + newParent->Path()};

    // World values are read before Link, since afterwards they would be computed through the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject* const oldParent = parent;
    World::Get().Link(*this, newParent);
    if (keepWorld) {
        // A world scale of 6 under a parent scaled by 3 becomes a local scale of 2.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    World::Get().Refresh(*this);
    World::Get().ReportChildrenChanged(oldParent);
    World::Get().ReportChildrenChanged(newParent);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return parent ? parent->children : World::Get().Roots();
}

int SceneObject::SiblingIndex() const
{
    // An object that is not in the list gets the list's size as its index.
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<SceneObject*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0)
        return;
    // The clamp comes after the removal, so the size is the last valid place: of three siblings
    // two remain, and index 9 becomes 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    World::Get().ReportChildrenChanged(parent);
}

SceneObject* SceneObject::Find(std::string_view path)
{
    const std::string_view first = path.substr(0, path.find('/'));
    SceneObject* next = first == "." ? this : first == ".." ? parent : nullptr;
    // A child with a matching name wins over the meaning of "." or "..". For "Panel/Title" the
    // child "Panel" is found first and then searched for "Title"; a missing step gives null.
    if (const auto child = std::ranges::find(children, first, &SceneObject::name); child != children.end())
        next = *child;
    return next && first.size() < path.size() ? next->Find(path.substr(first.size() + 1)) : next;
}

void SceneObject::SetLocalPosition(Vec3 value)
{
    // The anchored position shifts by the same amount, otherwise the next Place would compute the
    // old position again.
    if (rect)
        rect->anchoredPosition += Vec2{value - localPosition};
    localPosition = value;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value)
{
    localRotation = value;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value)
{
    localScale = value;
    MarkMoved();
}

Quat SceneObject::Rotation() const
{
    // Called for its side effect: it brings worldRotation up to date.
    LocalToWorld();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value)
{
    // The conjugate is the inverse only for a unit quaternion, so rotations have to stay
    // normalised.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void SceneObject::Rotate(Vec3 degrees, Space space)
{
    // Normalised because this is called frame after frame, and the error would grow into a scale.
    if (space == Space::Self)
        SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
    else
        SetRotation(glm::normalize(Euler(degrees) * Rotation()));
}

const Mat4& SceneObject::LocalToWorld() const
{
    if (std::exchange(hasMoved, false)) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parent) {
            // This call also refreshes the parent's worldRotation, which the next line reads
            // directly, so the order matters. It clears the marks of all ancestors too, which
            // MarkMoved relies on when it stops at an object already marked.
            localToWorld = parent->LocalToWorld() * localToWorld;
            worldRotation = parent->worldRotation * localRotation;
        }
    }
    return localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // Works from the root down, undoing each level's translation, then its rotation, then its
    // scale.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

/// Everything below a moved object is already marked, so a second move in the same frame costs nothing.
void SceneObject::MarkMoved()
{
    if (!std::exchange(hasMoved, true))
        for (SceneObject* child : children)
            child->MarkMoved();
}

Ref<RectTransform> SceneObject::AsRect() const
{
    return rect;
}

Component& SceneObject::AddComponent(const std::type_info& type)
{
    Component& component = World::Get().AttachComponent(*this, TypeInfo::Of(type));
    // Refresh follows the attachment, so hooks that run here already find the component on its
    // object.
    World::Get().Refresh(component);
    return component;
}

} // namespace Engine
