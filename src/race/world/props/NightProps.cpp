// Components that change a prop for a race at night.

#include "engine/assets/Resources.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"
#include "race/RaceInfo.h"

class Lantern_Light final : public Component {
    Task Start() override
    {
        if (RaceInfo::specs.nightMode)
            Instantiate(*Ref<SceneObject>{Resources::LoadTemplate("Templates/Lantern")}, &Owner());
        return {};
    }
};

/// Hides a painted shadow that only the sun would cast.
class FakeShadowSettings final : public Component {
    Task Start() override
    {
        const Ref<Renderer> renderer = GetComponent<Renderer>();
        if (hideAtNight && RaceInfo::specs.nightMode)
            renderer->GetMaterial()->SetFloat("_ColorMask", 0);
        return {};
    }

    bool hideAtNight = false;
    HALVIK_FIELDS(FakeShadowSettings, Component, hideAtNight)
};

/// Removes a map's reflection probe, which has little to show in the dark.
class MapReflectionProb final : public Component {
    Task Start() override
    {
        if (RaceInfo::specs.nightMode)
            Destroy(Owner());
        return {};
    }
};

HALVIK_REGISTER(Lantern_Light)
HALVIK_REGISTER(FakeShadowSettings)
HALVIK_REGISTER(MapReflectionProb)
