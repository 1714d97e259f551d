#pragma once

#include "core/helpers/ObjectArg.h"

inline namespace Engine {
class Camera;
}

/// Helpers on an object's children, its placement and its interface rectangle. Those that change self answer it. The
/// rectangle helpers throw for an object that has no rectangle.
namespace TransformEx {

int GetActiveChildCount(ObjectArg self);
/// The index of the first child that is switched on, or −1.
int GetActiveChild(ObjectArg self);
/// Switches that child on and every other off.
SceneObject& SetActiveChild(ObjectArg self, int index);
SceneObject& SetChilderenActive(ObjectArg self, bool active);

/// Takes the object out of the hierarchy and switches it off at once; it is destroyed at the end of the frame.
void DestroyNow(ObjectArg self);
/// As by DestroyNow. A negative count means every child from startIndex on.
SceneObject& RemoveChildren(ObjectArg self, int startIndex = 0, int count = -1);
SceneObject& RemoveChildrenBut(ObjectArg self, int exceptIndex);
/// Unlike the other forms this leaves the children in place until the end of the frame.
SceneObject& RemoveChildrenBut(ObjectArg self, const SceneObject* except1, const SceneObject* except2);

/// Looks among the direct children first, then below each child in turn. The name may be a path.
SceneObject* FindRecursive(ObjectArg self, std::string_view childName, bool justActivates = false);

/// The first T on that child or its active descendants.
template <class T>
T* GetChild(ObjectArg self, int index)
{
    return self->Child(index).GetComponentInChildren<T>();
}

template <class T>
T* GetComponentInParent(ObjectArg self, bool inactives)
{
    for (const SceneObject* object = &*self; object; object = object->Parent())
        if (T* match = object->GetComponent<T>(); match && (inactives || object->IsActive()))
            return match;
    return nullptr;
}

/// The local placement and, between two rectangles, the anchors, size and anchored position.
SceneObject& CopyValuesFrom(ObjectArg self, ObjectArg source);
SceneObject& Scale(ObjectArg self, Vec3 factors);
SceneObject& Scale(ObjectArg self, float x, float y, float z);
Vec2 Scale(Vec2 self, float x, float y);
Vec3 Scale(Vec3 self, float x, float y, float z);
SceneObject& ScaleLocalPosition(ObjectArg self, float x, float y, float z);
SceneObject& SetPosition(ObjectArg self, float x, float y, float z);
SceneObject& SetLocalPositionAndRotation(ObjectArg self, Vec3 position, Quat rotation);
SceneObject& SetParent(ObjectArg self, SceneObject* parent, Vec3 localPosition, Vec3 localScale);
/// Holds the world position, the local scale and the world rotation, as asked.
SceneObject& SetParent(ObjectArg self, SceneObject* parent, bool holdPosition, bool holdScale, bool holdRotation);
SceneObject& LookDirection(ObjectArg self, Vec3 forward, Vec3 up);
/// Turns the rectangle's right side towards an anchored position.
RectTransform& LookAt2D(ObjectArg self, Vec2 target);

enum class Edge { Left, Right, Top, Bottom };

/// Null for no object and for one without a rectangle.
Ref<RectTransform> AsRectTransform(const SceneObject* self);
/// The anchored position, with the local depth as z.
Vec3 GetAnchordPosition(ObjectArg self);
RectTransform& SetAnchordPosition(ObjectArg self, Vec3 position);
RectTransform& SetAnchordPosition(ObjectArg self, float x, float y, float z = 0);
RectTransform& SetAnchordPositionX(ObjectArg self, float x);
RectTransform& SetAnchordPositionY(ObjectArg self, float y);
RectTransform& SetAnchordWidth(ObjectArg self, float width);
RectTransform& SetAnchordHeight(ObjectArg self, float height);
RectTransform& SetAnchordSize(ObjectArg self, float width, float height);
RectTransform& SetAnchordSize(ObjectArg self, Vec2 size);
/// How far the edge lies inside its anchor.
float GetEdge(ObjectArg self, Edge edge);
RectTransform& SetEdge(ObjectArg self, Edge edge, float value);
/// Where self lies in the target's own coordinates.
Vec3 GetAnchordPositionInRect(ObjectArg self, ObjectArg target);
/// Throws when no active object has that name.
RectTransform& AttachToCanvas(ObjectArg self, std::string_view canvasName);

/// Eases to the position, by the fraction `speed` of the rest each second. A second call retargets the move.
RectTransform& GoToAnchordPosition(ObjectArg self, float x, float y, float z, float speed);
/// Turns to the Euler angles at `speed` degrees a second.
SceneObject& DoRotateToward(ObjectArg self, float x, float y, float z, float speed, Space space);

} // namespace TransformEx

/// The same helpers, and some that only the framework's widgets need.
namespace Halvik::TransformEx {

using namespace ::TransformEx;

Vec3 GetWorldScale(ObjectArg self);
SceneObject& SetWorldScale(ObjectArg self, Vec3 worldScale);
/// The centre of self in the destination's own coordinates.
Vec2 LocalPointToLocalPointInRectangle(ObjectArg self, ObjectArg destination);
/// Where the camera, by default the main one, shows a point of the world, in self's own coordinates.
Vec2 WorldPointToLocalPoint(ObjectArg self, Vec3 worldPoint, Camera* camera = nullptr);

} // namespace Halvik::TransformEx
