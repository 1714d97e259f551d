/*
 * Puts copies of packaged templates under a parent object. The spawning components each do this
 * once, in Start, with their own object as the parent; the last component loads nothing and
 * chooses among children already there.
 */
#include "race/world/props/SpawnBase.h"

#include "core/helpers/TransformEx.h"
#include "core/resources/ResourceFiles.h"
#include "engine/base/Random.h"
#include "engine/base/Types.h"

SceneObject& SpawnBase::Spawn(std::string_view path, SceneObject& parent)
{
    const Ref<SceneObject> original = Resources::LoadTemplate(path);
    // The empty position and rotation replace whatever placement the template was saved with.
    return TransformEx::SetLocalPositionAndRotation(Instantiate(*original, &parent), {}, {});
}

SceneObject& SpawnBase::SpawnRandom(std::string_view folder, bool subfolder, SceneObject& parent)
{
    const auto files = Halvik::ResourceFiles::FindAll(folder, subfolder);
    // The count is passed as the upper end, which relies on Int leaving it out: three files give
    // 0, 1 or 2. The checked at() makes an empty folder throw.
    return Spawn(files.at(Random::Shared().Int(0, static_cast<int>(files.size()))).path, parent);
}

class Spawn_Baloon final : public SpawnBase {
    Task Start() override
    {
        SpawnRandom("Templates/Baloons", false, Owner());
        return {};
    }
};

class Spawn_Barrel final : public SpawnBase {
    Task Start() override
    {
        Spawn("Templates/Barrel", Owner());
        return {};
    }
};

class Spawn_Cone final : public SpawnBase {
    Task Start() override
    {
        Spawn("Templates/Cone", Owner());
        return {};
    }
};

/// Shows one of its children, picked by chance.
class RandomChildOnStart final : public Component {
    Task Start() override
    {
        TransformEx::SetActiveChild(Owner(), Random::Shared().Int(0, Owner().ChildCount()));
        return {};
    }
};

HALVIK_REGISTER(Spawn_Baloon)
HALVIK_REGISTER(Spawn_Barrel)
HALVIK_REGISTER(Spawn_Cone)
HALVIK_REGISTER(RandomChildOnStart)
