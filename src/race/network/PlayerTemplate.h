#pragma once

#include "engine/assets/Resources.h"
#include "race/world/GameMap.h"

/// A racer's object without its presenter, at the origin of the current map.
inline SceneObject& InstantiatePlayerTemplate()
{
    return Instantiate(*Resources::LoadTemplate("Templates/Player"), &GameMap::Current()->Owner());
}
