#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// The objects of the loaded scene, together with those that are kept across loads. Loading a scene from its file is
/// engine/assets/SceneLoader.h.
namespace Scene {

/// The object's root, with all below it, outlives scene loads.
void KeepAcrossLoads(SceneObject& object);

std::vector<SceneObject*> Roots();
/// The first active object of that name.
SceneObject* Find(std::string_view name);

/// Every such component on an active object. This walks the whole scene: not for use in every frame.
template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> matches;
    for (SceneObject* root : Roots())
        if (root->IsActive())
            for (T* match : root->GetComponentsInChildren<T>())
                matches.push_back(match);
    return matches;
}

template <class T>
T* FindFirst()
{
    const std::vector<T*> matches = FindAll<T>();
    return matches.empty() ? nullptr : matches.front();
}

} // namespace Scene
} // namespace Engine
