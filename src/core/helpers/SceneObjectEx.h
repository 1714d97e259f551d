#pragma once

#include "core/helpers/TransformEx.h"

inline namespace Engine {
class Material;
}

/// Cloning in place, and look-ups that may search the children.
namespace SceneObjectEx {

/// A copy of the same name and placement, as the last child of self's parent.
SceneObject& Clone(ObjectArg self);
/// The same under another parent, keeping either the world placement or the local values.
SceneObject& Clone(ObjectArg self, SceneObject* parent, bool worldPositionStays = false);
Shared<Material> Clone(const Material& self);

/// The T on the copy; null when it has none.
template <class T>
T* Clone(ObjectArg self)
{
    return Clone(self).GetComponent<T>();
}

template <class T>
T* Clone(ObjectArg self, SceneObject* parent, bool worldPositionStays = false)
{
    return Clone(self, parent, worldPositionStays).GetComponent<T>();
}

template <class T>
T* GetComponent(ObjectArg self, bool includeChildren, bool includeInactive)
{
    const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
    return includeChildren ? self->GetComponentInChildren<T>(search) : self->GetComponent<T>();
}

/// With the children, the object's own components are listed twice.
template <class T>
std::vector<T*> GetComponents(ObjectArg self, bool includeChildren, bool includeInactive)
{
    std::vector<T*> matches;
    for (const auto& component : self->Components())
        if (T* match = dynamic_cast<T*>(component.get()))
            matches.push_back(match);
    if (includeChildren)
        for (T* match :
             self->GetComponentsInChildren<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly))
            matches.push_back(match);
    return matches;
}

using TransformEx::DestroyNow;

SceneObject& SetTag(ObjectArg self, const std::string& tag, bool includeChildren);
/// Null for an object without a rectangle.
Ref<RectTransform> GetRectTransform(ObjectArg self);

/// Binds the material to the packaged shader that has the name of its own.
Material& RefreshMaterial(Material& self);
/// The same for every renderer at or below self. Interface graphics have no materials of their own.
SceneObject& RefreshMaterials(ObjectArg self);

} // namespace SceneObjectEx
