/*
 * Edits an object's children and its placement through the object's own setters. The removal
 * helpers build on DestroyNow, which detaches a child at once, so child indices shift during a
 * removal. The exception is the form with two exceptions, which only marks children for
 * destruction. The placement helpers set local or world values, and their order around a change of
 * parent decides what survives it.
 */
#include "core/helpers/TransformEx.h"

#include <algorithm>

namespace TransformEx {

int GetActiveChildCount(ObjectArg self)
{
    // Counts each child's own switch, so the result is the same when self is inactive.
    return static_cast<int>(std::ranges::count_if(self->Children(), &SceneObject::IsActiveSelf));
}

int GetActiveChild(ObjectArg self)
{
    const auto found = std::ranges::find_if(self->Children(), &SceneObject::IsActiveSelf);
    return found == self->Children().end() ? -1 : static_cast<int>(found - self->Children().begin());
}

SceneObject& SetActiveChild(ObjectArg self, int index)
{
    // An index that no child has, such as −1, switches them all off.
    for (int child = 0; child < self->ChildCount(); ++child)
        self->Child(child).SetActive(child == index);
    return *self;
}

SceneObject& SetChilderenActive(ObjectArg self, bool active)
{
    for (int child = 0; child < self->ChildCount(); ++child)
        self->Child(child).SetActive(active);
    return *self;
}

void DestroyNow(ObjectArg self)
{
    self->SetActive(false);
    // Detaching now, rather than waiting for the destruction, keeps the object out of child counts
    // and indices for the rest of the frame.
    self->SetParent(nullptr, true);
    Destroy(*self);
}

SceneObject& RemoveChildren(ObjectArg self, int startIndex, int count)
{
    // Zero or negative when startIndex is at or past the end, and then nothing is removed.
    const int available = self->ChildCount() - startIndex;
    // Each removal slides the next child into startIndex, so the index stays put. With 5 children,
    // start 1 and count 2, the former children 1 and 2 go.
    for (int left = count < 0 ? available : std::min(count, available); left > 0; --left)
        DestroyNow(self->Child(startIndex));
    return *self;
}

SceneObject& RemoveChildrenBut(ObjectArg self, int exceptIndex)
{
    // The kept child moves to the front, so that the rest form one run from index 1. Its own index
    // is 0 afterwards.
    self->Child(exceptIndex).SetSiblingIndex(0);
    return RemoveChildren(self, 1);
}

SceneObject& RemoveChildrenBut(ObjectArg self, const SceneObject* except1, const SceneObject* except2)
{
    // Destroy leaves the child list as it is, which lets the loop walk it directly. DestroyNow
    // would change the list under the loop.
    for (SceneObject* child : self->Children())
        if (child != except1 && child != except2)
            Destroy(*child);
    return *self;
}

SceneObject* FindRecursive(ObjectArg self, std::string_view childName, bool justActivates)
{
    // With justActivates, an inactive match does not end the search, which goes on below the
    // children.
    if (SceneObject* found = self->Find(childName); found && (!justActivates || found->IsActive()))
        return found;
    for (SceneObject* child : self->Children())
        if (SceneObject* found = FindRecursive(*child, childName, justActivates))
            return found;
    return nullptr;
}

SceneObject& CopyValuesFrom(ObjectArg self, ObjectArg source)
{
    self->SetLocalScale(source->LocalScale());
    SetLocalPositionAndRotation(self, source->LocalPosition(), source->LocalRotation());
    // The anchored position is set last, so between two rectangles it has the final word over the
    // local position copied above.
    if (const Ref<RectTransform> to = self->AsRect(), from = source->AsRect(); to && from) {
        to->SetAnchors(from->AnchorMin(), from->AnchorMax());
        to->SetSizeDelta(from->SizeDelta());
        to->SetAnchoredPosition(from->AnchoredPosition());
    }
    return *self;
}

SceneObject& Scale(ObjectArg self, Vec3 factors)
{
    // Multiplies axis by axis, so repeated calls compound: 2 and then 3 scale by 6.
    self->SetLocalScale(self->LocalScale() * factors);
    return *self;
}

SceneObject& Scale(ObjectArg self, float x, float y, float z)
{
    return Scale(self, {x, y, z});
}

Vec2 Scale(Vec2 self, float x, float y)
{
    return self * Vec2{x, y};
}

Vec3 Scale(Vec3 self, float x, float y, float z)
{
    return self * Vec3{x, y, z};
}

SceneObject& ScaleLocalPosition(ObjectArg self, float x, float y, float z)
{
    self->SetLocalPosition(Scale(self->LocalPosition(), x, y, z));
    return *self;
}

SceneObject& SetPosition(ObjectArg self, float x, float y, float z)
{
    self->SetPosition({x, y, z});
    return *self;
}

SceneObject& SetLocalPositionAndRotation(ObjectArg self, Vec3 position, Quat rotation)
{
    self->SetLocalPosition(position);
    self->SetLocalRotation(rotation);
    return *self;
}

SceneObject& SetParent(ObjectArg self, SceneObject* parent, Vec3 localPosition, Vec3 localScale)
{
    self->SetParent(parent);
    // Scale and position are set after the move, so they count in the new parent's space and
    // replace what the move left.
    self->SetLocalScale(localScale);
    self->SetLocalPosition(localPosition);
    return *self;
}

SceneObject& SetParent(ObjectArg self, SceneObject* parent, bool holdPosition, bool holdScale, bool holdRotation)
{
    // Read before the move, because the world values depend on the parent. The scale is the local
    // one, so its size in the world may still change.
    const Vec3 position = self->Position();
    const Quat rotation = self->Rotation();
    const Vec3 scale = self->LocalScale();
    self->SetParent(parent);
    if (holdScale)
        self->SetLocalScale(scale);
    if (holdRotation)
        self->SetRotation(rotation);
    if (holdPosition)
        self->SetPosition(position);
    return *self;
}

SceneObject& LookDirection(ObjectArg self, Vec3 forward, Vec3 up)
{
    self->SetRotation(LookRotation(forward, up));
    return *self;
}

} // namespace TransformEx

namespace Halvik::TransformEx {

Vec3 GetWorldScale(ObjectArg self)
{
    return self->WorldScale();
}

SceneObject& SetWorldScale(ObjectArg self, Vec3 worldScale)
{
    // World scale 6 under a parent of world scale 2 gives a local 3. The parent's scale must not
    // be zero on any axis.
    self->SetLocalScale(self->Parent() ? worldScale / self->Parent()->WorldScale() : worldScale);
    return *self;
}

} // namespace Halvik::TransformEx
