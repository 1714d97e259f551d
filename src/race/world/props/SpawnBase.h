#pragma once

#include "engine/scene/Component.h"

/// The base of the components that put a packaged prop where they stand.
class SpawnBase : public Component {
public:
    /// The copy stands at the parent's origin, unturned. Throws when there is no such template.
    static SceneObject& Spawn(std::string_view path, SceneObject& parent);
    /// The same with any one template of a folder.
    static SceneObject& SpawnRandom(std::string_view folder, bool subfolder, SceneObject& parent);
};
