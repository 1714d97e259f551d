#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {

/// The one loaded scene, together with the objects that are kept across loads.
namespace Scene {

/// Scenes are the files "Scenes/<number>_<Name>", numbered from 0 without gaps.
int Count();
/// -1 before the first load.
int Current();
/// The frame in which the current scene was loaded.
int LoadedAt();
/// Replaces the scene at the start of the next frame. Of several requests in one frame the last holds.
void Load(int number);
/// Called as a requested scene begins to load, before its content is read.
Event<>& OnLoading();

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

/// For the frame loop: carries out a requested load, and says whether there was one.
bool LoadRequested();

} // namespace Scene
} // namespace Engine
