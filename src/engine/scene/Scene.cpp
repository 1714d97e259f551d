/*
 * Passes requests for kept objects and roots on to World, and finds active objects by name.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

inline namespace Engine {
namespace Scene {

void KeepAcrossLoads(SceneObject& object)
{
    World::Get().Keep(object);
}

std::vector<SceneObject*> Roots()
{
    return World::Get().Roots();
}

SceneObject* Find(std::string_view name)
{
    SceneObject* found = nullptr;
    for (SceneObject* root : Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            // The walk cannot stop early, so the check on found keeps the first match from being
            // replaced.
            if (!found && object.IsActive() && object.Name() == name)
                found = &object;
        });
    }
    return found;
}

} // namespace Scene
} // namespace Engine
