#include "engine/base/Types.h"
#include "engine/render/Renderer.h"
#include "race/car/RacerPresenter.h"
#include "race/racers/PlayerPresenter.h"

/// A racer's shadow, which moves under the car and takes its size. It hangs a metre below the car's origin, so its
/// material has to lift it onto the road.
class PlayerShadow final : public Component {
    Task Start() override
    {
        const Ref<PlayerPresenter> player = GetComponentInParent<PlayerPresenter>();
        RacerPresenter& car = *player->Racer();
        const Vec3 scale = sizeFactor * car.Size();
        Owner().SetParent(&car.Owner());
        Owner().SetLocalPosition(-Axis::Up);
        Owner().SetLocalScale(scale);
        if (meshRenderer) {
            meshRenderer->GetMaterial()->SetFloat("_Height", scale.y);
            meshRenderer->GetMaterial()->SetKeyword("HV_OPP", !player->Info().isPlayer);
        }
        if (SceneObject* caster = car.Owner().Find("ShadowCaster"))
            Destroy(*caster);
        return {};
    }

    Vec3 sizeFactor{1};
    Ref<MeshRenderer> meshRenderer;
    HALVIK_FIELDS(PlayerShadow, Component, sizeFactor, meshRenderer)
};

HALVIK_REGISTER(PlayerShadow)
