#include "core/helpers/SceneObjectEx.h"

#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"

namespace SceneObjectEx {

SceneObject& Clone(ObjectArg self)
{
    return Clone(self, self->Parent());
}

SceneObject& Clone(ObjectArg self, SceneObject* parent, bool worldPositionStays)
{
    // Creation hooks may have moved the copy.
    SceneObject& copy =
        TransformEx::CopyValuesFrom(Instantiate(*self, worldPositionStays ? self->Parent() : parent), self);
    copy.SetParent(parent, worldPositionStays);
    return copy;
}

SceneObject& SetTag(ObjectArg self, const std::string& tag, bool includeChildren)
{
    self->tag = tag;
    if (includeChildren)
        self->ForEachInTree([&](SceneObject& object) { object.tag = tag; });
    return *self;
}

Ref<RectTransform> GetRectTransform(ObjectArg self)
{
    return self->AsRect();
}

} // namespace SceneObjectEx
