/*
 * Reads and writes interface rectangles: anchored position, size, edge insets and the canvas they
 * hang on. The setters go through ObjectArg::Rectangle and return the rectangle, so calls can be
 * chained. Conversions between two rectangles, or from the world, pass through screen space, which
 * the target's ScreenToLocal turns into its own coordinates.
 */
#include "core/helpers/TransformEx.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace TransformEx {

RectTransform& LookAt2D(ObjectArg self, Vec2 target)
{
    const Vec2 direction = target - self.Rectangle().AnchoredPosition();
    // The angle is measured from the x axis: a target straight above gives 90 degrees. The other
    // two Euler angles are reset to 0.
    self->SetLocalEuler({0, 0, std::atan2(direction.y, direction.x) * RadiansToDegrees});
    return self.Rectangle();
}

Ref<RectTransform> AsRectTransform(const SceneObject* self)
{
    return self ? self->AsRect() : nullptr;
}

Vec3 GetAnchordPosition(ObjectArg self)
{
    return {self.Rectangle().AnchoredPosition(), self->LocalPosition().z};
}

RectTransform& SetAnchordPosition(ObjectArg self, Vec3 position)
{
    self.Rectangle().SetAnchoredPosition(position);
    // x and y are read again after the anchored position has been set; values read earlier would
    // undo that move.
    self->SetLocalPosition({Vec2{self->LocalPosition()}, position.z});
    return self.Rectangle();
}

RectTransform& SetAnchordPosition(ObjectArg self, float x, float y, float z)
{
    return SetAnchordPosition(self, {x, y, z});
}

RectTransform& SetAnchordPositionX(ObjectArg self, float x)
{
    // y is passed back unchanged, since the setter takes both coordinates.
    self.Rectangle().SetAnchoredPosition({x, self.Rectangle().AnchoredPosition().y});
    return self.Rectangle();
}

RectTransform& SetAnchordPositionY(ObjectArg self, float y)
{
    self.Rectangle().SetAnchoredPosition({self.Rectangle().AnchoredPosition().x, y});
    return self.Rectangle();
}

RectTransform& SetAnchordWidth(ObjectArg self, float width)
{
    self.Rectangle().SetWidth(width);
    return self.Rectangle();
}

RectTransform& SetAnchordHeight(ObjectArg self, float height)
{
    self.Rectangle().SetHeight(height);
    return self.Rectangle();
}

RectTransform& SetAnchordSize(ObjectArg self, float width, float height)
{
    return SetAnchordSize(self, {width, height});
}

RectTransform& SetAnchordSize(ObjectArg self, Vec2 size)
{
    self.Rectangle().SetSize(size);
    return self.Rectangle();
}

// Offsets grow to the right and upwards, so right and top change sign to make an inset positive:
// an OffsetMax x of −20 is a right inset of 20.
float GetEdge(ObjectArg self, Edge edge)
{
    const RectTransform& rect = self.Rectangle();
    switch (edge) {
    case Edge::Left:
        return rect.OffsetMin().x;
    case Edge::Right:
        return -rect.OffsetMax().x;
    case Edge::Top:
        return -rect.OffsetMax().y;
    case Edge::Bottom:
        return rect.OffsetMin().y;
    }
    // Reached only by a value that is none of the four edges.
    return 0;
}

RectTransform& SetEdge(ObjectArg self, Edge edge, float value)
{
    RectTransform& rect = self.Rectangle();
    // The other three edges stay where they are, so the rectangle is resized rather than moved.
    // With left 10 and right 20, setting left to 30 makes it 20 narrower.
    const auto inset = [&](Edge side) { return side == edge ? value : GetEdge(rect, side); };
    rect.SetOffsets({inset(Edge::Left), inset(Edge::Bottom)}, {-inset(Edge::Right), -inset(Edge::Top)});
    return rect;
}

Vec3 GetAnchordPositionInRect(ObjectArg self, ObjectArg target)
{
    // The world position serves as the screen point, without a camera in between.
    return {target.Rectangle().ScreenToLocal(self->Position()), 0};
}

RectTransform& AttachToCanvas(ObjectArg self, std::string_view canvasName)
{
    // Fetched first, so that an object without a rectangle throws before its parent changes.
    RectTransform& rect = self.Rectangle();
    // Following the Ref makes an unknown name throw. A plain null would reach SetParent and leave
    // the object without a parent.
    self->SetParent(&*Ref<SceneObject>{Scene::Find(canvasName)});
    return rect;
}

} // namespace TransformEx

namespace Halvik::TransformEx {

Vec2 LocalPointToLocalPointInRectangle(ObjectArg self, ObjectArg destination)
{
    return destination.Rectangle().ScreenToLocal(self.Rectangle().ScreenRect().Center());
}

Vec2 WorldPointToLocalPoint(ObjectArg self, Vec3 worldPoint, Camera* camera)
{
    // The Ref makes a missing main camera throw when it is followed below.
    const Ref<Camera> viewer = camera ? Ref<Camera>{camera} : Ref<Camera>{Camera::Main()};
    return self.Rectangle().ScreenToLocal(viewer->WorldToScreen(worldPoint));
}

} // namespace Halvik::TransformEx
