#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

/// Tells a traffic car's shadow how tall the car is.
class TrafficCarShadow final : public Component {
    Task Start() override
    {
        if (meshRenderer)
            meshRenderer->GetMaterial()->SetFloat("_Height", boxCollider->size.y);
        return {};
    }

    Ref<BoxCollider> boxCollider;
    Ref<MeshRenderer> meshRenderer;
    HALVIK_FIELDS(TrafficCarShadow, Component, boxCollider, meshRenderer)
};

HALVIK_REGISTER(TrafficCarShadow)
