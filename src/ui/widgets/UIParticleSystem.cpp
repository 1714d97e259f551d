/*
 * Simulates a particle system each frame and turns its particles into textured quads of a canvas
 * mesh. OnCreate finds the system, takes the texture from the particle renderer's material and
 * then gives that renderer a hidden material. BuildMesh later asks for each particle's place and
 * its part of the texture.
 */
#include "ui/widgets/UIParticleSystem.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/Canvas.h"

namespace Halvik {

HALVIK_REGISTER(UIParticleSystem)

Shared<Texture> UIParticleSystem::MainTexture() const
{
    // A texture of its own wins over the sprite's; with neither the result is null.
    return particleTexture || !particleSprite ? particleTexture : particleSprite->texture;
}

Rect UIParticleSystem::TextureRect(const ParticleSystem::Particle& particle) const
{
    const ParticleSystem::Sheet& sheet = system->sheet;
    // Without a usable sheet the whole texture is shown, and the divisions below never meet a zero
    // count.
    if (!sheet.enabled || sheet.columns < 1 || sheet.rows < 1)
        return {{0, 0}, {1, 1}};

    const int frames = sheet.columns * sheet.rows;
    const float age = 1 - particle.remainingLife / particle.startLife;
    const float progress = Repeat(age * static_cast<float>(sheet.cycles), 1);
    // On a sheet of 4 columns and 2 rows, one cycle at age 0.6 gives floor(0.6 * 8) = 4, which is
    // column 0 of row 1. With singleRow and row 1 it is floor(0.6 * 4) + 4 = 6, column 2 of the
    // same row.
    const int played = FloorToInt(progress * static_cast<float>(sheet.singleRow ? sheet.columns : frames));
    const int frame = (played + (sheet.singleRow ? sheet.row * sheet.columns : 0)) % frames;

    const Vec2i cell{frame % sheet.columns, frame / sheet.columns};
    const Vec2 cells{sheet.columns, sheet.rows};
    return {Vec2{cell} / cells, Vec2{cell + 1} / cells};
}

void UIParticleSystem::BuildMesh(CanvasMesh& mesh)
{
    mesh.SetTexture(MainTexture());
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        const float angle = -particle.rotation * DegreesToRadians;
        // Half the size along the turned x axis. Up is the same vector turned by a quarter, so
        // centre plus or minus both gives the four corners.
        const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} * (particle.size / 2);
        const Vec2 up{-right.y, right.x};
        const Vec2 centre = LocalPosition(particle);
        const Rect uv = TextureRect(particle);
        mesh.AddQuad({{{centre - right - up, uv.min, particle.color},
                       {centre - right + up, {uv.min.x, uv.max.y}, particle.color},
                       {centre + right + up, uv.max, particle.color},
                       {centre + right - up, {uv.max.x, uv.min.y}, particle.color}}});
    }
}

std::vector<EditorTools::ObjectInfo> UIParticleSystem::GetInfo() const
{
    return {{"Effects", particleSprite}};
}

void UIParticleSystem::OnCreate()
{
    system = GetComponent<ParticleSystem>();
    // Update and BuildMesh use the system without a check, so the component must not run without
    // one.
    if (!system)
        return SetEnabled(false);
    system->scaling = ParticleSystem::Scaling::Local;
    TakeOverRenderer();
}

void UIParticleSystem::TakeOverRenderer()
{
    auto* renderer = GetComponent<ParticleRenderer>();
    if (!renderer)
        renderer = &Owner().AddComponent<ParticleRenderer>();
    // The texture has to be read before the material is replaced below, or it would be lost.
    if (const auto material = renderer->SharedMaterial(); material && material->HasProperty("_MainTex"))
        particleTexture = material->MainTexture();
    if (!hiddenShader)
        hiddenShader = Resources::Load<Shader>("Halvik/UI/Hidden");
    renderer->SetSharedMaterial(Material::Create(hiddenShader));
}

Vec2 UIParticleSystem::LocalPosition(const ParticleSystem::Particle& particle) const
{
    const bool isLocal = system->simulation == ParticleSystem::Simulation::Local;
    // Particles simulated outside the object's own space are brought into it, because the mesh is
    // built in local coordinates.
    const Vec2 position = isLocal ? particle.position : Owner().InverseTransformPoint(particle.position);
    if (system->scaling != ParticleSystem::Scaling::Shape)
        return position;
    return position / Ref
    {
        GetComponentInParent<Canvas>()
    } -> ScaleFactor();
}

} // namespace Halvik
