/*
 * Start samples the car's line across the road five times a second, and Show turns it into the
 * warning's opacity, side and facing.
 */
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"
#include "race/racers/PlayerPresenter.h"
#include "race/world/road/RoadPresenter.h"

/// The warning that fades in at whichever edge of the road the player's car is nearing.
class RoadBound final : public Component {
    Task Start() override
    {
        constexpr float Interval = 0.2f;
        const Ref<PlayerPresenter> racer = GetComponentInParent<PlayerPresenter>();
        // Other racers' copies remove themselves, and returning here keeps them out of the endless
        // loop.
        if (!racer->Info().isPlayer) {
            Destroy(Owner());
            co_return;
        }
        const Ref<Renderer> renderer = visual->GetComponent<Renderer>();
        const float bound = RoadPresenter::Width() + offset;
        for (;;) {
            Show(*renderer->GetMaterial(), racer->Line(), bound);
            co_await RealSeconds(Interval);
        }
    }

    void Show(Material& material, float line, float bound) const
    {
        constexpr float FullAlpha = 0.75f;
        // With deltaFactor 0.5, a gap of 2 or more gives 0, a gap of 1 gives 0.5 and so an alpha
        // of 0.375, and no gap gives the full 0.75.
        const float nearness = Clamp01(1 - (bound - std::abs(line)) * deltaFactor);
        material.SetMainColor(material.MainColor().WithAlpha(nearness * FullAlpha));
        visual->SetLocalPosition({line > 0 ? bound : -bound, visual->LocalPosition().y, visual->LocalPosition().z});
        visual->SetLocalEuler({90, line > 0 ? 180 : 0, 0});
    }

    Ref<SceneObject> visual;
    float offset = 0.5f;
    float deltaFactor = 0.5f;
    HALVIK_FIELDS(RoadBound, Component, visual, offset, deltaFactor)
};

HALVIK_REGISTER(RoadBound)
