#include "engine/render/ParticleSystem.h"

inline namespace Engine {
namespace {

struct Billboard {
    Vec3 right;
    Vec3 up;

    Billboard Turned(float degrees) const
    {
        const float sine = std::sin(degrees * DegreesToRadians), cosine = std::cos(degrees * DegreesToRadians);
        return {right * cosine - up * sine, up * cosine + right * sine};
    }
};

/// The quad's u runs along the travel. Whatever of that points at the eye adds no length, so that a particle seen from
/// behind is round, and not a sliver.
Billboard Stretched(const Billboard& square, Vec3 travel, Vec3 towardsEye)
{
    const Vec3 sideways = travel - towardsEye * dot(travel, towardsEye);
    const Vec3 along = Normalized(sideways);
    if (along == Vec3{})
        return square;
    const float reach = length(square.right);
    return {along * reach + travel * 0.5f, cross(along, towardsEye) * reach};
}

} // namespace

HALVIK_REGISTER(ParticleRenderer)

void ParticleRenderer::Build(MeshDraft& draft, const SceneObject& eye)
{
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty())
        return;
    const Mat4 toWorld = system->SimulationToWorld();
    const float reachPerSize = length(Vec3{toWorld[0]}) / 2;
    const Billboard unit{eye.Right() * reachPerSize, eye.Up() * reachPerSize};
    const Vec3 eyePosition = eye.Position();
    const ParticleSystem::Sheet& sheet = system->sheet;
    // Without a sheet every particle shows the whole texture, and its progress need not be worked out.
    const Rect whole = sheet.FrameAt(0);

    draft.BeginQuads(system->Particles().size());
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        // The products written out rather than called: the call costs as much again, for each of thousands of quads.
        const Vec3 center{toWorld * Vec4{particle.position, 1}};
        Billboard quad{unit.right * particle.size, unit.up * particle.size};
        if (stretch > 0)
            quad =
                Stretched(quad, Vec3{toWorld * Vec4{particle.velocity, 0}} * stretch, Normalized(eyePosition - center));
        else if (particle.rotation != 0)
            quad = quad.Turned(particle.rotation);
        draft.AddQuadCorners(center, quad.right, quad.up, particle.color,
                             sheet.enabled ? sheet.FrameAt(particle.Progress()) : whole);
    }
    draft.EndQuads();
}

} // namespace Engine
