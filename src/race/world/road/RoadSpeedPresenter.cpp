#include "engine/base/Types.h"
#include "engine/render/Renderer.h"
#include "race/RaceInfo.h"

/// Tells the road's material how fast the player drives, so that it can smear the asphalt.
class RoadSpeedPresenter final : public Component {
    void OnCreate() override
    {
        if (!roadRenderer)
            roadRenderer = GetComponent<MeshRenderer>();
    }

    void Update() override
    {
        constexpr float FullSpeed = 100;
        static const ShaderName speed{"_Speed"};
        roadRenderer->GetMaterial()->SetFloat(speed, Clamp01(RaceInfo::Player->speed.z / FullSpeed));
    }

    Ref<MeshRenderer> roadRenderer;
    HALVIK_FIELDS(RoadSpeedPresenter, Component, roadRenderer)
};

HALVIK_REGISTER(RoadSpeedPresenter)
