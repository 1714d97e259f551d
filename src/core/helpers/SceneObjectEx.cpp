/*
 * Copies scene objects and materials, and applies tags or reloaded shaders to an object and its
 * children. Cloning an object instantiates it, restores the placement through
 * TransformEx::CopyValuesFrom and then settles the parent; the short form passes self's own
 * parent.
 */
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
    // With worldPositionStays the copy was made beside self, where equal local values mean an
    // equal world placement; this call then converts them for the new parent.
    copy.SetParent(parent, worldPositionStays);
    return copy;
}

Shared<Material> Clone(const Material& self)
{
    Shared<Material> copy = self.Copy();
    copy->SetName(self.Name());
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

Material& RefreshMaterial(Material& self)
{
    // A material without a shader, or whose shader loads as null, keeps what it has.
    if (Shared<Shader> shader = self.GetShader() ? Resources::Load<Shader>(self.GetShader()->Path()) : nullptr)
        self.SetShader(std::move(shader));
    return self;
}

SceneObject& RefreshMaterials(ObjectArg self)
{
    // Shared materials are changed in place, so other renderers that use them change too.
    for (const Renderer* renderer : self->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        for (int index = 0; index < renderer->MaterialCount(); ++index)
            if (const Shared<Material> material = renderer->SharedMaterial(index))
                RefreshMaterial(*material);
    return *self;
}

} // namespace SceneObjectEx
