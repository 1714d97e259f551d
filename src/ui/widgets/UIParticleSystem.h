#pragma once

#include "core/dev/EditorTools.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/ParticleSystem.h"

namespace Halvik {

/// Draws the particles of the system on its object as part of the interface, in its order and under its masks. They
/// move in real time. Without a system it disables itself.
class UIParticleSystem final : public Graphic, public EditorTools::IInfo {
public:
    Shared<Texture> MainTexture() const;
    /// The part of the texture that the particle shows at its age.
    Rect TextureRect(const ParticleSystem::Particle& particle) const;

    void BuildMesh(CanvasMesh& mesh) override;
    std::vector<EditorTools::ObjectInfo> GetInfo() const override;

    /// Keeps the cameras from drawing the particles a second time; by default "Halvik/UI/Hidden".
    Shared<Shader> hiddenShader;
    /// Taken from the particle renderer's material, when it has one.
    Shared<Texture> particleTexture;
    Shared<Sprite> particleSprite;

private:
    void OnCreate() override;
    void Update() override { system->Simulate(Time::UnscaledDelta()); }
    void TakeOverRenderer();
    Vec2 LocalPosition(const ParticleSystem::Particle& particle) const;

    Ref<ParticleSystem> system;
    HALVIK_FIELDS(UIParticleSystem, Graphic, hiddenShader, particleTexture, particleSprite)
};

} // namespace Halvik
